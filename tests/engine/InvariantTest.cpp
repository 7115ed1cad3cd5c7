// Properties that every result must have, checked over many seeded random
// inputs of photo-like items.
#include "engine/LayoutEngine.h"
#include "engine/MaxRectsBin.h"

#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cartolo;
using namespace cartolo::test;
namespace LE = cartolo::LayoutEngine;

namespace {

constexpr double kTolerance = MaxRectsBin::kTolerance;

struct Scenario {
    std::vector<PlacedItem> items;
    Rect area;
    double gap = 0;
    bool allowRotation = false;
    bool fromBottom = false;
};

Scenario randomScenario(std::mt19937 &rng, int maxItems)
{
    static constexpr double kGaps[] = {0, 2.834645669291339, 8.503937007874017};
    Scenario s;
    s.items = randomItems(rng, std::uniform_int_distribution<int>(1, maxItems)(rng));
    std::uniform_real_distribution<double> offset(-20, 40);
    std::uniform_real_distribution<double> side(250, 900);
    s.area = {offset(rng), offset(rng), side(rng), side(rng)};
    s.gap = kGaps[rng() % 3];
    s.allowRotation = rng() % 2;
    s.fromBottom = rng() % 2;
    return s;
}

// A placed item's footprint in bin coordinates: its frame measured from the
// anchor corner, grown by the gap on the right and on the far side.
Rect binFootprint(const Rect &frame, const Scenario &s)
{
    const double y = s.fromBottom ? s.area.maxY() - frame.maxY() : frame.minY() - s.area.minY();
    return {frame.minX() - s.area.minX(), y, frame.width + s.gap, frame.height + s.gap};
}

double overlapDepth(const Rect &a, const Rect &b)
{
    const double dx = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double dy = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return std::min(dx, dy);
}

// Whether a footprint of `size` fits somewhere in the bin clear of every
// occupied rectangle. Any free spot can slide towards the anchor corner until
// it meets an occupied edge or the bin's edge, so trying those corners is enough.
bool hasFreeSpot(const std::vector<Rect> &occupied, Size size, Size bin)
{
    const double eps = 1e-7;
    std::vector<double> xs{0}, ys{0};
    for (const Rect &u : occupied) {
        xs.push_back(u.maxX() + 2 * eps);
        ys.push_back(u.maxY() + 2 * eps);
    }
    for (double x : xs) {
        for (double y : ys) {
            const Rect p{x, y, size.width, size.height};
            if (p.minX() < 0 || p.minY() < 0 || p.maxX() > bin.width - eps || p.maxY() > bin.height - eps)
                continue;
            const bool clear = std::none_of(occupied.begin(), occupied.end(), [&](const Rect &u) {
                return p.minX() < u.maxX() + eps && p.maxX() > u.minX() - eps && p.minY() < u.maxY() + eps
                    && p.maxY() > u.minY() - eps;
            });
            if (clear)
                return true;
        }
    }
    return false;
}

// Checks a free-space result: geometry kept but for one optional turn, every
// frame inside the area, footprints apart, and nothing left out that had room.
void checkFreeSpaceResult(const Scenario &s, const std::vector<Rect> &obstacles, const PlacementMap &map,
                          const std::string &where)
{
    std::vector<Rect> occupied;
    for (const Rect &o : obstacles)
        occupied.push_back(binFootprint(o, s));
    const std::size_t obstacleCount = occupied.size();

    for (const PlacedItem &it : s.items) {
        if (!map.contains(it.id))
            continue;
        const Placement p = map.value(it.id);
        EXPECT_EQ(p.width, it.width) << where;
        EXPECT_TRUE(p.rotation == it.rotation || (s.allowRotation && p.rotation == LE::turnedRotation(it.rotation)))
            << where;
        // Flush with the anchor corner at most, over the far edges by the fit's half point at most.
        const Rect footprint = binFootprint(placed(it, p).frame(), s);
        EXPECT_GE(footprint.minX(), -1e-9) << where;
        EXPECT_GE(footprint.minY(), -1e-9) << where;
        EXPECT_LE(footprint.maxX() - s.gap, s.area.width + kTolerance + 1e-9) << where;
        EXPECT_LE(footprint.maxY() - s.gap, s.area.height + kTolerance + 1e-9) << where;
        occupied.push_back(footprint);
    }

    // The fit and the overlap test may each give half a point, and they can add up.
    for (std::size_t i = obstacleCount; i < occupied.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_LE(overlapDepth(occupied[i], occupied[j]), 2 * kTolerance + 1e-9) << where;
    }

    const Size bin{s.area.width + s.gap, s.area.height + s.gap};
    for (const PlacedItem &it : s.items) {
        if (map.contains(it.id))
            continue;
        const Size b = it.boundingSize();
        const Size footprint{b.width + s.gap, b.height + s.gap};
        EXPECT_FALSE(hasFreeSpot(occupied, footprint, bin)) << where << ": left out with room to spare";
        if (s.allowRotation) {
            EXPECT_FALSE(hasFreeSpot(occupied, footprint.transposed(), bin)) << where << ": room when turned";
        }
    }
}

TEST(EngineInvariants, PackOverRandomInputs)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        const Scenario s = randomScenario(rng, 40);
        const std::string where = "seed " + std::to_string(seed);
        const LE::PackResult result = LE::pack(s.items, s.area, s.gap, s.allowRotation, s.fromBottom,
                                               LE::Execution::sequential);

