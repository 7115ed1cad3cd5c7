// pack, packSheets and distribute against the straightforward algorithms they
// replaced, kept here as the reference: every item offered to every sheet,
// every attempt offered every item. Results must be identical, bit for bit.
#include "engine/LayoutEngine.h"
#include "engine/MaxRectsBin.h"

#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace cartolo;
using namespace cartolo::test;
namespace LE = cartolo::LayoutEngine;

namespace reference {

// Item size plus one gap in each direction. The bin grows by the same gap, so neighbours stay a
// gap apart while the last item may touch the area's edge: two items 45 wide with a gap of 10 take
// 55 + 55 = 110, which is the bin of an area 100 wide.
struct Footprint {
    Size size;
    bool mayRotate = false;
};

std::vector<Footprint> footprints(const std::vector<PlacedItem> &items, double gap, bool allowRotation)
{
    std::vector<Footprint> result;
    for (const PlacedItem &item : items) {
        const Size b = item.boundingSize();
        const Size size{b.width + gap, b.height + gap};
        // A footprint square within 0.01 is not turned, as both ways round take nearly the same
        // room. The gap is in both sides and cancels in the difference.
        result.push_back({size, allowRotation && std::abs(size.width - size.height) > 0.01});
    }
    return result;
}

// binOrigin counts from the bin's own corner, without the area's offset or direction. A default
// slot means the item was not placed.
struct Slot {
    bool placed = false;
    bool rotated = false;
    Point binOrigin;
};

// Turns a bin position into an item centre in the area. The sizes here leave out the gap, so it
// falls on the side away from the anchor. From the bottom, y is mirrored: in an area ending at
// 200, a slot at 30 for an item 50 high gives 200 - 30 - 25 = 145. The width passed on is the
// item's own even when turned, because rotation is kept apart from it.
Placement placementFor(const PlacedItem &item, const Slot &slot, const Rect &area, bool fromBottom)
{
    const int rotation = slot.rotated ? LE::turnedRotation(item.rotation) : item.rotation;
    const Size b = slot.rotated ? item.boundingSize().transposed() : item.boundingSize();
    const double x = area.minX() + slot.binOrigin.x + b.width / 2;
    const double y = fromBottom ? area.maxY() - slot.binOrigin.y - b.height / 2
                                : area.minY() + slot.binOrigin.y + b.height / 2;
    return {{x, y}, item.width, rotation};
}

// slots is indexed by input position, whatever order the attempt used. maxX and maxY include the
// gap, which shifts attempts that placed something alike and so leaves their comparison unchanged.
struct Attempt {
    std::vector<Slot> slots;
    int placed = 0;
    double maxX = 0;
    double maxY = 0;
};

Attempt runAttempt(const std::vector<Footprint> &prints, const std::vector<int> &order, Size bin,
                   MaxRectsBin::Rule rule)
{
    MaxRectsBin bins(bin.width, bin.height);
    Attempt attempt;
    attempt.slots.resize(prints.size());
    for (int index : order) {
        const Footprint &print = prints[size_t(index)];
        const std::optional<MaxRectsBin::Fit> fit = bins.find(print.size, print.mayRotate, rule);
        if (!fit)
            continue;
        bins.occupy(fit->rect);
        attempt.slots[size_t(index)] = {true, fit->rotated, fit->rect.origin()};
        ++attempt.placed;
        attempt.maxX = std::max(attempt.maxX, fit->rect.maxX());
        attempt.maxY = std::max(attempt.maxY, fit->rect.maxY());
    }
    return attempt;
}

// More items placed wins, then a height lower by more than half a point, then, at about equal
// height, a width narrower by more than half a point. The tolerance makes the winner depend on the
// order of comparison: at equal widths, height 10 does not beat 10.4, nor 10.4 beat 10.8, yet 10
// beats 10.8.
bool beats(const Attempt &a, const Attempt &best)
{
    if (a.placed != best.placed)
        return a.placed > best.placed;
    if (a.maxY < best.maxY - 0.5)
        return true;
    return std::abs(a.maxY - best.maxY) <= 0.5 && a.maxX < best.maxX - 0.5;
}

LE::PackResult pack(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                    bool fromBottom)
{
    LE::PackResult result;
    if (items.empty())
        return result;
    const Size bin{area.width + gap, area.height + gap};
    const std::vector<Footprint> prints = footprints(items, gap, allowRotation);
    std::vector<Size> sizes;
    for (const PlacedItem &item : items)
        sizes.push_back(item.boundingSize());
    std::vector<int> input(items.size());
    std::iota(input.begin(), input.end(), 0);
    // Largest first, with ties left in input order by the stable sort. Keys use sizes without the
    // gap, and that matters for area: 10 × 40 and 20 × 20 tie at 400, but with a gap of 10 they
    // would be 1000 and 900.
    auto sorted = [&](auto key) {
        std::vector<int> order = input;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return key(sizes[size_t(a)]) > key(sizes[size_t(b)]); });
        return order;
    };
    const std::vector<int> orders[] = {sorted([](Size s) { return s.width * s.height; }),
                                       sorted([](Size s) { return std::max(s.width, s.height); }),
                                       sorted([](Size s) { return s.height; }),
                                       sorted([](Size s) { return s.width; })};
    constexpr MaxRectsBin::Rule rules[] = {MaxRectsBin::Rule::bestShortSide, MaxRectsBin::Rule::bestLongSide,
                                           MaxRectsBin::Rule::bestArea, MaxRectsBin::Rule::bottomLeft};
    std::vector<Attempt> attempts;
    // Four orders times four rules in a fixed sequence: k = 6 is the longer-side order with
    // bestArea.
    for (int k = 0; k < 16; ++k)
        attempts.push_back(runAttempt(prints, orders[k / 4], bin, rules[k % 4]));
    // Replacing the best only when it is beaten keeps the earlier of two near-equal attempts. The
    // pointer stays valid because attempts no longer grows.
    const Attempt *best = &attempts[0];
    for (const Attempt &attempt : attempts) {
        if (beats(attempt, *best))
            best = &attempt;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Slot &slot = best->slots[i];
        if (slot.placed)
            result.placements.insert(items[i].id, placementFor(items[i], slot, area, fromBottom));
        else
            result.unplaced.push_back(items[i].id);
    }
    return result;
}

