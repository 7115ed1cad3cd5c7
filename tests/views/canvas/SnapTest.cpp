// Snapping through sorted targets against the scan of every value-target pair
// it replaced, kept here as the reference: the same hit, bit for bit.
#include "views/canvas/CanvasGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace cartolo;
using namespace cartolo::canvas;

namespace {

std::optional<SnapHit> scan(std::span<const double> values, std::span<const double> targets, double reach)
{
    std::optional<SnapHit> best;
    for (const double v : values) {
        for (const double u : targets) {
            const double d = u - v;
            if (std::abs(d) <= reach && (!best || std::abs(d) < std::abs(best->offset)))
                best = SnapHit{d, u};
        }
    }
    return best;
}

TEST(SortedTargets, SnapIsTheScanOfEveryPair)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        // Edges on a coarse grid half the time, so that equal distances on
        // both sides and repeated targets are common; the rest anywhere.
        std::uniform_real_distribution<double> anywhere(-50, 900);
        std::uniform_int_distribution<int> grid(-10, 180);
        const auto position = [&] { return rng() % 2 ? anywhere(rng) : grid(rng) * 5.0; };
        std::vector<double> targets(rng() % 400);
        for (double &t : targets)
            t = position();
        const double reach = std::uniform_real_distribution<double>(0.5, 30)(rng);
        for (int probe = 0; probe < 20; ++probe) {
            const double first = position() + (rng() % 3 == 0 ? reach : 0);
            const double width = rng() % 2 ? std::uniform_real_distribution<double>(0, 200)(rng) : double(rng() % 40) * 10;
            const double values[] = {first, first + width / 2, first + width};
            const std::optional<SnapHit> expected = scan(values, targets, reach);
            const std::optional<SnapHit> hit = SortedTargets(targets).snap(values, reach);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << "seed " << seed;
            if (hit) {
                EXPECT_EQ(hit->offset, expected->offset) << "seed " << seed;
                EXPECT_EQ(hit->target, expected->target) << "seed " << seed;
            }
        }
    }
}

TEST(SortedTargets, NothingWithinReachIsNoHit)
{
    const double targets[] = {0, 100};
    const double values[] = {50};
    EXPECT_FALSE(SortedTargets(targets).snap(values, 10));
    EXPECT_FALSE(SortedTargets().snap(values, 10));
}

} // namespace
