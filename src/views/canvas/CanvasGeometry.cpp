/*
 * Geometry and drawing helpers for the canvas, with y growing downward. They fit the sheet into
 * the view, find the corner under the pointer, and build crop marks and the hatch pattern. For
 * snapping, snapTargets gathers candidate coordinates for each axis; SortedTargets orders such a
 * list once and then answers each snap with a binary search.
 */
#include "CanvasGeometry.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace cartolo::canvas {

namespace {

constexpr double kMargin = 40;       // view points around the fitted sheet
constexpr double kMinScale = 0.05;
constexpr double kHandleReach = 7.5; // half of the 15-point hit square
constexpr double kTinyItemCornerReach = 2.5;
constexpr double kMarkGap = 1.5 * kPointsPerMM;
constexpr double kMarkEnd = 5.5 * kPointsPerMM;
constexpr double kHatchStep = 5;

} // namespace

ViewTransform ViewTransform::fit(QSizeF view, Size sheet)
{
    const double w = view.width();
    const double h = view.height();
    // The tighter direction decides. A 600 × 840 sheet in a 700 × 500 view gets min(620 / 600, 420
    // / 840) = 0.5 and the origin (200, 40). The lower bound keeps the scale positive when the
    // view is smaller than its margins.
    const double s = std::max(std::min((w - 2 * kMargin) / sheet.width, (h - 2 * kMargin) / sheet.height), kMinScale);
    // std::round takes halves away from zero.
    return {s, QPointF(std::round((w - sheet.width * s) / 2), std::round((h - sheet.height * s) / 2))};
}

