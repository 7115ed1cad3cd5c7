#pragma once

#include "document/Geometry.h"

#include <cstdint>

namespace cartolo::LayoutEngine {

// Cells smaller than this on a side are no grid.
inline constexpr double kMinGridCell = 1;

// The grids that hold `n` cells in `area` with `gap` between them: for each
// column count from 1 up, `visit(columns, cell)` with the cell's size, rows
// as many as the columns need. Grids with a cell side of kMinGridCell or less
// are skipped; once cells get narrower than half of it the search ends, since
// more columns only make them narrower.
template <typename Visit>
void forEachGrid(Size area, double gap, int n, Visit &&visit)
{
    for (int c = 1; c <= n; ++c) {
        const int r = static_cast<int>((std::int64_t(n) + c - 1) / c);
        const double cw = (area.width - gap * (c - 1)) / c;
        const double ch = (area.height - gap * (r - 1)) / r;
        if (cw <= kMinGridCell || ch <= kMinGridCell) {
            if (gap >= 0 && cw < kMinGridCell / 2)
                break;
            continue;
        }
        visit(c, Size{cw, ch});
    }
}

} // namespace cartolo::LayoutEngine
