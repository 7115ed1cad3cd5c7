// Pointer work on the canvas: selecting, moving, resizing, the rubber band,
// snapping, the HUD and the cursor.
#include "SheetCanvasView.h"

#include "document/Units.h"
#include "model/LayoutModel.h"

#include <QMouseEvent>

#include <cmath>

namespace cartolo {

using namespace canvas;

namespace {

// A distance on screen, so users divide it by the view's scale before comparing it with sheet
// points: at scale 0.5 it reaches 14 sheet points.
constexpr double kSnapDistance = 7;             // view points, at every zoom
constexpr double kMinSide = 5 * kPointsPerMM;   // a resize stops at 5 mm on the shorter side

// A length in the user's unit, without the unit.
QString length(double points) { return Units::formatLength(points / kPointsPerMM); }

} // namespace

// Searches the list from its end, so where frames overlap the later item wins. The frame is
// half-open: a point on the edge shared by two abutting items belongs to the one to the right or
// below. The result points into the model's list, so copy what is needed from it before changing
// the model.
const PlacedItem *SheetCanvasView::itemAt(Point p) const
{
    const std::vector<PlacedItem> &items = m_model.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Rect f = it->frame();
        if (p.x >= f.minX() && p.x < f.maxX() && p.y >= f.minY() && p.y < f.maxY())
            return &*it;
    }
    return nullptr;
}

// Picks the drag that the following moves will carry out. The order of the tests matters: a handle
// of the single selected item comes first, then the item under the pointer, then bare canvas,
// which starts a rubber band.
void SheetCanvasView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore(); // a right press opens the context menu
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF v = event->position();
    m_pointer = v;
    const Point p = toSheet(v);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // Nothing from an earlier drag may leak into this one: the cache holds copies of the items and
    // snap targets that suit one set of dragged items.
    m_transient.clear();
    m_dragCache.reset();

    if (const std::optional<PlacedItem> single = m_model.singleSelection()) {
        const Rect f = single->frame();
        // Tested before itemAt because a handle reaches 7.5 view points beyond its frame, where
        // the pointer may be over another item or none.
        if (const std::optional<Corner> corner = handleAt(v, toView(f))) {
            const Point anchor = oppositeCorner(f, *corner);
            const Point grabbed = cornerOf(f, *corner);
            // The vector runs from the fixed corner to the grabbed one and keeps its signs. For a
            // 100 by 50 frame at (10, 20) grabbed at its top left, the anchor is (110, 70) and the
            // vector (-100, -50).
            m_drag = ResizeDrag{single->id, anchor, {grabbed.x - anchor.x, grabbed.y - anchor.y}, single->width};
            return;
        }
    }

    const PlacedItem *hit = itemAt(p);
    if (!hit) {
        m_panItem.reset();
        // With Shift the band adds to what is selected; without it the base is empty, so a plain
        // press on bare canvas deselects.
        const QSet<QUuid> base = shift ? m_model.selection() : QSet<QUuid>();
        if (m_model.selection() != base)
            m_model.setSelection(base);
        m_drag = MarqueeDrag{p, p, base};
        return;
    }

    const QUuid id = hit->id;
    if (m_panItem && *m_panItem != id)
        m_panItem.reset(); // a click elsewhere ends panning
    if (!shift && (m_panItem == id || event->modifiers().testFlag(Qt::AltModifier))) {
        if (m_model.selection() != QSet<QUuid>{id})
            m_model.setSelection({id});
        m_drag = PanDrag{id, p};
        viewport()->setCursor(Qt::SizeAllCursor);
        return;
    }
    // Shift toggles the item, and taking it out starts no drag. Without Shift, a press on an item
    // already selected leaves the selection alone, so that the whole group can be dragged by one
    // of its members.
    QSet<QUuid> selection = m_model.selection();
    if (shift) {
        if (selection.contains(id)) {
            selection.remove(id);
            m_model.setSelection(selection);
            return;
        }
        selection.insert(id);
        m_model.setSelection(selection);
    } else if (!selection.contains(id)) {
        m_model.setSelection({id});
    }

    // Read after the selection has been updated, so that the item just pressed is included. The
    // centres at the press are kept because every move is worked out from them.
    MoveDrag move{p, {}};
    for (const PlacedItem &item : m_model.selectedItems())
        move.originals.insert(item.id, item.center);
    m_drag = std::move(move);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void SheetCanvasView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second click is a press like the first; on an item it starts panning its picture.
    if (event->button() == Qt::LeftButton) {
        // Set before the press is handled, which then finds the item already marked and starts a
        // PanDrag instead of a MoveDrag.
        if (const PlacedItem *hit = itemAt(toSheet(event->position())))
            m_panItem = hit->id;
    }
    mousePressEvent(event);
}

