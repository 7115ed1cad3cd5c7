#include "LayoutEngine.h"

#include "engine/FitIndex.h"
#include "engine/MaxRectsBin.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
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
    std::vector<std::pair<int, Slot>> placed; // input index and where, in placing order
    double maxX = 0;
    double maxY = 0;
};

bool beats(const Attempt &a, const Attempt &best)
{
    if (a.placed.size() != best.placed.size())
        return a.placed.size() > best.placed.size();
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

// Whether the footprint fits an empty bin at all: one that does not never
// fits later, as free rectangles only ever shrink.
std::vector<char> fitEmpty(const std::vector<Footprint> &prints, Size bin)
{
    const MaxRectsBin empty(bin.width, bin.height);
    std::vector<char> fits;
    fits.reserve(prints.size());
    for (const Footprint &print : prints)
        fits.push_back(empty.find(print.size, print.mayRotate, MaxRectsBin::Rule::bottomLeft).has_value());
    return fits;
}

// FreeSides made anew only when an item that might fit did not, after the bin
// changed: sides of an earlier state still pass everything that fits now, as
// every free rectangle lies within one of before. Most finds then cost no sort.
class StaleSides
{
public:
    explicit StaleSides(const MaxRectsBin &bin)
        : m_sides(bin)
    {
    }
    const FreeSides &sides() const { return m_sides; }
    void markStale() { m_stale = true; }
    void refresh(const MaxRectsBin &bin)
    {
        if (m_stale)
            m_sides = FreeSides(bin);
        m_stale = false;
    }

private:
    FreeSides m_sides;
    bool m_stale = false;
};

// Footprints as FitIndex takes them: those that never fit left out.
std::vector<Size> indexSizes(const std::vector<Footprint> &prints, const std::vector<int> &order,
                             const std::vector<char> &fits)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    std::vector<Size> sizes;
    sizes.reserve(order.size());
    for (int index : order)
        sizes.push_back(fits[size_t(index)] ? prints[size_t(index)].size : Size{kNone, kNone});
    return sizes;
}

// What pack does to the items still left, sheet after sheet: the sort orders
// are made once (an order of fewer items is the same order without the others)
// and every attempt skips what cannot fit, so a sheet costs what it places, not
// what is left.
class Packer
{
public:
    Packer(const std::vector<PlacedItem> &items, Size bin, double gap, bool allowRotation)
        : m_bin(bin)
        , m_prints(footprints(items, gap, allowRotation))
        , m_orders(sortOrders(items))
        , m_fits(fitEmpty(m_prints, bin))
    {
        for (int o = 0; o < kSortOrders; ++o) {
            m_positions[size_t(o)].resize(items.size());
            for (size_t p = 0; p < items.size(); ++p)
                m_positions[size_t(o)][size_t(m_orders[size_t(o)][p])] = int(p);
            m_left[size_t(o)].emplace(indexSizes(m_prints, m_orders[size_t(o)], m_fits));
        }
    }

    bool fits(int index) const { return m_fits[size_t(index)]; }
    // Nothing left that fits an empty sheet.
    bool isDone() const { return m_left[0]->isEmpty(); }

    // The attempts on an empty sheet; the best in attempt order, not finishing order.
    Attempt best(Execution execution) const
    {
        // Attempt k uses sort order k / 4 and rule k % 4; each writes only its own slot.
        std::array<Attempt, kAttempts> attempts;
        auto run = [&](int k) { attempts[size_t(k)] = attempt(k / 4, kRules[k % 4]); };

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

        size_t best = 0;
        for (size_t k = 1; k < attempts.size(); ++k) {
            if (beats(attempts[k], attempts[best]))
                best = k;
        }
        return std::move(attempts[best]);
    }

    // The attempt's items are placed: later sheets do not see them.
    void remove(const Attempt &attempt)
    {
        for (const auto &[index, slot] : attempt.placed) {
            for (int o = 0; o < kSortOrders; ++o)
                m_left[size_t(o)]->remove(m_positions[size_t(o)][size_t(index)]);
        }
    }

private:
    Attempt attempt(int o, MaxRectsBin::Rule rule) const
    {
        const std::vector<int> &order = m_orders[size_t(o)];
        const FitIndex &left = *m_left[size_t(o)];
        MaxRectsBin bins(m_bin.width, m_bin.height);
        StaleSides free(bins);
        Attempt attempt;
        for (int p = left.next(0, free.sides()); p >= 0; p = left.next(p + 1, free.sides())) {
            const int index = order[size_t(p)];
            const Footprint &print = m_prints[size_t(index)];
            const std::optional<MaxRectsBin::Fit> fit = bins.find(print.size, print.mayRotate, rule);
            if (!fit) {
                free.refresh(bins);
                continue;
            }
            bins.occupy(fit->rect);
            free.markStale();
            attempt.placed.push_back({index, {true, fit->rotated, fit->rect.origin()}});
            attempt.maxX = std::max(attempt.maxX, fit->rect.maxX());
            attempt.maxY = std::max(attempt.maxY, fit->rect.maxY());
        }
        return attempt;
    }

