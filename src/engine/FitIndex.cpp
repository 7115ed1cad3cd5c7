/*
 * Finds the next footprint, in list order, that could go into some free rectangle of a bin,
 * without testing each footprint against each rectangle. FreeSides condenses the free rectangles
 * into two sorted arrays, and FitIndex keeps the footprints' smallest sides in a binary tree so
 * that next() can skip whole ranges. FreeSides is a snapshot: once the bin's free rectangles
 * change, a new one has to be built. A footprint that has been used is taken out with remove().
 */
#include "FitIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cartolo {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

} // namespace

FreeSides::FreeSides(const MaxRectsBin &bin)
{
    const double t = bin.tolerance();
    struct Sides {
        double shorter;
        double longer;
    };
    std::vector<Sides> sides;
    sides.reserve(bin.freeRects().size());
    for (const Rect &free : bin.freeRects()) {
        // The same sums find() compares with; a NaN side fits nothing there either.
        const double w = free.width + t;
        const double h = free.height + t;
        if (!std::isnan(w) && !std::isnan(h))
            sides.push_back({std::min(w, h), std::max(w, h)});
    }
    // With the shorter sides descending, m_longest[i] is the longest side among the first i + 1
    // rectangles. Free rectangles 100 x 50 and 80 x 70, tolerance aside, give m_short {70, 50} and
    // m_longest {80, 100}.
    std::sort(sides.begin(), sides.end(), [](const Sides &a, const Sides &b) { return a.shorter > b.shorter; });
    m_short.reserve(sides.size());
    m_longest.reserve(sides.size());
    double longest = -kNever;
    for (const Sides &s : sides) {
        longest = std::max(longest, s.longer);
        m_short.push_back(s.shorter);
        m_longest.push_back(longest);
    }
}

bool FreeSides::mayFit(double shortSide, double longSide) const
{
    // The rectangles whose shorter side takes the footprint's are a prefix.
    const auto end = std::partition_point(m_short.begin(), m_short.end(), [&](double s) { return shortSide <= s; });
    if (end == m_short.begin())
        return false;
    // Some rectangle in the prefix is long enough exactly when the longest is. With the arrays
    // {70, 50} and {80, 100}, a 60 x 90 footprint reaches only the first entry and fails on 80,
    // while 40 x 90 reaches both and passes on 100. Orientation is ignored.
    return longSide <= m_longest[size_t(end - m_short.begin()) - 1];
}

FitIndex::FitIndex(const std::vector<Size> &footprints)
{
    const int n = int(footprints.size());
    while (m_leaves < n)
        m_leaves *= 2;
    // Node 1 is the root and node k has the children 2k and 2k + 1; position i is leaf m_leaves +
    // i. Unused leaves stay infinite, which leaves the minimums above them unaffected.
    m_short.assign(size_t(2 * m_leaves), kNever);
    m_long.assign(size_t(2 * m_leaves), kNever);
    m_present.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const Size f = footprints[size_t(i)];
        if (std::isnan(f.width) || std::isnan(f.height))
            continue; // fits nowhere
        m_present[size_t(i)] = 1;
        m_short[size_t(m_leaves + i)] = std::min(f.width, f.height);
        m_long[size_t(m_leaves + i)] = std::max(f.width, f.height);
        ++m_count;
    }
    // Runs downwards so that both children are final before their parent is computed.
    for (int node = m_leaves - 1; node >= 1; --node) {
        m_short[size_t(node)] = std::min(m_short[size_t(2 * node)], m_short[size_t(2 * node + 1)]);
        m_long[size_t(node)] = std::min(m_long[size_t(2 * node)], m_long[size_t(2 * node + 1)]);
    }
}

void FitIndex::remove(int position)
{
    // Keeps m_count right when a position is removed twice or was never present. The position
    // itself must lie within the original list.
    if (!m_present[size_t(position)])
        return;
    m_present[size_t(position)] = 0;
    --m_count;
    size_t node = size_t(m_leaves + position);
    m_short[node] = kNever;
    m_long[node] = kNever;
    for (node /= 2; node >= 1; node /= 2) {
        m_short[node] = std::min(m_short[2 * node], m_short[2 * node + 1]);
        m_long[node] = std::min(m_long[2 * node], m_long[2 * node + 1]);
    }
}

int FitIndex::next(int from, const FreeSides &free) const
{
    if (m_count == 0 || from >= m_leaves)
        return -1;
    return next(1, 0, m_leaves, std::max(from, 0), free);
}

int FitIndex::next(int node, int lo, int hi, int from, const FreeSides &free) const
{
    // The two minimums may come from different footprints, so a pass is only a maybe, but a
    // failure rules out the whole range. For 10 x 100 and 60 x 60 the node holds 10 and 60: a free
    // 70 x 20 passes here, yet both leaves fail.
    if (hi <= from || !free.mayFit(m_short[size_t(node)], m_long[size_t(node)]))
        return -1;
    if (hi - lo == 1)
        return lo;
    const int mid = lo + (hi - lo) / 2;
    // The left half goes first, so the lowest position wins; the right half is searched when the
    // left held only a false hope.
    const int left = next(2 * node, lo, mid, from, free);
    return left >= 0 ? left : next(2 * node + 1, mid, hi, from, free);
}

} // namespace cartolo
