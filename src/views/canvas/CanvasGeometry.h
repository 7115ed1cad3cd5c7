#pragma once

// The canvas works in two systems, both with y growing downward:
// sheet points (1/72 inch from the sheet's top-left corner, the model's unit)
// and view points (the viewport's pixels before the device pixel ratio, which
// are also the scene's coordinates: the scene is never scrolled or scaled).
// On an A4 sheet shown at scale 0.5 with its corner at view (100, 40), the
// sheet point (72, 144) is the view point (136, 112).

#include "document/PlacedItem.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QUuid>

#include <optional>
#include <span>
#include <vector>

namespace cartolo::canvas {

struct ViewTransform {
    double scale = 1;  // view points per sheet point
    QPointF origin;    // the sheet's top-left corner, on whole view points

    // The sheet fitted into the view less 40 points on every side; never below scale 0.05.
    static ViewTransform fit(QSizeF view, Size sheet);

    QPointF toView(Point p) const { return origin + QPointF(p.x, p.y) * scale; }
    QRectF toView(const Rect &r) const { return {toView(r.origin()), QSizeF(r.width, r.height) * scale}; }
    Point toSheet(QPointF v) const { return {(v.x() - origin.x()) / scale, (v.y() - origin.y()) / scale}; }
};

// Corners in hit-test order; "top" is the sheet's top.
enum class Corner { topLeft, topRight, bottomLeft, bottomRight };

// The corner of `frame` (view points) within 7.5 points of `v` on both axes, the first in Corner order.
std::optional<Corner> handleAt(QPointF v, const QRectF &frame);
// The frame's corner named `c`, and the diagonally opposite one.
Point cornerOf(const Rect &frame, Corner c);
Point oppositeCorner(const Rect &frame, Corner c);

struct SnapTargets {
    std::vector<double> x;
    std::vector<double> y;
};

// The sheet's edges and centre, the printable area's edges, and each item's
// edges and centre (plus one spacing outside its edges when the spacing is positive).
SnapTargets snapTargets(Size sheet, const Rect &printable, double gapMM, const std::vector<PlacedItem> &items,
                        const QSet<QUuid> &excluded);

struct SnapHit {
    double offset = 0; // to add to the value
    double target = 0;
};

// Snap targets sorted once for a drag, so that each pointer event looks up only
// the targets near its values instead of going through every item's edges.
class SortedTargets {
public:
    SortedTargets() = default;
    explicit SortedTargets(std::span<const double> targets);

    // The closest value-target pair within `reach`; on equal distances the
    // earlier value, then the target earlier in the list given.
    std::optional<SnapHit> snap(std::span<const double> values, double reach) const;

private:
    std::vector<double> m_targets; // ascending, each position once
    std::vector<size_t> m_first;   // where it first was in the list given
};

// The union of the items' frames; an empty rectangle for no items.
Rect unitedFrames(const std::vector<PlacedItem> &items);

// Sheet rectangle (0, 0, sheet) shrunk by 0.1 contains the printable area:
// every margin is at least 0.1 pt, so there is a margin to show.
bool showsMargins(Size sheet, const Rect &printable);

// Eight segments per item, each 4 mm long, 1.5 mm away from a corner along the
// extension of an edge; in sheet-local view points (sheet point times scale).
QPainterPath cropMarksPath(const std::vector<PlacedItem> &items, double scale);

// One tile of 45-degree lines 5 view points apart rising to the right, for a
// texture brush: filling the margins with it costs a copy per pixel, where
// stroking the lines clipped to the margins cost most of a drag's repaint.
QImage hatchTile(const QColor &colour, double devicePixelRatio);

} // namespace cartolo::canvas