void SheetCanvasView::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    if (isIdle() || !event->buttons().testFlag(Qt::LeftButton)) {
        updateCursor(m_pointer);
        return;
    }
    // Ctrl stands for the Command key: it turns snapping off.
    dragTo(toSheet(m_pointer), !event->modifiers().testFlag(Qt::ControlModifier));
}

// Each kind of drag is worked out from its state at the press and not from the previous event, so
// rounding and snapping do not add up. Moves, resizes and pans go to m_transient, and the model's
// items stay as they were until the release.
void SheetCanvasView::dragTo(Point p, bool snapping)
{
    m_guideX.reset();
    m_guideY.reset();
    if (auto *marquee = std::get_if<MarqueeDrag>(&m_drag)) {
        marquee->current = p;
        const Rect band{std::min(marquee->start.x, p.x), std::min(marquee->start.y, p.y),
                        std::abs(marquee->start.x - p.x), std::abs(marquee->start.y - p.y)};
        // Touching counts: a zero-size band on an item or an edge shared with it selects it.
        QSet<QUuid> selection = marquee->base;
        // Starts again from the base at each event, so an item the band has left drops out unless
        // it was selected beforehand.
        for (const PlacedItem &item : m_model.items()) {
            const Rect f = item.frame();
            if (f.minX() <= band.maxX() && band.minX() <= f.maxX() && f.minY() <= band.maxY()
                && band.minY() <= f.maxY())
                selection.insert(item.id);
        }
        if (selection != m_model.selection())
            m_model.setSelection(selection);
    } else if (const auto *resize = std::get_if<ResizeDrag>(&m_drag)) {
        resizeTo(*resize, p, snapping);
        syncDragged();
        return;
    } else if (const auto *move = std::get_if<MoveDrag>(&m_drag)) {
        moveTo(*move, p, snapping);
        syncDragged();
        return;
    } else if (const auto *pan = std::get_if<PanDrag>(&m_drag)) {
        panTo(*pan, p);
    }
    sync(false);
}

// Filled on the first event that needs it and kept for the rest of the drag. `dragged` counts only
// while a part is being filled, so it must name the same items throughout one drag. They are left
// out of the targets, or they would snap to their own old places.
SheetCanvasView::DragCache &SheetCanvasView::dragCache(const QSet<QUuid> &dragged, bool targets)
{
    if (!m_dragCache) {
        DragCache &cache = m_dragCache.emplace();
        for (const PlacedItem &item : m_model.items()) {
            if (dragged.contains(item.id))
                cache.moving.push_back(item);
        }
    }
    DragCache &cache = *m_dragCache;
    // Separate from the copies above, because a drag begun with snapping off needs no targets
    // until Ctrl is let go.
    if (targets && !cache.hasTargets) {
        const SnapTargets all = snapTargets(m_model.sheetSize(), m_model.setup().printableRect, m_model.gapMM(),
                                            m_model.items(), dragged);
        cache.x = SortedTargets(all.x);
        cache.y = SortedTargets(all.y);
        cache.hasTargets = true;
    }
    return cache;
}

