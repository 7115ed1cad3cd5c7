#include "engine/LayoutEngine.h"

#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace cartolo;
using namespace cartolo::test;
namespace LE = cartolo::LayoutEngine;

namespace {

void expectFrame(const PlacedItem &item, const PlacementMap &map, const Rect &expected)
{
    ASSERT_TRUE(map.contains(item.id));
    const Rect frame = placed(item, map.value(item.id)).frame();
    EXPECT_NEAR(frame.x, expected.x, 1e-9);
    EXPECT_NEAR(frame.y, expected.y, 1e-9);
    EXPECT_NEAR(frame.width, expected.width, 1e-9);
    EXPECT_NEAR(frame.height, expected.height, 1e-9);
}

struct FitCase {
    double extraWidth;
    double extraHeight;
    double gap;
    bool fits;
};

class PackFit : public testing::TestWithParam<FitCase> {};

TEST_P(PackFit, AnItemMayExceedTheAreaByHalfAPoint)
{
    const FitCase &c = GetParam();
    const Rect area{20, 30, 200, 100};
    const PlacedItem it = box(area.width + c.extraWidth, area.height + c.extraHeight);
    const LE::PackResult result = LE::pack({it}, area, c.gap, false, false);
    EXPECT_EQ(result.placements.contains(it.id), c.fits);
    EXPECT_EQ(result.unplaced.size(), c.fits ? 0u : 1u);
    if (c.fits)
        expectFrame(it, result.placements, {20, 30, it.width, it.boundingSize().height});
}

INSTANTIATE_TEST_SUITE_P(LayoutEngine, PackFit,
                         testing::Values(FitCase{0, 0, 0, true}, FitCase{0.5, 0, 0, true}, FitCase{0, 0.5, 0, true},
                                         FitCase{0.6, 0, 0, false}, FitCase{0, 0.6, 0, false},
                                         FitCase{0, 0, 12, true}, FitCase{0.5, 0.5, 12, true},
                                         FitCase{0.6, 0, 12, false}));

class PackTurn : public testing::TestWithParam<TurnCase> {};

// A 100 × 200 item on a 200 × 100 area fits only turned.
TEST_P(PackTurn, AddsOneQuarterTurnAndOddCountsGoBackToZero)
{
    const int q = GetParam().rotation;
    const PlacedItem it = box(100, 200, q);
    ASSERT_EQ(it.boundingSize(), (Size{100, 200}));
    const Rect area{5, 7, 200, 100};

    const LE::PackResult result = LE::pack({it}, area, 0, true, false);
    ASSERT_TRUE(result.placements.contains(it.id));
    const Placement p = result.placements.value(it.id);
    EXPECT_EQ(p.rotation, GetParam().turned);
    EXPECT_EQ(p.width, it.width);
    expectFrame(it, result.placements, {5, 7, 200, 100});

    EXPECT_EQ(LE::pack({it}, area, 0, false, false).unplaced, std::vector<QUuid>{it.id});
}

INSTANTIATE_TEST_SUITE_P(LayoutEngine, PackTurn,
                         testing::Values(TurnCase{0, 1}, TurnCase{1, 0}, TurnCase{2, 3}, TurnCase{3, 0},
                                         TurnCase{-1, 0}));

TEST(LayoutEngine, PackOfNothingIsEmpty)
{
    const LE::PackResult result = LE::pack({}, {0, 0, 100, 100}, 5, true, true);
    EXPECT_TRUE(result.placements.isEmpty());
    EXPECT_TRUE(result.unplaced.empty());
}

TEST(LayoutEngine, PackStacksFromTheAnchorEdgeOneGapApart)
{
    const PlacedItem first = box(100, 50);
    const PlacedItem second = box(100, 50);
    const Rect area{15, 25, 100, 200};

    const LE::PackResult down = LE::pack({first, second}, area, 10, false, false);
    expectFrame(first, down.placements, {15, 25, 100, 50});
    expectFrame(second, down.placements, {15, 85, 100, 50});

    const LE::PackResult up = LE::pack({first, second}, area, 10, false, true);
    expectFrame(first, up.placements, {15, 175, 100, 50});
    expectFrame(second, up.placements, {15, 115, 100, 50});
}

TEST(LayoutEngine, PackListsWhatDoesNotFitInInputOrder)
{
    const std::vector<PlacedItem> items{box(60, 60), box(90, 90), box(70, 70), box(95, 95)};
    const LE::PackResult result = LE::pack(items, {0, 0, 100, 100}, 0, true, false);
    // Every order puts the largest first; nothing else fits beside it.
    EXPECT_EQ(result.placements.keys(), QList<QUuid>{items[3].id});
    EXPECT_EQ(result.unplaced, (std::vector<QUuid>{items[0].id, items[1].id, items[2].id}));
}

// The first attempt (area order, best short side) fills the whole height. The
// area order with the bottom-left rule needs only 70 points but the full
// width; the width order with the best-long-side rule stacks the three short
// items in one column and stands the tall one beside them: 60 × 70, the best.
TEST(LayoutEngine, PackGoldenKeepsTheLowestThenNarrowestAttempt)
{
    const std::vector<PlacedItem> items{box(20, 70), box(40, 30), box(30, 20), box(40, 20)};
    const Rect area{10, 20, 100, 100};

    const LE::PackResult down = LE::pack(items, area, 0, false, false);
    EXPECT_TRUE(down.unplaced.empty());
    expectFrame(items[0], down.placements, {50, 20, 20, 70});
    expectFrame(items[1], down.placements, {10, 20, 40, 30});
    expectFrame(items[2], down.placements, {10, 70, 30, 20});
    expectFrame(items[3], down.placements, {10, 50, 40, 20});

    const LE::PackResult up = LE::pack(items, area, 0, false, true);
    expectFrame(items[0], up.placements, {50, 50, 20, 70});
    expectFrame(items[1], up.placements, {10, 90, 40, 30});
    expectFrame(items[2], up.placements, {10, 50, 30, 20});
    expectFrame(items[3], up.placements, {10, 70, 40, 20});
}

// With a gap the bin grows by the gap, so the last item may touch the area's
// right edge: the area order with the bottom-left rule puts the tall item
// first and three beside it, 75 points high with the gaps, lower than any other.
TEST(LayoutEngine, PackGoldenWithGapTouchesTheFarEdge)
{
    const std::vector<PlacedItem> items{box(20, 70), box(40, 30), box(30, 20), box(40, 20)};
    const LE::PackResult result = LE::pack(items, {0, 0, 100, 110}, 5, false, false);
    EXPECT_TRUE(result.unplaced.empty());
    expectFrame(items[0], result.placements, {0, 0, 20, 70});
    expectFrame(items[1], result.placements, {25, 0, 40, 30});
    expectFrame(items[3], result.placements, {25, 35, 40, 20});
    expectFrame(items[2], result.placements, {70, 0, 30, 20});
}

struct GoldenCase {
    const char *name;
    std::vector<Size> sizes;  // bounding sizes, rotation 0
    std::vector<Rect> frames; // expected, in a 100 × 100 area at (7, 11)
};

// Names the case in test names (the default prints its bytes).
[[maybe_unused]] void PrintTo(const GoldenCase &c, std::ostream *os) { *os << c.name; }

class PackGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(PackGolden, PlacesEveryItemExactly)
{
    const GoldenCase &c = GetParam();
    std::vector<PlacedItem> items;
    for (Size size : c.sizes)
        items.push_back(box(size.width, size.height));
    const LE::PackResult result = LE::pack(items, {7, 11, 100, 100}, 0, false, false);
    EXPECT_TRUE(result.unplaced.empty());
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        expectFrame(items[k], result.placements, c.frames[k]);
    }
}