        ASSERT_EQ(result.placements.size() + qsizetype(result.unplaced.size()), qsizetype(s.items.size())) << where;
        std::vector<QUuid> expectedUnplaced;
        for (const PlacedItem &it : s.items) {
            if (!result.placements.contains(it.id))
                expectedUnplaced.push_back(it.id);
        }
        EXPECT_EQ(result.unplaced, expectedUnplaced) << where;
        checkFreeSpaceResult(s, {}, result.placements, where);

        // Attempts run on several threads still pick the attempt the sequential order picks.
        for (LE::Execution execution : {LE::Execution::parallel, LE::Execution::automatic}) {
            const LE::PackResult other =
                LE::pack(s.items, s.area, s.gap, s.allowRotation, s.fromBottom, execution);
            EXPECT_EQ(other.placements, result.placements) << where;
            EXPECT_EQ(other.unplaced, result.unplaced) << where;
        }
    }
}

TEST(EngineInvariants, PlaceInFreeSpaceOverRandomInputs)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        Scenario s = randomScenario(rng, 30);
        const std::string where = "seed " + std::to_string(seed);

        // Obstacles: the frames of a few items already on the sheet, some of
        // them partly outside the area.
        std::vector<Rect> obstacles;
        std::uniform_real_distribution<double> where01(-0.2, 0.9);
        for (const PlacedItem &it : randomItems(rng, rng() % 6)) {
            const Size b = it.boundingSize();
            obstacles.push_back({s.area.minX() + where01(rng) * s.area.width,
                                 s.area.minY() + where01(rng) * s.area.height, b.width, b.height});
        }
        const PlacementMap map =
            LE::placeInFreeSpace(s.items, obstacles, s.area, s.gap, s.allowRotation, s.fromBottom);
        checkFreeSpaceResult(s, obstacles, map, where);

        if (obstacles.empty()) {
            // Without obstacles, one bottom-left pass of pack in the given order.
            const std::vector<PlacedItem> one{s.items.front()};
            EXPECT_EQ(LE::placeInFreeSpace(one, {}, s.area, s.gap, s.allowRotation, s.fromBottom).value(one[0].id),
                      LE::pack(one, s.area, s.gap, s.allowRotation, s.fromBottom).placements.value(one[0].id))
                << where;
        }
    }
}

TEST(EngineInvariants, GridOverRandomInputs)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const Scenario s = randomScenario(rng, 24);
        const std::string where = "seed " + std::to_string(seed);
        const std::optional<int> slots =
            rng() % 2 ? std::optional<int>(std::uniform_int_distribution<int>(1, 30)(rng)) : std::nullopt;

        const PlacementMap map = LE::grid(s.items, s.area, s.gap, s.allowRotation, slots);
        ASSERT_EQ(map.size(), qsizetype(s.items.size())) << where;
        std::vector<Rect> frames;
        for (const PlacedItem &it : s.items) {
            const Placement p = map.value(it.id);
            EXPECT_TRUE(p.rotation == it.rotation || (s.allowRotation && p.rotation == LE::turnedRotation(it.rotation)))
                << where;
            const Rect frame = placed(it, p).frame();
            EXPECT_GE(frame.minX(), s.area.minX() - 1e-6) << where;
            EXPECT_GE(frame.minY(), s.area.minY() - 1e-6) << where;
            EXPECT_LE(frame.maxX(), s.area.maxX() + 1e-6) << where;
            EXPECT_LE(frame.maxY(), s.area.maxY() + 1e-6) << where;
            for (const Rect &other : frames)
                EXPECT_LE(overlapDepth(frame, other), -s.gap + 1e-6) << where << ": cells must stay a gap apart";
            frames.push_back(frame);
        }
    }
}

} // namespace