std::optional<Corner> handleAt(QPointF v, const QRectF &frame)
{
    // On an item too small for its handles they would cover it whole: inside
    // it, only a press right at a corner resizes, anywhere else moves.
    const bool covered = frame.width() < 2 * kHandleReach || frame.height() < 2 * kHandleReach;
    // A frame 10 points wide counts as covered: a press inside it must be within 2.5 points of a
    // corner in both directions, while one just outside still has the full 7.5.
    const double reach = covered && frame.contains(v) ? kTinyItemCornerReach : kHandleReach;
    // The index is cast to Corner below, so this order must match the enumerators.
    const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()};
    std::optional<Corner> nearest;
    double nearestDistance = 0;
    for (int i = 0; i < 4; ++i) {
        const QPointF offset = v - corners[i];
        if (std::abs(offset.x()) > reach || std::abs(offset.y()) > reach)
            continue;
        const double distance = std::hypot(offset.x(), offset.y());
        if (!nearest || distance < nearestDistance) {
            nearest = Corner(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

Point cornerOf(const Rect &f, Corner c)
{
    switch (c) {
    case Corner::topLeft: return {f.minX(), f.minY()};
    case Corner::topRight: return {f.maxX(), f.minY()};
    case Corner::bottomLeft: return {f.minX(), f.maxY()};
    case Corner::bottomRight: break;
    }
    return {f.maxX(), f.maxY()};
}

Point oppositeCorner(const Rect &f, Corner c)
{
    switch (c) {
    case Corner::topLeft: return cornerOf(f, Corner::bottomRight);
    case Corner::topRight: return cornerOf(f, Corner::bottomLeft);
    case Corner::bottomLeft: return cornerOf(f, Corner::topRight);
    case Corner::bottomRight: break;
    }
    return cornerOf(f, Corner::topLeft);
}

// Lists may hold duplicates, and their order matters: SortedTargets settles equal distances by
// position, so sheet and printable-area lines win over those of items, and earlier items over
// later ones.
SnapTargets snapTargets(Size sheet, const Rect &p, double gapMM, const std::vector<PlacedItem> &items,
                        const QSet<QUuid> &excluded)
{
    SnapTargets t;
    t.x = {0, sheet.width / 2, sheet.width, p.minX(), p.maxX()};
    t.y = {0, sheet.height / 2, sheet.height, p.minY(), p.maxY()};
    const double g = std::max(gapMM, 0.0) * kPointsPerMM;
    t.x.reserve(t.x.size() + items.size() * 5);
    t.y.reserve(t.y.size() + items.size() * 5);
    for (const PlacedItem &item : items) {
        if (excluded.contains(item.id))
            continue;
        const Rect f = item.frame();
        t.x.insert(t.x.end(), {f.minX(), f.midX(), f.maxX()});
        t.y.insert(t.y.end(), {f.minY(), f.midY(), f.maxY()});
        // These place a neighbour's edge exactly one gap away from the item. Without a gap they
        // would only repeat its edges.
        if (g > 0) {
            t.x.insert(t.x.end(), {f.minX() - g, f.maxX() + g});
            t.y.insert(t.y.end(), {f.minY() - g, f.maxY() + g});
        }
    }
    return t;
}

// m_targets holds the distinct values in ascending order, and m_first the position each first had
// in the input. The stable sort keeps equal values in input order, so the first one met has the
// lowest position: {300, 0, 300} gives targets {0, 300} and positions {1, 0}.
SortedTargets::SortedTargets(std::span<const double> targets)
{
    std::vector<size_t> order;
    order.reserve(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!std::isnan(targets[i])) // never within reach of anything
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return targets[a] < targets[b]; });
    for (size_t i : order) {
        if (m_targets.empty() || m_targets.back() != targets[i]) {
            m_targets.push_back(targets[i]);
            m_first.push_back(i);
        }
    }
}

// Finds the smallest shift that brings one of the values onto a target. With targets 100 and 200
// and reach 4, the values 98 and 203 offer +2 and -3, so the result is +2 at 100. Between equally
// near targets the earlier input position wins, between equally good values the earlier value.
// Nothing within reach gives no hit.
std::optional<SnapHit> SortedTargets::snap(std::span<const double> values, double reach) const
{
    std::optional<SnapHit> best;
    for (const double v : values) {
        // A little wider than the reach, so that rounding of v ± reach loses
        // no target; the test below is the exact one.
        const double slack = 1e-9 * (std::abs(v) + std::abs(reach) + 1);
        const auto begin = std::lower_bound(m_targets.begin(), m_targets.end(), v - reach - slack);
        std::optional<SnapHit> nearest;
        size_t nearestFirst = 0;
        for (auto it = begin; it != m_targets.end() && *it <= v + reach + slack; ++it) {
            const double d = *it - v;
            // Written as a negation so that a NaN distance is skipped too.
            if (!(std::abs(d) <= reach))
                continue;
            const size_t first = m_first[size_t(it - m_targets.begin())];
            if (!nearest || std::abs(d) < std::abs(nearest->offset)
                || (std::abs(d) == std::abs(nearest->offset) && first < nearestFirst)) {
                nearest = SnapHit{d, *it};
                nearestFirst = first;
            }
        }
        if (nearest && (!best || std::abs(nearest->offset) < std::abs(best->offset)))
            best = nearest;
    }
    return best;
}

Rect unitedFrames(const std::vector<PlacedItem> &items)
{
    if (items.empty())
        return {};
    // Starting from a real frame matters: an empty rectangle would draw the origin into the union.
    Rect u = items.front().frame();
    for (const PlacedItem &item : items) {
        const Rect f = item.frame();
        const double left = std::min(u.minX(), f.minX());
        const double top = std::min(u.minY(), f.minY());
        u = {left, top, std::max(u.maxX(), f.maxX()) - left, std::max(u.maxY(), f.maxY()) - top};
    }
    return u;
}

bool showsMargins(Size sheet, const Rect &p)
{
    // The printable area must stay at least this far inside all four sheet edges, so one that
    // fills the whole sheet shows no margins.
    constexpr double inset = 0.1;
    return p.width > 0 && p.minX() >= inset && p.minY() >= inset && p.maxX() <= sheet.width - inset
        && p.maxY() <= sheet.height - inset;
}

// Each corner gets two marks pointing away from the item, from 1.5 to 5.5 mm outside it, scaled by
// s. Every item adds the same eight segments in the same order, which lets canInterpolate match
// the paths of two layouts with equally many items.
QPainterPath cropMarksPath(const std::vector<PlacedItem> &items, double s)
{
    QPainterPath path;
    const auto segment = [&path, s](double x0, double y0, double x1, double y1) {
        path.moveTo(x0 * s, y0 * s);
        path.lineTo(x1 * s, y1 * s);
    };
    const double g = kMarkGap;
    const double e = kMarkEnd;
    for (const PlacedItem &item : items) {
        const Rect f = item.frame();
        const double l = f.minX(), r = f.maxX(), t = f.minY(), b = f.maxY();
        segment(l - g, t, l - e, t);
        segment(l, t - g, l, t - e);
        segment(l - g, b, l - e, b);
        segment(l, b + g, l, b + e);
        segment(r + g, t, r + e, t);
        segment(r, t - g, r, t - e);
        segment(r + g, b, r + e, b);
        segment(r, b + g, r, b + e);
    }
    return path;
}

QImage hatchTile(const QColor &colour, double devicePixelRatio)
{
    // One period square; the lines through its corners are drawn whole so that
    // their antialiased edges meet those of the next tile.
    const int side = std::max(1, int(std::lround(kHatchStep * devicePixelRatio)));
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    // The ratio is taken back from the rounded side, so the tile stays exactly 5 units wide. At
    // 1.25 the side is 6 pixels, not 6.25, and the ratio becomes 1.2.
    tile.setDevicePixelRatio(side / kHatchStep);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Each line satisfies x + y = k: 0 touches the top left corner, 5 is the diagonal between the
    // other two, and 10 touches the bottom right.
    for (double k : {0.0, kHatchStep, 2 * kHatchStep})
        painter.drawLine(QPointF(k - 2 * kHatchStep, 2 * kHatchStep), QPointF(k + 2 * kHatchStep, -2 * kHatchStep));
    return tile;
}

} // namespace cartolo::canvas