// Scales the frame about the anchor by one factor t, which keeps its proportions. With the anchor
// at (0, 0), a vector of (100, 50) and the pointer at (120, 40), t is (12000 + 2000) / 12500 =
// 1.12, and the frame becomes 112 by 56.
void SheetCanvasView::resizeTo(const ResizeDrag &drag, Point p, bool snapping)
{
    const DragCache &cache = dragCache({drag.id}, snapping);
    const Point a = drag.anchor;
    const Point d = drag.vector;
    const double length2 = d.x * d.x + d.y * d.y;
    if (cache.moving.empty() || length2 <= 0)
        return; // removed meanwhile: release commits what is already shown

    // The pointer projected onto the diagonal, as a share of the diagonal at the press.
    double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2;
    if (snapping) {
        const double reach = kSnapDistance / viewTransform().scale;
        const double cornerX = a.x + t * d.x;
        const double cornerY = a.y + t * d.y;
        // An axis along which the vector is zero is skipped, since t is found by dividing by it.
        // One factor serves both axes, so only the nearer target can be met, x on a tie: a corner
        // at (112, 56) with a target at x = 110 gives t = 1.1 and lands on (110, 55).
        const auto sx = d.x != 0 ? cache.x.snap({&cornerX, 1}, reach) : std::nullopt;
        const auto sy = d.y != 0 ? cache.y.snap({&cornerY, 1}, reach) : std::nullopt;
        if (sx && (!sy || std::abs(sx->offset) <= std::abs(sy->offset))) {
            m_guideX = sx->target;
            t = (sx->target - a.x) / d.x;
        } else if (sy) {
            m_guideY = sy->target;
            t = (sy->target - a.y) / d.y;
        }
    }
    // Measured at the press, so the limit is a least t: for a shorter side of 50 points, about
    // 14.17 / 50 = 0.28. It also keeps t positive when the pointer passes the anchor, so the frame
    // cannot turn inside out.
    const double shorter = std::min(std::abs(d.x), std::abs(d.y));
    if (shorter > 0)
        t = std::max(t, kMinSide / shorter);
    // A guide marks the edge the corner lies on; the 5 mm stop may hold it elsewhere.
    if (m_guideX && std::abs(a.x + t * d.x - *m_guideX) > 1e-6)
        m_guideX.reset();
    if (m_guideY && std::abs(a.y + t * d.y - *m_guideY) > 1e-6)
        m_guideY.reset();

    const double fw = std::abs(d.x) * t;
    const double fh = std::abs(d.y) * t;
    // The anchor is the left edge when the vector points right and the right edge otherwise; the
    // same goes for top and bottom.
    const double left = d.x > 0 ? a.x : a.x - fw;
    const double top = d.y > 0 ? a.y : a.y - fh;
    PlacedItem resized = cache.moving.front();
    resized.center = {left + fw / 2, top + fh / 2};
    // Scaled from the starting width and not set to fw, because width is measured along the item's
    // own axis, and on a quarter-turned item that is the frame's height.
    resized.width = drag.startWidth * t;
    m_transient.insert(resized.id, resized);

    const double natural = resized.source ? resized.shownNaturalSize().width : 0;
    const double percent = natural > 0 ? resized.width / natural * 100 : 0;
    m_hud = tr("%1 \u00D7 %2 %3  \u00B7  %4%").arg(length(fw), length(fh), Units::symbol(), Units::format(percent));
}

// Moves the dragged items as one block: the frame around them all is snapped and the same delta
// goes to each, so their spacing holds.
void SheetCanvasView::moveTo(const MoveDrag &drag, Point p, bool snapping)
{
    const DragCache &cache = dragCache(QSet<QUuid>(drag.originals.keyBegin(), drag.originals.keyEnd()), snapping);
    std::vector<PlacedItem> moving = cache.moving;
    for (PlacedItem &item : moving)
        item.center = drag.originals.value(item.id);
    if (moving.empty())
        return;

    const Rect u = unitedFrames(moving);
    Point delta{p.x - drag.start.x, p.y - drag.start.y};
    if (snapping) {
        const double reach = kSnapDistance / viewTransform().scale;
        const Rect m{u.x + delta.x, u.y + delta.y, u.width, u.height};
        // Either edge or the middle may catch a target. Unlike in a resize, the axes are
        // independent and both can snap: a left edge at 98 near a target at 100 adds 2 to delta.x.
        const double xs[] = {m.minX(), m.midX(), m.maxX()};
        const double ys[] = {m.minY(), m.midY(), m.maxY()};
        if (const auto sx = cache.x.snap(xs, reach)) {
            m_guideX = sx->target;
            delta.x += sx->offset;
        }
        if (const auto sy = cache.y.snap(ys, reach)) {
            m_guideY = sy->target;
            delta.y += sy->offset;
        }
    }
    // Past the canvas edge an item would be lost from sight: some of it stays on the paper.
    const Point kept = LayoutModel::keepOnPaper(moving, delta, m_model.sheetSize());
    // An axis changed here no longer lies on its snap target, so its guide must go.
    if (kept.x != delta.x)
        m_guideX.reset();
    if (kept.y != delta.y)
        m_guideY.reset();
    delta = kept;
    for (PlacedItem &item : moving) {
        item.center = {item.center.x + delta.x, item.center.y + delta.y};
        m_transient.insert(item.id, item);
    }
    const Rect b = unitedFrames(moving);
    m_hud = tr("X %1  Y %2 %3").arg(length(b.minX()), length(b.minY()), Units::symbol());
}