PlacementMap placeInFreeSpace(const std::vector<PlacedItem> &items, const std::vector<Rect> &obstacles,
                              const Rect &area, double gap, bool allowRotation, bool fromBottom)
{
    PlacementMap result;
    MaxRectsBin bin(area.width + gap, area.height + gap);
    for (const Rect &o : obstacles) {
        // From the bottom, an obstacle's lower edge is the one nearest the anchor, so its distance
        // to the area's lower edge becomes y.
        const double y = fromBottom ? area.maxY() - o.maxY() : o.minY() - area.minY();
        // The obstacle gets the gap on its far sides; on the near sides the item's own footprint
        // brings it. In an area starting at 10 with a gap of 5, an obstacle from 10 to 90 blocks 0
        // to 85, so the next item beside it starts at 95.
        bin.occupy({o.minX() - area.minX(), y, o.width + gap, o.height + gap});
    }
    const std::vector<Footprint> prints = footprints(items, gap, allowRotation);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::optional<MaxRectsBin::Fit> fit =
            bin.find(prints[i].size, prints[i].mayRotate, MaxRectsBin::Rule::bottomLeft);
        if (!fit)
            continue;
        bin.occupy(fit->rect);
        result.insert(items[i].id, placementFor(items[i], {true, fit->rotated, fit->rect.origin()}, area, fromBottom));
    }
    return result;
}

// Both halves keep the input order, which the page comparisons rely on. The loop takes copies, so
// moving from them leaves items intact.
std::pair<std::vector<PlacedItem>, std::vector<PlacedItem>> splitPlaced(const std::vector<PlacedItem> &items,
                                                                        const PlacementMap &placements)
{
    std::pair<std::vector<PlacedItem>, std::vector<PlacedItem>> result;
    for (PlacedItem item : items) {
        const auto it = placements.constFind(item.id);
        if (it == placements.cend()) {
            result.second.push_back(std::move(item));
        } else {
            item.apply(*it);
            result.first.push_back(std::move(item));
        }
    }
    return result;
}

