#pragma once

#include "engine/MaxRectsBin.h"

#include <vector>

namespace cartolo {

// The free rectangles of a bin as a staircase of their shorter and longer
// sides (tolerance added), so that whether a footprint might fit anywhere is a
// binary search. A footprint that fits a free rectangle in either direction
// has its shorter side within the rectangle's shorter side and its longer
// within its longer, so "no" here means find() finds nothing.
class FreeSides
{
public:
    explicit FreeSides(const MaxRectsBin &bin);
    bool mayFit(double shortSide, double longSide) const;

private:
    // By shorter side, descending; `m_longest[k]` is the largest longer side among the first k + 1.
    std::vector<double> m_short;
    std::vector<double> m_longest;
};

// Items in a fixed order, those not yet placed indexed by the smallest
// shorter and longer sides of their footprints, so that the next one that
// might fit a bin is found without offering the bin every item in between.
// Only items that cannot fit are passed over; find() decides about the rest.
class FitIndex
{
public:
    // `footprints[position]`; an item that can never fit is better left out.
    explicit FitIndex(const std::vector<Size> &footprints);

    void remove(int position);
    bool isEmpty() const { return m_count == 0; }
    // The first position at or after `from` whose item may fit, or -1.
    int next(int from, const FreeSides &free) const;

private:
    int next(int node, int lo, int hi, int from, const FreeSides &free) const;

    int m_leaves = 1;
    int m_count = 0;
    std::vector<double> m_short; // heap order, 1 is the root
    std::vector<double> m_long;
    std::vector<char> m_present;
};

} // namespace cartolo
