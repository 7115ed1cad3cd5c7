#include "engine/LayoutEngine.h"

#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cartolo;
using namespace cartolo::test;
namespace LE = cartolo::LayoutEngine;

namespace {

void expectPlacement(const PlacementMap &map, const PlacedItem &item, Placement expected)
{
    ASSERT_TRUE(map.contains(item.id));
    const Placement p = map.value(item.id);
    EXPECT_NEAR(p.center.x, expected.center.x, 1e-9);
    EXPECT_NEAR(p.center.y, expected.center.y, 1e-9);
    EXPECT_NEAR(p.width, expected.width, 1e-9);
    EXPECT_EQ(p.rotation, expected.rotation);
}

TEST(Grid, OneItemFillsTheAreaAndTurnsWhenThatIsLarger)
{
    const PlacedItem it = item({100, 50}, 100);
    const Rect area{30, 40, 500, 700};
    // Scale min(700 / 50, 500 / 100) = 5: 500 × 250.
    const PlacementMap still = LE::grid({it}, area, 0, false, std::nullopt);
    expectPlacement(still, it, {{280, 390}, 500, 0});
    // Turned, min(700 / 100, 500 / 50) = 7: 350 × 700, twice the area.
    const PlacementMap turned = LE::grid({it}, area, 0, true, std::nullopt);
    expectPlacement(turned, it, {{280, 390}, 700, 1});
}

class GridTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(GridTurn, OddCountsGoBackToZero)
{
    const int q = GetParam().rotation;
    // 100 × 50 on the sheet at rotation q, in a tall cell where standing up is larger.
    const PlacedItem it = box(100, 50, q);
    ASSERT_EQ(it.boundingSize(), (Size{100, 50}));
    const PlacementMap map = LE::grid({it}, {0, 0, 500, 700}, 0, true, std::nullopt);
    ASSERT_TRUE(map.contains(it.id));
    EXPECT_EQ(map.value(it.id).rotation, GetParam().turned);
    EXPECT_EQ(placed(it, map.value(it.id)).boundingSize(), (Size{350, 700}));
}

INSTANTIATE_TEST_SUITE_P(Grid, GridTurn,
                         testing::Values(TurnCase{0, 1}, TurnCase{1, 0}, TurnCase{2, 3}, TurnCase{3, 0},
                                         TurnCase{-1, 0}));

struct ThresholdCase {
    double excess; // natural width over 100
    bool turned;
};

class GridTurnThreshold : public testing::TestWithParam<ThresholdCase> {};

// A nearly square item in a 500 × 700 cell: turned it covers about
// 5000 × excess more, and it turns only for more than 0.01.
TEST_P(GridTurnThreshold, TurnsOnlyForMoreThanAHundredthOfAPoint)
{
    const double natural = 100 + GetParam().excess;
    const PlacedItem it = item({natural, 100}, natural);
    const PlacementMap map = LE::grid({it}, {0, 0, 500, 700}, 0, true, std::nullopt);
    ASSERT_TRUE(map.contains(it.id));
    EXPECT_EQ(map.value(it.id).rotation, GetParam().turned ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Grid, GridTurnThreshold,
                         testing::Values(ThresholdCase{0, false}, ThresholdCase{1e-6, false},
                                         ThresholdCase{1e-5, true}));

struct SlotsCase {
    std::optional<int> slots;
    double width;
    std::vector<double> ys;
};

class GridSlots : public testing::TestWithParam<SlotsCase> {};

// Three 2:1 items in a 400 × 400 area: three slots give one column of three
// 133.3-point rows; four slots give one column of four uniform 100-point rows,
// the empty fourth row still part of the centred block.
TEST_P(GridSlots, MoreSlotsThanItemsKeepTheFullGrid)
{
    const SlotsCase &c = GetParam();
    const std::vector<PlacedItem> items{item({200, 100}, 20), item({200, 100}, 20), item({200, 100}, 20)};
    const PlacementMap map = LE::grid(items, {0, 0, 400, 400}, 0, false, c.slots);
    ASSERT_EQ(map.size(), 3);
    for (std::size_t k = 0; k < items.size(); ++k)
        expectPlacement(map, items[k], {{200, c.ys[k]}, c.width, 0});
}

INSTANTIATE_TEST_SUITE_P(Grid, GridSlots,
                         testing::Values(SlotsCase{std::nullopt, 800.0 / 3, {200.0 / 3, 200, 1000.0 / 3}},
                                         SlotsCase{2, 800.0 / 3, {200.0 / 3, 200, 1000.0 / 3}},
                                         SlotsCase{4, 200, {50, 150, 250}}));

struct TieCase {
    double areaWidth;
    Point first;
    Point second;
    double width;
};

class GridTie : public testing::TestWithParam<TieCase> {};

// Two squares in an area W × 200: one column covers 2 × 100², two columns
// 2 × (W / 2)². Two columns win only when they cover more than 0.5 more.
TEST_P(GridTie, FewerColumnsWinWithinHalfAPoint)
{
    const TieCase &c = GetParam();
    const PlacedItem a = item({100, 100}, 10);
    const PlacedItem b = item({100, 100}, 10);
    const PlacementMap map = LE::grid({a, b}, {0, 0, c.areaWidth, 200}, 0, false, std::nullopt);
    expectPlacement(map, a, {c.first, c.width, 0});
    expectPlacement(map, b, {c.second, c.width, 0});
}

INSTANTIATE_TEST_SUITE_P(Grid, GridTie,
                         testing::Values(TieCase{200.0015, {100.00075, 50}, {100.00075, 150}, 100},
                                         TieCase{200.01, {50.0025, 100}, {150.0075, 100}, 100.005}));

class GridTooSmall : public testing::TestWithParam<Rect> {};

TEST_P(GridTooSmall, GivesNoPlacements)
{
    const std::vector<PlacedItem> items{item({100, 100}, 10), item({300, 100}, 10), item({100, 300}, 10)};
    EXPECT_TRUE(LE::grid(items, GetParam(), 0, true, std::nullopt).isEmpty());
    EXPECT_TRUE(LE::grid(items, GetParam(), 0, true, 9).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Grid, GridTooSmall,
                         testing::Values(Rect{0, 0, 1, 50}, Rect{0, 0, 50, 1}, Rect{10, 10, 0, 100},
                                         Rect{0, 0, -5, 100}, Rect{0, 0, 2, 2}));

TEST(Grid, NoItemsGiveNoPlacements)
{
    EXPECT_TRUE(LE::grid({}, {0, 0, 500, 500}, 0, true, 4).isEmpty());
}

TEST(Grid, AbsurdSlotCountsEndInNoGridNotInOverflow)
{
    const std::vector<PlacedItem> items{item({100, 100}, 10)};
    EXPECT_TRUE(LE::grid(items, {0, 0, 500, 700}, 2, false, std::numeric_limits<int>::max()).isEmpty());
    // Non-positive counts are no larger than the item count, so they change nothing.
    EXPECT_EQ(LE::grid(items, {0, 0, 500, 700}, 2, false, -3), LE::grid(items, {0, 0, 500, 700}, 2, false, 0));
    EXPECT_EQ(LE::grid(items, {0, 0, 500, 700}, 2, false, 0).value(items[0].id).width, 500);
}

// Four aspect ratios in two columns: each column is as wide and each row as
// tall as its largest item, and the tighter block is centred in the area.
//   A 3:2 in 245 × 145 → 217.5 × 145     B 2:3 → 96.67 × 145
//   C 1:1 → 145 × 145                      D 2:1 → 245 × 122.5
// Columns 217.5 and 245 wide, rows 145 tall, 10 apart: 472.5 × 300.
TEST(Grid, GoldenMixedAspectsCentreTheTightBlock)
{
    const PlacedItem a = item({300, 200}, 30);
    const PlacedItem b = item({200, 300}, 20);
    const PlacedItem c = item({100, 100}, 10);
    const PlacedItem d = item({200, 100}, 50);
    const PlacementMap map = LE::grid({a, b, c, d}, {10, 20, 500, 300}, 10, false, std::nullopt);
    ASSERT_EQ(map.size(), 4);
    expectPlacement(map, a, {{132.5, 92.5}, 217.5, 0});
    expectPlacement(map, b, {{373.75, 92.5}, 145.0 * 2 / 3, 0});
    expectPlacement(map, c, {{132.5, 247.5}, 145, 0});
    expectPlacement(map, d, {{373.75, 247.5}, 245, 0});
}

} // namespace
