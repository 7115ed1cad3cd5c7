#pragma once

#include "document/PlacedItem.h"

#include <memory>
#include <random>
#include <vector>

namespace cartolo::test {

// An item whose source is `natural` points large, shown `width` wide at `rotation`.
inline PlacedItem item(Size natural, double width, int rotation = 0)
{
    auto source = std::make_shared<ItemSource>();
    source->naturalSize = natural;
    return PlacedItem::make(source, {}, width, rotation);
}

// An item whose bounding box is bw × bh at `rotation`.
inline PlacedItem box(double bw, double bh, int rotation = 0)
{
    return (rotation & 1) ? item({bh, bw}, bh, rotation) : item({bw, bh}, bw, rotation);
}

// A quarter-turn count before and after the engine adds a turn.
struct TurnCase {
    int rotation;
    int turned;
};

// Photo-like items: common aspect ratios in either orientation, any quarter
// turn, sizes from stamp to half a page, never whole numbers.
inline std::vector<PlacedItem> randomItems(std::mt19937 &rng, int count)
{
    static constexpr double kAspects[] = {1.5, 4.0 / 3.0, 1.0, 16.0 / 9.0, 7.0 / 5.0, 2.0};
    std::uniform_int_distribution<int> aspect(0, std::size(kAspects) - 1);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_real_distribution<double> width(30, 320);
    std::bernoulli_distribution portrait(0.5);
    std::vector<PlacedItem> items;
    for (int i = 0; i < count; ++i) {
        const double a = kAspects[aspect(rng)];
        const Size natural = portrait(rng) ? Size{100, 100 * a} : Size{100 * a, 100};
        items.push_back(item(natural, width(rng), quarter(rng)));
    }
    return items;
}

inline Placement placementOf(const PlacementMap &map, const PlacedItem &item) { return map.value(item.id); }

// The item moved to its placement.
inline PlacedItem placed(PlacedItem item, const Placement &placement)
{
    item.apply(placement);
    return item;
}

} // namespace cartolo::test
