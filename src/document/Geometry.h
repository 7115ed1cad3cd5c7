#pragma once

// Sheet geometry is in points (1/72 inch) with the origin at the sheet's
// top-left corner, x to the right and y downward. A 10 mm square at 20 mm from
// the left and top edges is Rect{56.69, 56.69, 28.35, 28.35}. Millimetres
// appear only where the user reads or types them.

#include <algorithm>

namespace cartolo {

inline constexpr double kPointsPerMM = 72.0 / 25.4;

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size &) const = default;
    Size transposed() const { return {height, width}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromOriginSize(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    bool operator==(const Rect &) const = default;
    double minX() const { return x; }
    double minY() const { return y; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // The common part of two rectangles; an empty rectangle at the origin when they do not meet.
    Rect intersected(const Rect &o) const
    {
        const double left = std::max(minX(), o.minX());
        const double top = std::max(minY(), o.minY());
        const double right = std::min(maxX(), o.maxX());
        const double bottom = std::min(maxY(), o.maxY());
        if (right <= left || bottom <= top)
            return {};
        return {left, top, right - left, bottom - top};
    }
    bool intersects(const Rect &o) const { return !intersected(o).isEmpty(); }
};

} // namespace cartolo
