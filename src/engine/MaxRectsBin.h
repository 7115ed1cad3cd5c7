#pragma once

#include "document/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cartolo {

// The free area of a bin as a list of maximal, possibly overlapping free
// rectangles. Bin coordinates start at (0, 0) at the anchor corner. The list
// order is part of the result: placement rules scan it front to back and the
// first of equally good candidates wins.
class MaxRectsBin
{
public:
    // Overlaps and remainders of at most this many points are ignored, so
    // rounding never splits a free rectangle into slivers.
    static constexpr double kTolerance = 0.5;

    enum class Rule {
        bestShortSide, // smallest shorter leftover, then smallest longer leftover
        bestLongSide,  // smallest longer leftover, then smallest shorter leftover
        bestArea,      // smallest leftover area, then smallest shorter leftover
        bottomLeft,    // nearest the anchor edge (far edge, then left edge)
    };

    struct Fit {
        Rect rect;            // where the footprint goes, at the free rectangle's corner
        bool rotated = false; // the transposed footprint was chosen
        bool operator==(const Fit &) const = default;
    };

    MaxRectsBin(double width, double height);

    // Marks `used` as taken: every free rectangle it overlaps by more than the
    // tolerance is replaced by its remainders, then rectangles inside others
    // and repeated ones are dropped. Relative order is kept.
    void occupy(const Rect &used);

    // The best free rectangle for a footprint by `rule`, trying the footprint
    // as given and then, when `mayRotate`, transposed. A footprint fits a free
    // rectangle when it is at most the tolerance larger in each direction.
    std::optional<Fit> find(Size footprint, bool mayRotate, Rule rule) const;

    const std::vector<Rect> &freeRects() const { return m_free; }
    double tolerance() const { return kTolerance; }

private:
    void prune();

    std::vector<Rect> m_free;
    // Reused between calls so that occupy does not allocate in the steady state.
    enum class Origin : std::uint8_t { kept, remainder, strayRemainder };
    struct Edges {
        double minX, minY, maxX, maxY;
    };
    std::vector<Rect> m_next;
    std::vector<Origin> m_origin;
    std::vector<Edges> m_edges;
    std::vector<std::uint8_t> m_removed;
    std::vector<std::uint32_t> m_newIndices;
};

} // namespace cartolo