void SheetCanvasView::panTo(const PanDrag &drag, Point p)
{
    const std::vector<PlacedItem> &items = m_model.items();
    const auto it = std::find_if(items.begin(), items.end(), [&](const PlacedItem &i) { return i.id == drag.id; });
    if (it == items.end())
        return;
    // The pointer's move in the item's own axes, before its quarter turns.
    const Point d{p.x - drag.start.x, p.y - drag.start.y};
    Point local = d;
    // The double remainder brings negative turns into 0 to 3, so -1 counts as 3. After one turn
    // the item's x axis points down the sheet, so a pointer move of (0, 10) becomes (10, 0).
    switch (((it->rotation % 4) + 4) % 4) {
    case 1: local = {d.y, -d.x}; break;
    case 2: local = {-d.x, -d.y}; break;
    case 3: local = {-d.y, d.x}; break;
    default: break;
    }
    // The picture follows the pointer, so the crop moves the other way.
    const Rect part = it->shownPart();
    // The size the whole picture would have at the scale shown, which turns the move into a share
    // of the picture. An item 100 points wide showing half the picture's width gives 200, so
    // dragging 20 points right shifts the crop by -0.1.
    const double fullWidth = it->width / part.width;
    const double fullHeight = it->unrotatedHeight() / part.height;
    PlacedItem panned = *it;
    panned.crop = it->pannedCrop({-local.x / fullWidth, -local.y / fullHeight});
    m_transient.insert(panned.id, panned);
    m_hud = tr("Crop X %1%  Y %2%").arg(Units::format(panned.crop->x * 100), Units::format(panned.crop->y * 100));
}

void SheetCanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pointer = event->position();
    // Taken out together with the drag's name and kind before m_drag is cleared, as they depend on
    // it. After a click without movement, or a rubber band, the result is empty and the model is
    // not touched.
    const QHash<QUuid, PlacedItem> moved = std::exchange(m_transient, {});
    const QString name = std::holds_alternative<ResizeDrag>(m_drag) ? tr("Resize") : tr("Move");
    const bool panned = std::holds_alternative<PanDrag>(m_drag);
    m_drag = std::monostate();
    m_dragCache.reset();
    m_guideX.reset();
    m_guideY.reset();
    m_hud.reset();
    if (panned) {
        // One step per drag, through the model's check of the crop.
        for (const PlacedItem &item : moved) {
            const auto it = std::find_if(m_model.items().begin(), m_model.items().end(),
                                         [&](const PlacedItem &i) { return i.id == item.id; });
            // A pan that ends where it began leaves the model alone.
            if (it != m_model.items().end() && it->shownPart() != item.shownPart())
                m_model.setCrop(item.id, item.shownPart());
        }
    } else if (!moved.isEmpty()) {
        // The whole drag becomes one step; items removed meanwhile stay removed.
        m_model.perform(name, [&moved](std::vector<PlacedItem> &items) {
            for (PlacedItem &item : items) {
                const auto it = moved.constFind(item.id);
                if (it != moved.cend())
                    item = *it;
            }
        });
    }
    sync(false);
    // Has to follow the clearing of m_drag, since updateCursor does nothing while a drag is on.
    updateCursor(m_pointer);
}

// Tests handles before items, as a press does, so the cursor announces what a press there would
// start.
void SheetCanvasView::updateCursor(QPointF v)
{
    if (!isIdle())
        return;
    if (const std::optional<PlacedItem> single = m_model.singleSelection()) {
        if (const std::optional<Corner> corner = handleAt(v, toView(single->frame()))) {
            const bool falling = *corner == Corner::topLeft || *corner == Corner::bottomRight;
            viewport()->setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
            return;
        }
    }
    const PlacedItem *hit = itemAt(toSheet(v));
    viewport()->setCursor(!hit ? Qt::ArrowCursor : m_panItem == hit->id ? Qt::SizeAllCursor : Qt::OpenHandCursor);
}

} // namespace cartolo
