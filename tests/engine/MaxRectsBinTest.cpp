/*
 * Checks how MaxRectsBin updates its list of free rectangles on occupy and which spot find picks
 * from that list. Tables of cases run a bin through a few occupies and compare the whole list,
 * order included, or ask find for a spot under one rule. The last test feeds what find returns
 * back into occupy, next to a slow second implementation that starts from the same list, and stops
 * where the two part. Half a point is the tolerance for overlaps, remainders and fits.
 */
#include "engine/MaxRectsBin.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <random>
#include <sstream>

using namespace cartolo;

namespace cartolo {
// Found by argument lookup, so failures show the rectangles.
std::ostream &operator<<(std::ostream &os, const Rect &r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
} // namespace cartolo

namespace {

std::string describe(const std::vector<Rect> &rects)
{
    std::ostringstream os;
    for (const Rect &r : rects)
        os << r << " ";
    return os.str();
}

struct OccupyCase {
    const char *name;
    Size bin;
    std::vector<Rect> used;
    std::vector<Rect> expected;
};

// Names the case in test names (the default prints its bytes).
[[maybe_unused]] void PrintTo(const OccupyCase &c, std::ostream *os) { *os << c.name; }

class Occupy : public testing::TestWithParam<OccupyCase> {};

TEST_P(Occupy, LeavesTheMaximalFreeRectanglesInOrder)
{
    const OccupyCase &c = GetParam();
    MaxRectsBin bin(c.bin.width, c.bin.height);
    for (const Rect &used : c.used)
        bin.occupy(used);
    EXPECT_EQ(bin.freeRects(), c.expected) << describe(bin.freeRects());
}

// In the prune case the first rectangle leaves (40,0,60,100) and (0,30,100,70). The second ends at
// x = 40 and so misses the former, but cuts the latter into (40,30,60,70) and (0,50,100,50); of
// these, (40,30,60,70) lies inside (40,0,60,100) and goes. The values 0.625 and 98.75 are exact in
// binary floating point, so the expected 99.375 carries no rounding.
INSTANTIATE_TEST_SUITE_P(
    MaxRectsBin, Occupy,
    testing::Values(
        OccupyCase{"corner", {100, 100}, {{0, 0, 40, 30}}, {{40, 0, 60, 100}, {0, 30, 100, 70}}},
        OccupyCase{"middleLeavesFourInLeftRightNearFarOrder",
                   {100, 100},
                   {{20, 20, 10, 10}},
                   {{0, 0, 20, 100}, {30, 0, 70, 100}, {0, 0, 100, 20}, {0, 30, 100, 70}}},
        OccupyCase{"overlapOfPointFourIsNoOverlap", {100, 100}, {{99.6, 10, 20, 20}}, {{0, 0, 100, 100}}},
        OccupyCase{"touchIsNoOverlap", {100, 100}, {{100, 0, 10, 10}}, {{0, 0, 100, 100}}},
        OccupyCase{"remaindersOfHalfAPointAreDropped", {100, 100}, {{0.5, 0, 99, 10}}, {{0, 10, 100, 90}}},
        OccupyCase{"remaindersOverHalfAPointStay",
                   {100, 100},
                   {{0.625, 0, 98.75, 10}},
                   {{0, 0, 0.625, 100}, {99.375, 0, 0.625, 100}, {0, 10, 100, 90}}},
        OccupyCase{"remainderInsideAnUntouchedRectangleIsPruned",
                   {100, 100},
                   {{0, 0, 40, 30}, {0, 30, 40, 20}},
                   {{40, 0, 60, 100}, {0, 50, 100, 50}}},
        OccupyCase{"splitsOnlyTheRectanglesItOverlaps",
                   {100, 100},
                   {{0, 0, 40, 50}, {0, 50, 30, 10}},
                   {{40, 0, 60, 100}, {30, 50, 70, 50}, {0, 60, 100, 40}}},
        OccupyCase{"partlyOutsideTheBin", {100, 100}, {{-50, -50, 100, 100}}, {{50, 0, 50, 100}, {0, 50, 100, 50}}},
        OccupyCase{"coveringEverything", {100, 100}, {{-1, -1, 102, 102}}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RuleCase {
    MaxRectsBin::Rule rule;
    MaxRectsBin::Fit expected;
};

class FindRule : public testing::TestWithParam<RuleCase> {};

// Free rectangles (40,0,60,100), (30,50,70,50), (0,60,100,40) and a 30 × 10
// footprint that may turn: each rule picks a different rectangle or orientation.
TEST_P(FindRule, PicksTheCandidateWithTheSmallestScores)
{
    MaxRectsBin bin(100, 100);
    bin.occupy({0, 0, 40, 50});
    bin.occupy({0, 50, 30, 10});
    ASSERT_EQ(bin.freeRects().size(), 3u);
    const std::optional<MaxRectsBin::Fit> fit = bin.find({30, 10}, true, GetParam().rule);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rect, GetParam().expected.rect);
    EXPECT_EQ(fit->rotated, GetParam().expected.rotated);
}

// Leftover width and height decide. Turned in (0,60,100,40) the footprint leaves 90 and 10, the
// smallest short side; unturned in (30,50,70,50) it leaves 40 and 40, the smallest long side. That
// rectangle also has the least area, 3500, and there turning leaves a short side of 20 instead of
// 40, which settles bestArea. At y = 0, bottomLeft prefers the footprint 10 high to the one 30
// high.
INSTANTIATE_TEST_SUITE_P(MaxRectsBin, FindRule,
                         testing::Values(RuleCase{MaxRectsBin::Rule::bestShortSide, {{0, 60, 10, 30}, true}},
                                         RuleCase{MaxRectsBin::Rule::bestLongSide, {{30, 50, 30, 10}, false}},
                                         RuleCase{MaxRectsBin::Rule::bestArea, {{30, 50, 10, 30}, true}},
                                         RuleCase{MaxRectsBin::Rule::bottomLeft, {{40, 0, 30, 10}, false}}));

TEST(MaxRectsBin, FitAllowsHalfAPointAndFullTiesKeepTheFirstCandidate)
{
    MaxRectsBin bin(100, 50);
    // The result keeps the requested size, so it reaches half a point past the bin on both axes;
    // 100.6 is 0.1 too much.
    EXPECT_EQ(bin.find({100.5, 50.5}, false, MaxRectsBin::Rule::bestShortSide)->rect, (Rect{0, 0, 100.5, 50.5}));
    EXPECT_FALSE(bin.find({100.6, 50}, false, MaxRectsBin::Rule::bestShortSide));
    EXPECT_FALSE(bin.find({100, 50.6}, false, MaxRectsBin::Rule::bottomLeft));
    // Both orientations fit only when turned; a square footprint scores the same
    // both ways, so the unrotated one, seen first, stays.
    EXPECT_TRUE(bin.find({50, 100}, true, MaxRectsBin::Rule::bestArea)->rotated);
    EXPECT_FALSE(bin.find({40, 40}, true, MaxRectsBin::Rule::bestLongSide)->rotated);

    // Two free rectangles that score alike: the earlier one wins.
    MaxRectsBin split(100, 100);
    // The strip from x = 40 to 60 leaves two 40 × 100 columns. A 30 × 30 footprint leaves 10 and
    // 70 in either, so list order alone decides.
    split.occupy({40, 0, 20, 100});
    ASSERT_EQ(split.freeRects(), (std::vector<Rect>{{0, 0, 40, 100}, {60, 0, 40, 100}}));
    for (auto rule : {MaxRectsBin::Rule::bestShortSide, MaxRectsBin::Rule::bestLongSide, MaxRectsBin::Rule::bestArea})
        EXPECT_EQ(split.find({30, 30}, false, rule)->rect.x, 0);
}

// The rules of occupy written out once more the slow way: every pair compared
// in the prune. The bin skips pairs that cannot matter and must agree exactly.
std::vector<Rect> referenceOccupy(const std::vector<Rect> &free, const Rect &u)
{
    const double t = 0.5;
    std::vector<Rect> next;
    for (const Rect &f : free) {
        // Overlap must exceed t on both axes. A used rectangle starting at 99.6 in a free one
        // ending at 100 fails 99.6 < 99.5, so the free one passes on whole, in its old place in
        // the order.
        if (!(u.minX() < f.maxX() - t && u.maxX() > f.minX() + t && u.minY() < f.maxY() - t
              && u.maxY() > f.minY() + t)) {
            next.push_back(f);
            continue;
        }
        // Remainders span the full height or width of f and so may overlap at the corners, which
        // keeps them maximal. A strip of t or less is dropped. The order left, right, near, far is
        // part of the result.
        if (u.minX() > f.minX() + t)
            next.push_back({f.minX(), f.minY(), u.minX() - f.minX(), f.height});
        if (u.maxX() < f.maxX() - t)
            next.push_back({u.maxX(), f.minY(), f.maxX() - u.maxX(), f.height});
        if (u.minY() > f.minY() + t)
            next.push_back({f.minX(), f.minY(), f.width, u.minY() - f.minY()});
        if (u.maxY() < f.maxY() - t)
            next.push_back({f.minX(), u.maxY(), f.width, f.maxY() - u.maxY()});
    }
    auto contains = [](const Rect &o, const Rect &i) {
        return o.minX() <= i.minX() && o.minY() <= i.minY() && i.maxX() <= o.maxX() && i.maxY() <= o.maxY();
    };
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool removed = false;
        for (std::size_t j = 0; j < next.size(); ++j) {
            // Equal rectangles contain each other, and without the index test both would go. With
            // equal ones at 0 and 1, index 0 stays because 1 < 0 is false, and index 1 goes. A
            // rectangle already removed may still remove others; that loses nothing, as its own
            // container holds them too.
            const bool equal = contains(next[i], next[j]) && contains(next[j], next[i]);
            if (j != i && contains(next[j], next[i]) && (j < i || !equal))
                removed = true;
        }
        if (!removed)
            kept.push_back(next[i]);
    }
    return kept;
}

TEST(MaxRectsBin, RandomOccupiesMatchTheFullPairwisePruneAndKeepTheListMaximal)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        // Every other seed snaps to a quarter-point grid so that edges coincide
        // and equal remainders occur.
        const bool snapped = seed % 2 == 0;
        auto value = [&](double lo, double hi) {
            const double v = std::uniform_real_distribution<double>(lo, hi)(rng);
            return snapped ? std::round(v * 4) / 4 : v;
        };
        const double W = value(200, 900);
        const double H = value(200, 900);
        MaxRectsBin bin(W, H);
        std::vector<Rect> reference = bin.freeRects();
        for (int step = 0; step < 60; ++step) {
            Rect used;
            if (step % 4 == 3) {
                // An obstacle anywhere, partly outside the bin.
                used = {value(-50, W), value(-50, H), value(1, 200), value(1, 200)};
            } else {
                const auto rule = static_cast<MaxRectsBin::Rule>(rng() % 4);
                const std::optional<MaxRectsBin::Fit> fit = bin.find({value(5, 150), value(5, 150)}, true, rule);
                if (!fit)
                    continue;
                used = fit->rect;
            }
            bin.occupy(used);
            reference = referenceOccupy(reference, used);
            // Both lists are built on their previous state, so one difference would carry into
            // later steps; the assert stops at the first.
            ASSERT_EQ(bin.freeRects(), reference) << "seed " << seed << " step " << step;

            const std::vector<Rect> &free = bin.freeRects();
            for (std::size_t i = 0; i < free.size(); ++i) {
                for (std::size_t j = 0; j < free.size(); ++j) {
                    if (i == j)
                        continue;
                    // No tolerance here, and equal rectangles count as inside, so this catches
                    // duplicates as well.
                    const bool inside = free[j].minX() <= free[i].minX() && free[j].minY() <= free[i].minY()
                        && free[i].maxX() <= free[j].maxX() && free[i].maxY() <= free[j].maxY();
                    ASSERT_FALSE(inside) << free[i] << " lies in " << free[j] << ", seed " << seed;
                }
            }
        }
    }
}

} // namespace