    Size m_bin;
    std::vector<Footprint> m_prints;
    std::array<std::vector<int>, kSortOrders> m_orders;
    std::vector<char> m_fits;
    std::array<std::vector<int>, kSortOrders> m_positions; // input index to position in each order
    std::array<std::optional<FitIndex>, kSortOrders> m_left;
};

// The free part of an area that `obstacles` leave, as a bin.
MaxRectsBin freeSpace(const std::vector<Rect> &obstacles, const Rect &area, double gap, bool fromBottom)
{
    MaxRectsBin bin(area.width + gap, area.height + gap);
    for (const Rect &o : obstacles) {
        const double y = fromBottom ? area.maxY() - o.maxY() : o.minY() - area.minY();
        bin.occupy({o.minX() - area.minX(), y, o.width + gap, o.height + gap});
    }
    return bin;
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

    const Packer packer(items, {area.width + gap, area.height + gap}, gap, allowRotation);
    const Attempt best = packer.best(execution);
    std::vector<const Slot *> slots(items.size(), nullptr);
    for (const auto &[index, slot] : best.placed)
        slots[size_t(index)] = &slot;

    result.placements.reserve(qsizetype(best.placed.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (slots[i])
            result.placements.insert(items[i].id, placementFor(items[i], *slots[i], area, fromBottom));
        else
            result.unplaced.push_back(items[i].id);
    }
    return result;
}

std::vector<SheetPlacement> packSheets(const std::vector<PlacedItem> &items, const Rect &area, double gap,
                                       bool allowRotation, bool fromBottom)
{
    std::vector<SheetPlacement> result(items.size());
    if (items.empty())
        return result;

    Packer packer(items, {area.width + gap, area.height + gap}, gap, allowRotation);
    int sheet = 0;
    for (; !packer.isDone(); ++sheet) {
        const Attempt best = packer.best(Execution::automatic);
        for (const auto &[index, slot] : best.placed)
            result[size_t(index)] = {sheet, placementFor(items[size_t(index)], slot, area, fromBottom)};
        packer.remove(best);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!packer.fits(int(i)))
            result[i] = {sheet++, {area.center(), items[i].width, items[i].rotation}, true};
    }
    return result;
}

PlacementMap placeInFreeSpace(const std::vector<PlacedItem> &items, const std::vector<Rect> &obstacles,
                              const Rect &area, double gap, bool allowRotation, bool fromBottom)
{
    PlacementMap result;
    MaxRectsBin bin = freeSpace(obstacles, area, gap, fromBottom);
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

std::vector<SheetPlacement> distribute(const std::vector<PlacedItem> &items,
                                       const std::vector<std::vector<Rect>> &sheets, const Rect &area, double gap,
                                       bool allowRotation, bool fromBottom)
{
    std::vector<SheetPlacement> result(items.size());
    if (items.empty())
        return result;

    const Size binSize{area.width + gap, area.height + gap};
    const std::vector<Footprint> prints = footprints(items, gap, allowRotation);
    const std::vector<char> fits = fitEmpty(prints, binSize);
    std::vector<int> oversized; // each goes alone on the first empty sheet it reaches
    for (size_t i = 0; i < items.size(); ++i) {
        if (!fits[i])
            oversized.push_back(int(i));
    }
    std::vector<int> input(items.size());
    std::iota(input.begin(), input.end(), 0);
    FitIndex left(indexSizes(prints, input, fits));

    const std::vector<Rect> none;
    size_t nextOversized = 0;
    for (int s = 0; !left.isEmpty() || nextOversized < oversized.size(); ++s) {
        const std::vector<Rect> &obstacles = size_t(s) < sheets.size() ? sheets[size_t(s)] : none;
        bool placed = false;
        if (!left.isEmpty()) {
            MaxRectsBin bin = freeSpace(obstacles, area, gap, fromBottom);
            StaleSides free(bin);
            for (int i = left.next(0, free.sides()); i >= 0; i = left.next(i + 1, free.sides())) {
                const std::optional<MaxRectsBin::Fit> fit =
                    bin.find(prints[size_t(i)].size, prints[size_t(i)].mayRotate, MaxRectsBin::Rule::bottomLeft);
                if (!fit) {
                    free.refresh(bin);
                    continue;
                }
                bin.occupy(fit->rect);
                free.markStale();
                left.remove(i);
                result[size_t(i)] = {s, placementFor(items[size_t(i)], {true, fit->rotated, fit->rect.origin()}, area,
                                                     fromBottom)};
                placed = true;
            }
        }
        // An empty sheet takes anything that fits an empty sheet: what it
        // cannot take fits none, and goes alone, overhanging the area.
        if (!placed && obstacles.empty() && nextOversized < oversized.size()) {
            const int i = oversized[nextOversized++];
            result[size_t(i)] = {s, {area.center(), items[size_t(i)].width, items[size_t(i)].rotation}, true};
        }
    }
    return result;
}

} // namespace cartolo::LayoutEngine