// The model's compact arrangement: pack what is left until nothing fits.
std::vector<std::vector<PlacedItem>> packSheets(const std::vector<PlacedItem> &items, const Rect &area, double gap,
                                                bool allowRotation, bool fromBottom)
{
    std::vector<std::vector<PlacedItem>> pages;
    std::vector<PlacedItem> remaining = items;
    while (!remaining.empty()) {
        const LE::PackResult result = pack(remaining, area, gap, allowRotation, fromBottom);
        auto [placed, left] = splitPlaced(remaining, result.placements);
        // Nothing was placed, so each item was offered an untouched bin and none can fit a later
        // sheet either. Each gets a page of its own, centred, with its rotation as it was. Without
        // the break the loop would not end.
        if (placed.empty()) {
            for (PlacedItem &item : left) {
                item.center = area.center();
                pages.push_back({std::move(item)});
            }
            break;
        }
        pages.push_back(std::move(placed));
        remaining = std::move(left);
    }
    return pages;
}

// The model's placement of new items across the sheets from the current one.
std::vector<std::vector<PlacedItem>> distribute(const std::vector<PlacedItem> &items,
                                                std::vector<std::vector<PlacedItem>> sheets, const Rect &area,
                                                double gap, bool allowRotation, bool fromBottom)
{
    std::vector<PlacedItem> remaining = items;
    // Sheets are visited once each, in order, and empty ones are added past the end. A new sheet
    // takes at least one item, so the loop ends.
    for (size_t s = 0; !remaining.empty(); ++s) {
        if (s == sheets.size())
            sheets.emplace_back();
        std::vector<PlacedItem> &onSheet = sheets[s];
        std::vector<Rect> frames;
        for (const PlacedItem &item : onSheet)
            frames.push_back(item.frame());
        const PlacementMap placements = placeInFreeSpace(remaining, frames, area, gap, allowRotation, fromBottom);
        auto [placed, left] = splitPlaced(remaining, placements);
        if (!placed.empty()) {
            onSheet.insert(onSheet.end(), placed.begin(), placed.end());
        } else if (onSheet.empty()) {
            // An empty sheet where nothing fits means the whole rest is oversized. One item takes
            // this sheet alone and the others go on to later empty ones. A sheet that holds
            // something may just be full, so it is passed over unchanged.
            PlacedItem item = std::move(left.front());
            left.erase(left.begin());
            item.center = area.center();
            onSheet.push_back(std::move(item));
        }
        remaining = std::move(left);
    }
    return sheets;
}

} // namespace reference

namespace {

struct Scenario {
    std::vector<PlacedItem> items;
    Rect area;
    double gap = 0;
    bool allowRotation = false;
    bool fromBottom = false;
};

// Many items over many sheets: photo-like sizes, runs of equal ones (ties in
// every sort order), some larger than the area.
Scenario randomScenario(std::mt19937 &rng)
{
    static constexpr double kGaps[] = {0, 2.834645669291339, 8.503937007874017};
    Scenario s;
    std::vector<PlacedItem> kinds = randomItems(rng, std::uniform_int_distribution<int>(1, 12)(rng));
    const int count = std::uniform_int_distribution<int>(1, 120)(rng);
    for (int i = 0; i < count; ++i) {
        const PlacedItem &kind = kinds[rng() % kinds.size()];
        s.items.push_back(rng() % 3 ? kind.duplicated() : randomItems(rng, 1).front());
    }
    std::uniform_real_distribution<double> offset(-20, 40);
    std::uniform_real_distribution<double> side(250, 900);
    s.area = {offset(rng), offset(rng), side(rng), side(rng)};
    s.gap = kGaps[rng() % 3];
    s.allowRotation = rng() % 2;
    s.fromBottom = rng() % 2;
    return s;
}

// Sheets as pages of items, from the engine's answer.
std::vector<std::vector<PlacedItem>> pagesOf(const std::vector<PlacedItem> &items,
                                             const std::vector<LE::SheetPlacement> &placements,
                                             std::vector<std::vector<PlacedItem>> sheets = {})
{
    EXPECT_EQ(placements.size(), items.size());
    for (size_t i = 0; i < items.size() && i < placements.size(); ++i) {
        const size_t s = size_t(placements[i].sheet);
        // Items are appended in input order, as the reference does, so pages can be compared
        // element by element. A skipped sheet number leaves an empty page in between and is not
        // hidden.
        if (sheets.size() <= s)
            sheets.resize(s + 1);
        sheets[s].push_back(placed(items[i], placements[i].placement));
    }
    return sheets;
}

// Marked are exactly the items that fit no empty sheet.
void expectOversizedMarked(const Scenario &s, const std::vector<LE::SheetPlacement> &placements,
                           const std::string &where)
{
    // Packing the item alone on an empty sheet tells whether it fits at all, whatever else shares
    // the sheets.
    for (size_t i = 0; i < placements.size(); ++i) {
        const bool fits =
            !reference::pack({s.items[i]}, s.area, s.gap, s.allowRotation, s.fromBottom).placements.isEmpty();
        EXPECT_EQ(placements[i].oversized, !fits) << where << ", item " << i;
    }
}

TEST(EngineSheets, PackSheetsIsPackOnWhatIsLeftSheetAfterSheet)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 rng(seed);
        const Scenario s = randomScenario(rng);
        const std::string where = "seed " + std::to_string(seed);

