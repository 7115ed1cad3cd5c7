#include "LayoutEngine.h"

#include "engine/MaxRectsBin.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <system_error>
#include <thread>

namespace cartolo::LayoutEngine {

namespace {

// Threads pay off only when one attempt takes at least this long; the first
// attempt is timed to find out, since the cost depends on the free list too.
constexpr std::chrono::microseconds kParallelMinAttempt{50};

// Square footprints are never turned: the turn would change nothing but the rotation.
constexpr double kSquareTolerance = 0.01;

// Arrangements within this many points count as equally tall or wide.
constexpr double kExtentTolerance = 0.5;

constexpr MaxRectsBin::Rule kRules[] = {
    MaxRectsBin::Rule::bestShortSide,
    MaxRectsBin::Rule::bestLongSide,
    MaxRectsBin::Rule::bestArea,
    MaxRectsBin::Rule::bottomLeft,
};
constexpr int kSortOrders = 4;
constexpr int kAttempts = kSortOrders * 4;

// An item as the bin sees it: its bounding box at the current rotation, grown
// by the gap on the right and far sides, so neighbours end up one gap apart.
struct Footprint {
    Size size;
    bool mayRotate = false;
};

std::vector<Footprint> footprints(const std::vector<PlacedItem> &items, double gap, bool allowRotation)
{
    std::vector<Footprint> result;
    result.reserve(items.size());
    for (const PlacedItem &item : items) {
        const Size b = item.boundingSize();
        const Size size{b.width + gap, b.height + gap};
        result.push_back({size, allowRotation && std::abs(size.width - size.height) > kSquareTolerance});
    }
    return result;
}

struct Slot {
    bool placed = false;
    bool rotated = false;
    Point binOrigin;
};

Placement placementFor(const PlacedItem &item, const Slot &slot, const Rect &area, bool fromBottom)
{
    const int rotation = slot.rotated ? turnedRotation(item.rotation) : item.rotation;
    const Size b = slot.rotated ? item.boundingSize().transposed() : item.boundingSize();
    const double x = area.minX() + slot.binOrigin.x + b.width / 2;
    const double y = fromBottom ? area.maxY() - slot.binOrigin.y - b.height / 2
                                : area.minY() + slot.binOrigin.y + b.height / 2;
    return {{x, y}, item.width, rotation};
}

struct Attempt {
    std::vector<Slot> slots; // by input index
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
        const Footprint &print = prints[index];
        const std::optional<MaxRectsBin::Fit> fit = bins.find(print.size, print.mayRotate, rule);
        if (!fit)
            continue;
        bins.occupy(fit->rect);
        attempt.slots[index] = {true, fit->rotated, fit->rect.origin()};
        ++attempt.placed;
        attempt.maxX = std::max(attempt.maxX, fit->rect.maxX());
        attempt.maxY = std::max(attempt.maxY, fit->rect.maxY());
    }
    return attempt;
}

bool beats(const Attempt &a, const Attempt &best)
{
    if (a.placed != best.placed)
        return a.placed > best.placed;
    if (a.maxY < best.maxY - kExtentTolerance)
        return true;
    return std::abs(a.maxY - best.maxY) <= kExtentTolerance && a.maxX < best.maxX - kExtentTolerance;
}

// Descending stable sorts on the current bounding size: area, longer side, height, width.
std::array<std::vector<int>, kSortOrders> sortOrders(const std::vector<PlacedItem> &items)
{
    std::vector<Size> sizes;
    sizes.reserve(items.size());
    for (const PlacedItem &item : items)
        sizes.push_back(item.boundingSize());

    std::vector<int> input(items.size());
    std::iota(input.begin(), input.end(), 0);

    std::array<std::vector<int>, kSortOrders> orders;
    auto sorted = [&](auto key) {
        std::vector<int> order = input;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(sizes[a]) > key(sizes[b]); });
        return order;
    };
    orders[0] = sorted([](Size s) { return s.width * s.height; });
    orders[1] = sorted([](Size s) { return std::max(s.width, s.height); });
    orders[2] = sorted([](Size s) { return s.height; });
    orders[3] = sorted([](Size s) { return s.width; });
    return orders;
}

} // namespace

PackResult pack(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                bool fromBottom)
{
    return pack(items, area, gap, allowRotation, fromBottom, Execution::automatic);
}

PackResult pack(const std::vector<PlacedItem> &items, const Rect &area, double gap, bool allowRotation,
                bool fromBottom, Execution execution)
{
    PackResult result;
    if (items.empty())
        return result;

    const Size bin{area.width + gap, area.height + gap};
    const std::vector<Footprint> prints = footprints(items, gap, allowRotation);
    const std::array<std::vector<int>, kSortOrders> orders = sortOrders(items);

    // Attempt k uses sort order k / 4 and rule k % 4; each writes only its own slot.
    std::array<Attempt, kAttempts> attempts;
    auto run = [&](int k) { attempts[k] = runAttempt(prints, orders[k / 4], bin, kRules[k % 4]); };

    int first = 0;
    bool parallel = execution == Execution::parallel;
    if (execution == Execution::automatic) {
        const auto start = std::chrono::steady_clock::now();
        run(first++);
        parallel = std::chrono::steady_clock::now() - start >= kParallelMinAttempt
            && std::thread::hardware_concurrency() > 1;
    }

    if (parallel) {
        std::atomic<int> next{first};
        auto worker = [&] {
            for (int k = next.fetch_add(1); k < kAttempts; k = next.fetch_add(1))
                run(k);
        };
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, unsigned(kAttempts)) - 1;
        std::vector<std::thread> threads;
        threads.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i) {
            try {
                threads.emplace_back(worker);
            } catch (const std::system_error &) {
                break; // no more threads to be had: this thread does the rest
            }
        }
        worker();
        for (std::thread &thread : threads)
            thread.join();
    } else {
        for (int k = first; k < kAttempts; ++k)
            run(k);
    }

    // Attempt order decides, not finishing order.
    const Attempt *best = &attempts[0];
    for (const Attempt &attempt : attempts) {
        if (beats(attempt, *best))
            best = &attempt;
    }

    result.placements.reserve(best->placed);
    for (std::size_t i = 0; i < items.size(); ++i) {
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
        const double y = fromBottom ? area.maxY() - o.maxY() : o.minY() - area.minY();
        bin.occupy({o.minX() - area.minX(), y, o.width + gap, o.height + gap});
    }

    const std::vector<Footprint> prints = footprints(items, gap, allowRotation);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<MaxRectsBin::Fit> fit =
            bin.find(prints[i].size, prints[i].mayRotate, MaxRectsBin::Rule::bottomLeft);
        if (!fit)
            continue;
        bin.occupy(fit->rect);
        result.insert(items[i].id, placementFor(items[i], {true, fit->rotated, fit->rect.origin()}, area, fromBottom));
    }
    return result;
}

} // namespace cartolo::LayoutEngine
