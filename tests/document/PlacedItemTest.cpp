/*
 * Checks how a placed item derives its height, bounding box and frame from its source's
 * proportions, its width and its quarter turns, and what makes items and sheets equal. Each item
 * gets its own source from sourceOfSize, so equal sizes never mean a shared source.
 */
#include "document/PlacedItem.h"

#include <gtest/gtest.h>

using namespace cartolo;

namespace {

ItemSourcePtr sourceOfSize(double w, double h)
{
    auto s = std::make_shared<ItemSource>();
    s->name = QStringLiteral("test");
    s->naturalSize = {w, h};
    return s;
}

} // namespace

TEST(PlacedItem, QuarterTurnSwapsTheBoundingBox)
{
    // Unrotated the item is 100 × 75, as 300 / 400 × 100 = 75; one turn makes the box 75 × 100.
    // The frame starts at 200 - 37.5 = 162.5 and 300 - 50 = 250.
    PlacedItem item = PlacedItem::make(sourceOfSize(400, 300), {200, 300}, 100, 1);
    EXPECT_EQ(item.boundingSize(), (Size{75, 100}));
    EXPECT_EQ(item.frame(), (Rect{162.5, 250, 75, 100}));
    item.setOrigin({0, 0});
    EXPECT_EQ(item.center, (Point{37.5, 50}));
    EXPECT_EQ(item.width, 100);
    EXPECT_EQ(item.rotation, 1);

    // Only the parity of the count matters, for negative counts too.
    for (int rotation : {-1, 3, -3, 5}) {
        item.rotation = rotation;
        EXPECT_EQ(item.boundingSize(), (Size{75, 100})) << rotation;
    }
    for (int rotation : {-2, 0, 2, 4}) {
        item.rotation = rotation;
        EXPECT_EQ(item.boundingSize(), (Size{100, 75})) << rotation;
    }
}

TEST(PlacedItem, ZeroHeightSourceGivesASliverNotADivisionByZero)
{
    // The height is raised to 0.001 before the ratio is taken, giving 0.0005.
    const PlacedItem item = PlacedItem::make(sourceOfSize(200, 0), {0, 0}, 100);
    EXPECT_DOUBLE_EQ(item.unrotatedHeight(), 100 * 0.001 / 200);
}

TEST(PlacedItem, EqualityComparesSourcesByIdentity)
{
    const PlacedItem a = PlacedItem::make(sourceOfSize(4, 3), {1, 2}, 10);
    PlacedItem b = a;
    EXPECT_EQ(a, b);
    b.source = sourceOfSize(4, 3);
    EXPECT_NE(a, b) << "same content, different object";
    EXPECT_NE(a, a.duplicated());
    EXPECT_EQ(a.duplicated().source, a.source);
}

TEST(Sheet, ReorderingItemsChangesEquality)
{
    Sheet sheet = Sheet::make();
    sheet.items = {PlacedItem::make(sourceOfSize(1, 1), {}, 1), PlacedItem::make(sourceOfSize(1, 1), {}, 1)};
    Sheet reordered = sheet;
    std::swap(reordered.items[0], reordered.items[1]);
    EXPECT_NE(sheet, reordered);
    EXPECT_NE(Sheet::make(), Sheet::make());
}