// Each case is won by an attempt of a different sort order, with an
// arrangement that no attempt of another order produces.
INSTANTIATE_TEST_SUITE_P(
    LayoutEngine, PackGolden,
    testing::Values(
        // Area order, bottom-left: one row 50 high, lower than the best-fit rules' 80.
        GoldenCase{"byArea",
                   {{10, 40}, {40, 30}, {30, 50}},
                   {{77, 11, 10, 40}, {37, 11, 40, 30}, {7, 11, 30, 50}}},
        // Longer-side order, bottom-left: the only order that fits all five.
        GoldenCase{"byLongerSideFitsMore",
                   {{70, 20}, {30, 70}, {60, 30}, {10, 70}, {50, 30}},
                   {{7, 11, 70, 20}, {77, 11, 30, 70}, {17, 31, 60, 30}, {7, 31, 10, 70}, {17, 61, 50, 30}}},
        // Height order, best long side: 30 × 30, where area order needs 40 in one direction.
        GoldenCase{"byHeight", {{20, 10}, {10, 20}, {10, 30}}, {{17, 31, 20, 10}, {17, 11, 10, 20}, {7, 11, 10, 30}}},
        // Width order, best long side: 80 × 60.
        GoldenCase{"byWidth",
                   {{80, 10}, {20, 20}, {40, 20}, {30, 50}},
                   {{7, 11, 80, 10}, {7, 41, 20, 20}, {7, 21, 40, 20}, {47, 21, 30, 50}}},
        // 50.6 wide and 60.6 high; another attempt is 0.3 lower but 80.6 wide,
        // and lower by no more than half a point is not lower.
        GoldenCase{"lowerByLessThanHalfAPointIsNoBetter",
                   {{40.3, 10.3}, {30, 50.3}, {10.3, 60.3}},
                   {{17.3, 61.3, 40.3, 10.3}, {17.3, 11, 30, 50.3}, {7, 11, 10.3, 60.3}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutEngine, PackKeepsTheInputOrderAmongEqualItems)
{
    // More items than a sort may handle by insertion, so an unstable sort would show.
    std::vector<PlacedItem> row;
    for (int k = 0; k < 40; ++k)
        row.push_back(box(20, 20));
    const LE::PackResult result = LE::pack(row, {0, 0, 800, 20}, 0, true, false);
    for (int k = 0; k < 40; ++k)
        expectFrame(row[k], result.placements, {20.0 * k, 0, 20, 20});
}

struct SquareCase {
    double height;
    bool turned;
};

class NearlySquare : public testing::TestWithParam<SquareCase> {};

// The bottom-left rule prefers the lower footprint, so any portrait item is
// turned when that is allowed, unless it is square within 0.01.
TEST_P(NearlySquare, IsNeverTurned)
{
    const PlacedItem it = box(100, GetParam().height);
    const PlacementMap map = LE::placeInFreeSpace({it}, {}, {0, 0, 300, 300}, 4, true, false);
    ASSERT_TRUE(map.contains(it.id));
    EXPECT_EQ(map.value(it.id).rotation, GetParam().turned ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LayoutEngine, NearlySquare,
                         testing::Values(SquareCase{100.005, false}, SquareCase{100.009, false},
                                         SquareCase{100.02, true}, SquareCase{150, true}));

TEST(LayoutEngine, PlaceInFreeSpaceKeepsTheGivenOrder)
{
    const PlacedItem small = box(30, 30);
    const PlacedItem wide = box(100, 70);
    const PlacementMap map = LE::placeInFreeSpace({small, wide}, {}, {0, 0, 100, 100}, 0, false, false);
    expectFrame(small, map, {0, 0, 30, 30});
    expectFrame(wide, map, {0, 30, 100, 70});

    // pack sorts the large one first and finds room for both the other way round.
    const LE::PackResult packed = LE::pack({small, wide}, {0, 0, 100, 100}, 0, false, false);
    expectFrame(wide, packed.placements, {0, 0, 100, 70});
    expectFrame(small, packed.placements, {0, 70, 30, 30});
}

TEST(LayoutEngine, PlaceInFreeSpaceGoesAroundObstacles)
{
    const PlacedItem it = box(50, 50);
    const Rect area{10, 10, 200, 100};
    const std::vector<Rect> leftPart{{10, 10, 80, 100}};
    expectFrame(it, LE::placeInFreeSpace({it}, leftPart, area, 5, false, false), {95, 10, 50, 50});
    expectFrame(it, LE::placeInFreeSpace({it}, leftPart, area, 5, false, true), {95, 60, 50, 50});

    // Only the part inside the area matters.
    const std::vector<Rect> overTheCorner{{-90, -90, 150, 150}};
    expectFrame(it, LE::placeInFreeSpace({it}, overTheCorner, {0, 0, 200, 200}, 0, false, false), {60, 0, 50, 50});

    const std::vector<Rect> everything{{10, 10, 200, 100}};
    EXPECT_TRUE(LE::placeInFreeSpace({it, box(1, 1)}, everything, area, 0, true, false).isEmpty());
}

TEST(LayoutEngine, PlaceInFreeSpaceSkipsWhatDoesNotFitAndGoesOn)
{
    const PlacedItem big = box(150, 150);
    const PlacedItem small = box(40, 40);
    const PlacementMap map = LE::placeInFreeSpace({big, small}, {{0, 0, 50, 100}}, {0, 0, 100, 100}, 0, true, false);
    EXPECT_FALSE(map.contains(big.id));
    expectFrame(small, map, {50, 0, 40, 40});
}

} // namespace