        const LE::PackResult one = LE::pack(s.items, s.area, s.gap, s.allowRotation, s.fromBottom);
        const LE::PackResult expectedOne = reference::pack(s.items, s.area, s.gap, s.allowRotation, s.fromBottom);
        EXPECT_EQ(one.placements, expectedOne.placements) << where;
        EXPECT_EQ(one.unplaced, expectedOne.unplaced) << where;

        const std::vector<LE::SheetPlacement> placements =
            LE::packSheets(s.items, s.area, s.gap, s.allowRotation, s.fromBottom);
        const auto expected = reference::packSheets(s.items, s.area, s.gap, s.allowRotation, s.fromBottom);
        EXPECT_EQ(pagesOf(s.items, placements), expected) << where;
        expectOversizedMarked(s, placements, where);
    }
}

TEST(EngineSheets, DistributeIsPlaceInFreeSpaceOnEachSheetInTurn)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 rng(seed);
        const Scenario s = randomScenario(rng);
        const std::string where = "seed " + std::to_string(seed);

        // Sheets already there: some full, some partly, some empty, items partly off the area.
        std::vector<std::vector<PlacedItem>> sheets(rng() % 5);
        // Origins run from 20% before the area to 90% across it, so items can stick out at either
        // end.
        std::uniform_real_distribution<double> where01(-0.2, 0.9);
        for (std::vector<PlacedItem> &sheet : sheets) {
            for (PlacedItem item : randomItems(rng, int(rng() % 9))) {
                item.setOrigin({s.area.minX() + where01(rng) * s.area.width,
                                s.area.minY() + where01(rng) * s.area.height});
                sheet.push_back(item);
            }
        }
        // The engine sees only frames, the reference whole items. An empty sheet still adds an
        // empty list, so list and sheet numbers stay in step.
        std::vector<std::vector<Rect>> obstacles;
        for (const std::vector<PlacedItem> &sheet : sheets) {
            std::vector<Rect> &frames = obstacles.emplace_back();
            for (const PlacedItem &item : sheet)
                frames.push_back(item.frame());
        }

        const std::vector<LE::SheetPlacement> placements =
            LE::distribute(s.items, obstacles, s.area, s.gap, s.allowRotation, s.fromBottom);
        const auto expected =
            reference::distribute(s.items, sheets, s.area, s.gap, s.allowRotation, s.fromBottom);
        EXPECT_EQ(pagesOf(s.items, placements, sheets), expected) << where;
        expectOversizedMarked(s, placements, where);
    }
}

TEST(EngineSheets, NothingGivesNothing)
{
    EXPECT_TRUE(LE::packSheets({}, {0, 0, 100, 100}, 0, true, false).empty());
    // The answer has one entry per item and none per sheet, so the sheets passed in add nothing.
    EXPECT_TRUE(LE::distribute({}, {{}}, {0, 0, 100, 100}, 0, true, false).empty());
}

} // namespace
