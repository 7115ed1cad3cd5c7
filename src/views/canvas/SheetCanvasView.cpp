// Construction, display sync and the layers of the canvas.
#include "SheetCanvasView.h"

#include "CanvasItems.h"
#include "document/Units.h"
#include "model/LayoutModel.h"
#include "sources/PreviewCache.h"
#include "views/canvas/CanvasAccessible.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPen>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

namespace cartolo {

using namespace canvas;

namespace {

// In view points. Guides run this far past both edges of the sheet, so they stay visible against
// the backdrop.
constexpr double kGuideOverhang = 12;
// In view points, from the sheet's edge to the middle of the highlight's stroke. With its pen of
// 3, the stroke covers 2.5 to 5.5 outside the sheet.
constexpr double kDropOutset = 4;

// Flat caps end a line or dash exactly at its coordinates, and miter joins keep the corners of
// rectangles square.
QPen strokePen(const QColor &color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The sheet's cached layers are pixmaps of its size on screen. Once they
// outgrow Qt's pixmap cache (10 MB by default: two layers of an A4 sheet on a
// doubled-scale screen), every repaint renders them all again, which made a
// drag cost four times as much. The limit only grows.
void makeRoomForLayers(QSizeF sheetOnScreen, double devicePixelRatio, int layers)
{
    // For a 595 x 842 sheet at ratio 2 with 3 layers: 643 * 890 * 4 is 2,289,080 pixels, at 4
    // bytes each and three times over 26,825 KB, plus 10,240 gives a limit of 37,065 KB.
    constexpr double kSlack = 48; // view points: the paper's shadow, and room for a little zoom
    const double pixels = (sheetOnScreen.width() + kSlack) * (sheetOnScreen.height() + kSlack) * devicePixelRatio
                        * devicePixelRatio;
    // The minimum is taken while the value is still a double, so a huge sheet cannot overflow the
    // int. It caps the layers' share at 1 GB.
    const int kilobytes = int(std::min(pixels * layers * 4 / 1024, 1024.0 * 1024)) + 10 * 1024; // Qt's own share
    if (kilobytes > QPixmapCache::cacheLimit())
        QPixmapCache::setCacheLimit(kilobytes);
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// Without a parent the item is in no scene yet, and the caller must add it. The z value orders it
// among its siblings only, so numbers may repeat under different parents.
template <typename Item>
Item *makeLayer(QGraphicsItem *parent, const char *role, double z)
{
    auto *item = new Item();
    if (parent)
        item->setParentItem(parent);
    item->setData(kRoleKey, QString::fromLatin1(role));
    item->setZValue(z);
    return item;
}

// Where an item's layers go at scale `s`.
ItemGeometry geometryOf(const PlacedItem &item, double s)
{
    // The position is relative to the sheet's corner, because the containers that hold the layers
    // sit there. The size is that before turning. At scale 1.5 a centre of (100, 50) becomes (150,
    // 75), and a rotation of 1 becomes 90 degrees.
    return {QPointF(s * item.center.x, s * item.center.y), s * item.width, s * item.unrotatedHeight(),
            90.0 * item.rotation};
}

// Makes the function that puts one geometry on both layers, so that picture and outline cannot
// drift apart during an animation. It holds plain pointers and must not be called once either item
// is deleted.
auto placer(ItemImage *image, ItemChrome *chrome)
{
    return [image, chrome](const ItemGeometry &g) {
        for (QGraphicsItem *part : {static_cast<QGraphicsItem *>(image), static_cast<QGraphicsItem *>(chrome)}) {
            // The position is the item's centre, since rotation turns an item about its own origin
            // unless told otherwise.
            part->setPos(g.center);
            part->setRotation(g.angle);
        }
        image->setSize(QSizeF(g.width, g.height));
        chrome->setSize(QSizeF(g.width, g.height));
    };
}

} // namespace

// The order matters: the layers must exist before anything can call sync, and the first sync comes
// last, when the scene, the layers and the connections are in place.
SheetCanvasView::SheetCanvasView(LayoutModel &model, QWidget *parent)
    : QGraphicsView(parent), m_model(model), m_scene(new QGraphicsScene(this))
{
    canvas::installCanvasAccessibility();
    setAccessibleName(tr("Sheet"));
    setAccessibleDescription(tr("The current sheet and its items. Arrow keys move the selection, "
                                "Page Up and Page Down change the sheet."));
    setFrameShape(QFrame::NoFrame);
    // Scroll bars, alignment and anchors together keep scene and viewport coordinates equal. A
    // visible bar would shrink the viewport, and an anchor would let Qt shift the scene on a
    // resize.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Exact regions while they are simple, their bounding rectangle once a drag makes them ragged.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Without tracking, move events would arrive only while a button is held.
    viewport()->setMouseTracking(true);
    // Items move at every pointer event; an index would be rebuilt each time.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);
    setUpLayers();

    // The end of an animation does not end live mode when a pointer drag is under way by then.
    m_animator.finished = [this] { setLive(!isIdle()); };

    for (auto signal : {&LayoutModel::sheetsChanged, &LayoutModel::currentSheetIndexChanged,
                        &LayoutModel::selectionChanged, &LayoutModel::settingsChanged, &LayoutModel::setupChanged,
                        &LayoutModel::cropMarksChanged})
    {
        connect(&m_model, signal, this, &SheetCanvasView::scheduleSync);
        // Dropped at once, not in the queued sync, so that a pointer event arriving between the
        // two cannot use what was read before the change.
        connect(&m_model, signal, this, [this] { m_dragCache.reset(); });
    }
    // Several items can share one source, so the loop goes on after the first match.
    connect(&PreviewCache::shared(), &PreviewCache::previewReady, this, [this](const ItemSource *source) {
        for (const ItemLayers &layers : std::as_const(m_itemLayers)) {
            if (layers.image->source() == source)
                layers.image->previewArrived();
        }
    });
    sync(false);
}

// The graphics items are not deleted here. They belong to the scene, a child of this view, which
// Qt deletes after the members and so after the animator that moves them.
SheetCanvasView::~SheetCanvasView() = default;

void SheetCanvasView::setUpLayers()
{
    // Back to front. Inside the sheet: crop marks beneath the images, the
    // margin indication above them; outlines and handles are not clipped.
    m_paper = makeLayer<PaperItem>(nullptr, "paper", 0);
    m_sheetClip = makeLayer<QGraphicsRectItem>(nullptr, "sheetClip", 1);
    // The clip follows the item's rectangle, which sync keeps at the size of the sheet.
    m_sheetClip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    // A pen would also widen the rectangle's shape, and with it the clip, by half the pen's width.
    m_sheetClip->setPen(Qt::NoPen);
    m_cropMarks = makeLayer<QGraphicsPathItem>(m_sheetClip, "cropMarks", 0);
    m_cropMarks->setBrush(Qt::NoBrush);
    m_cropMarks->setPen(strokePen(Qt::black, 0.5));
    // Same depth and pen as the resting marks, so that a mark looks the same when its item changes
    // layers. It is left out of the cached layers because its path changes during a drag.
    m_draggedCropMarks = makeLayer<QGraphicsPathItem>(m_sheetClip, "draggedCropMarks", 0);
    m_draggedCropMarks->setBrush(Qt::NoBrush);
    m_draggedCropMarks->setPen(m_cropMarks->pen());
    m_imageContainer = makeLayer<QGraphicsRectItem>(m_sheetClip, "imageContainer", 1);
    // The container only groups the pictures. Without this flag the rectangle item would paint its
    // default outline around the sheet.
    m_imageContainer->setFlag(QGraphicsItem::ItemHasNoContents);
    m_marginFill = makeLayer<QGraphicsPathItem>(m_sheetClip, "marginFill", 2);
    m_marginFill->setPen(Qt::NoPen);
    m_hatch = makeLayer<QGraphicsPathItem>(m_sheetClip, "hatch", 3);
    m_hatch->setPen(Qt::NoPen);
    m_printableBorder = makeLayer<QGraphicsPathItem>(m_sheetClip, "printableBorder", 4);
    m_printableBorder->setBrush(Qt::NoBrush);
    m_chromeContainer = makeLayer<QGraphicsRectItem>(nullptr, "chromeContainer", 2);
    m_chromeContainer->setFlag(QGraphicsItem::ItemHasNoContents);
    // One item per guide: a single path holding both would span the sheet, and
    // every drag event would then repaint all of it.
    for (QGraphicsPathItem *&guide : m_guides) {
        // The loop variable is a reference into the array, so comparing addresses tells the first
        // guide, the vertical line, from the second.
        guide = makeLayer<QGraphicsPathItem>(nullptr, &guide == &m_guides[0] ? "guideX" : "guideY", 3);
        guide->setBrush(Qt::NoBrush);
    }
    m_marquee = makeLayer<QGraphicsPathItem>(nullptr, "marquee", 4);
    m_marquee->setVisible(false);
    m_drop = makeLayer<QGraphicsPathItem>(nullptr, "drop", 5);
    m_drop->setBrush(Qt::NoBrush);
    m_drop->setVisible(false);
    m_hudBox = makeLayer<HudItem>(nullptr, "hud", 6);
    m_hudBox->setVisible(false);
    // What stays put during pointer work and is costly to draw is drawn once
    // and copied afterwards, as a compositor would: paper and shadow, the
    // resting crop marks, the dashed border. The margin's tint and hatch are
    // plain fills, cheaper to draw again than to keep as sheet-sized pixmaps.
    m_cachedLayers = {m_paper, m_cropMarks, m_printableBorder};
    for (QGraphicsItem *item : m_cachedLayers)
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Only items without a parent are added; the children enter the scene with theirs. The casts
    // give the list one common type.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_paper), static_cast<QGraphicsItem *>(m_sheetClip),
                                static_cast<QGraphicsItem *>(m_chromeContainer), static_cast<QGraphicsItem *>(m_guides[0]),
                                static_cast<QGraphicsItem *>(m_guides[1]),
                                static_cast<QGraphicsItem *>(m_marquee), static_cast<QGraphicsItem *>(m_drop),
                                static_cast<QGraphicsItem *>(m_hudBox)})
        m_scene->addItem(item);
}

SheetCanvasView::Colors SheetCanvasView::colors() const
{
    const QPalette &p = palette();
    // Judged from the palette at each call, so a switch of appearance needs no stored state.
    // Lightness runs from 0 to 255, and below the middle counts as dark.
    const bool dark = p.color(QPalette::Window).lightness() < 128;
    // The platform's red and pink, in their light and dark variants.
    return {p.color(QPalette::Dark), dark ? QColor(255, 69, 58) : QColor(255, 59, 48),
            dark ? QColor(255, 55, 95) : QColor(255, 45, 85), p.color(QPalette::Highlight)};
}

canvas::ViewTransform SheetCanvasView::viewTransform() const
{
    // Computed anew at each call from the viewport and the sheet, so it cannot lag behind a resize
    // or a change of sheet.
    return ViewTransform::fit(QSizeF(viewport()->size()), m_model.sheetSize());
}

void SheetCanvasView::scheduleSync()
{
    // Several signals of one change make one redraw, after the change is complete.
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a change signalled during the sync queues another
            // one instead of being lost.
            m_syncQueued = false;
            // Idleness is asked when the call runs, not when it was queued. During a drag the
            // display jumps to its new state, as an animation would trail behind the pointer.
            sync(isIdle());
        },
        Qt::QueuedConnection);
}

std::vector<PlacedItem> SheetCanvasView::displayedItems() const
{
    // A copy in the model's order. An item under the pointer is replaced in its place, so it keeps
    // its depth; a temporary copy whose id the model no longer has is left out.
    std::vector<PlacedItem> items = m_model.items();
    if (!m_transient.isEmpty()) {
        for (PlacedItem &item : items) {
            const auto it = m_transient.constFind(item.id);
            if (it != m_transient.cend())
                item = *it;
        }
    }
    return items;
}

void SheetCanvasView::setLive(bool live)
{
    if (live == m_live)
        return;
    // Every ItemImage was given the address of this flag, so the new value reaches them without a
    // call.
    m_live = live;
    if (!live) {
        // Pictures stretched while sizes changed get their proper reduction now.
        for (const ItemLayers &layers : std::as_const(m_itemLayers)) {
            if (layers.image->needsRescale())
                layers.image->update();
        }
    }
}

// Works in one pass between the animator's begin and commit. Each set names the value on screen,
// its target and a function that applies a value to the items. Steps that bypass the animator,
// such as colours and visibility, take effect at once.
void SheetCanvasView::sync(bool animated)
{
    const QRectF bounds(QPointF(0, 0), QSizeF(viewport()->size()));
    if (sceneRect() != bounds) {
        // Both rectangles are fixed. A scene without one grows with its items, and the view's own
        // is what the test above reads.
        m_scene->setSceneRect(bounds);
        setSceneRect(bounds);
    }

    const Colors c = colors();
    const ViewTransform t = viewTransform();
    const Size sheet = m_model.sheetSize();
    // Setting the backdrop repaints the whole view, so only when it changes.
    if (backgroundBrush().color() != c.underPage || backgroundBrush().style() != Qt::SolidPattern)
        setBackgroundBrush(c.underPage);

    m_animator.begin(animated);
    const QRectF r = t.toView(Rect{0, 0, sheet.width, sheet.height});
    // One rectangle drives paper, clip and containers, so they keep together at each step of an
    // animation.
    m_animator.set(m_shownSheet, r, [this](const QRectF &frame) {
        m_paper->setPos(frame.topLeft());
        m_paper->setSize(frame.size());
        for (QGraphicsRectItem *item : {m_sheetClip, m_chromeContainer}) {
            item->setPos(frame.topLeft());
            item->setRect(QRectF(QPointF(0, 0), frame.size()));
        }
        // Only the size is set: this container is a child of the sheet's clip and moves with it.
        // The chrome container has no parent and needs the position too, after which both share
        // the same origin.
        m_imageContainer->setRect(QRectF(QPointF(0, 0), frame.size()));
    });

    const std::vector<PlacedItem> items = displayedItems();
    syncMargins(t, r, c);
    syncCropMarks(items, t);
    syncItems(items, t, c);
    syncOverlays(t, r, c);
    m_animator.commit();
    // Asked after commit, so that an animation begun by this pass counts. The animator's finished
    // callback ends live mode later.
    setLive(!isIdle() || m_animator.isRunning());
}

// The short path for pointer events: it reads the temporary items and leaves paper, margins,
// resting items and borders alone. Whatever it cannot handle goes to a full sync.
void SheetCanvasView::syncDragged()
{
    // An animation still running would stop halfway for the items not dragged.
    if (m_animator.isRunning()) {
        sync(false);
        return;
    }
    const ViewTransform t = viewTransform();
    m_animator.begin(false);
    for (const PlacedItem &item : std::as_const(m_transient)) {
        const auto it = m_itemLayers.find(item.id);
        if (it == m_itemLayers.end()) {
            sync(false); // not shown yet
            // The full sync has done its own begin and commit, so this pass must not go on to a
            // second commit.
            return;
        }
        // Set at each event because a drag may change the crop as well as the place.
        const Rect part = item.shownPart();
        it->image->setPart(QRectF(part.x, part.y, part.width, part.height));
        m_animator.set(it->shown, geometryOf(item, t.scale), placer(it->image, it->chrome));
    }
    if (m_model.cropMarks()) {
        // The resting marks hold only for the set of dragged items and the scale they were built
        // with. On the first event of a drag of item A the stored set is empty, not {A}, so both
        // paths are rebuilt. Later events find {A} and rebuild only A's marks.
        if (m_cropMarksLeftOut != QSet<QUuid>(m_transient.keyBegin(), m_transient.keyEnd())
            || m_cropMarksScale != t.scale) {
            syncCropMarks(displayedItems(), t);
        } else {
            const std::vector<PlacedItem> dragged(m_transient.cbegin(), m_transient.cend());
            m_animator.set(m_shownDraggedCropMarks, cropMarksPath(dragged, t.scale),
                           [this](const QPainterPath &path) { m_draggedCropMarks->setPath(path); });
        }
    }
    const Size sheet = m_model.sheetSize();
    syncOverlays(t, t.toView(Rect{0, 0, sheet.width, sheet.height}), colors());
    m_animator.commit();
    setLive(true);
}

void SheetCanvasView::syncMargins(const ViewTransform &t, const QRectF &sheetRect, const Colors &c)
{
    const Rect p = m_model.setup().printableRect;
    // Comes before the test for visible margins, because the paper and the crop marks are cached
    // even when no margins show.
    makeRoomForLayers(sheetRect.size(), devicePixelRatioF(), int(m_cachedLayers.size()));
    const bool visible = showsMargins(m_model.sheetSize(), p);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_marginFill), static_cast<QGraphicsItem *>(m_hatch),
                                static_cast<QGraphicsItem *>(m_printableBorder)})
        item->setVisible(visible);
    if (!visible)
        return;

    m_marginFill->setBrush(withAlpha(c.red, 0.08));
    const QColor hatchColour = withAlpha(c.red, 0.35);
    const double ratio = devicePixelRatioF();
    // The stored ratio starts at 0, which no screen has, so the first pass with visible margins
    // makes a tile.
    if (hatchColour.rgba() != m_hatchColour || ratio != m_hatchRatio) { // a new texture repaints the cache
        m_hatchColour = hatchColour.rgba();
        m_hatchRatio = ratio;
        m_hatch->setBrush(QBrush(hatchTile(hatchColour, ratio)));
    }
    QPen border = strokePen(withAlpha(c.red, 0.55), 1);
    // Dash lengths count in pen widths. With a pen of 1 that is 4 view points drawn and 3 left
    // open.
    border.setDashPattern({4, 3});
    m_printableBorder->setPen(border);

    const double s = t.scale;
    // Relative to the sheet's corner, like everything inside the clip, so the sheet's position in
    // the view is not added.
    const QRectF printable(p.x * s, p.y * s, p.width * s, p.height * s);
    QPainterPath ring;
    // Leaves the inner rectangle open. With a 100 x 100 sheet and a printable area from 10 to 90,
    // the point (5, 5) lies in one rectangle and is filled, while (50, 50) lies in both and is
    // not.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(QRectF(QPointF(0, 0), sheetRect.size()));
    ring.addRect(printable);
    // Tint and hatch share one path and one shown value, so they cover the same ring throughout an
    // animation.
    m_animator.set(m_shownRing, ring, [this](const QPainterPath &path) {
        m_marginFill->setPath(path);
        m_hatch->setPath(path);
    });
    QPainterPath outline;
    outline.addRect(printable);
    m_animator.set(m_shownBorder, outline, [this](const QPainterPath &path) { m_printableBorder->setPath(path); });
}

void SheetCanvasView::syncCropMarks(const std::vector<PlacedItem> &items, const ViewTransform &t)
{
    const bool shown = m_model.cropMarks();
    m_cropMarks->setVisible(shown);
    m_draggedCropMarks->setVisible(shown);
    if (!shown)
        return;
    // The dragged items' marks have a layer of their own, so that a pointer
    // event rebuilds and repaints only theirs, not the whole sheet's.
    std::vector<PlacedItem> resting;
    std::vector<PlacedItem> dragged;
    for (const PlacedItem &item : items)
        (m_transient.contains(item.id) ? dragged : resting).push_back(item);
    // Records what the resting path was built from. syncDragged compares both values to decide
    // whether that path can stay, so they must change together with it.
    m_cropMarksLeftOut = QSet<QUuid>(m_transient.keyBegin(), m_transient.keyEnd());
    m_cropMarksScale = t.scale;
    m_animator.set(m_shownCropMarks, cropMarksPath(resting, t.scale),
                   [this](const QPainterPath &path) { m_cropMarks->setPath(path); });
    // Set even when nothing is dragged: the list is then empty, and the marks of the last drag do
    // not linger beside the resting ones.
    m_animator.set(m_shownDraggedCropMarks, cropMarksPath(dragged, t.scale),
                   [this](const QPainterPath &path) { m_draggedCropMarks->setPath(path); });
}

void SheetCanvasView::syncItems(const std::vector<PlacedItem> &items, const ViewTransform &t, const Colors &c)
{
    const QColor unselected = QColor::fromRgbF(0, 0, 0, 0.18f);
    const std::optional<PlacedItem> single = m_model.singleSelection();
    const QSet<QUuid> &selection = m_model.selection();
    const double s = t.scale;

    // Collects the ids met in this pass. Layers whose id is missing from it at the end belong to
    // items that are gone.
    QSet<QUuid> shown;
    shown.reserve(qsizetype(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        const PlacedItem &item = items[i];
        shown.insert(item.id);
        const ItemGeometry geometry = geometryOf(item, s);
        auto it = m_itemLayers.find(item.id);
        // Items are matched by id, so an item keeps its layers, and can move smoothly, when its
        // place in the list changes.
        const bool isNew = it == m_itemLayers.end();
        if (isNew) {
            ItemLayers layers;
            layers.image = new ItemImage(item.source, &m_live);
            layers.image->setData(kIdKey, item.id.toString());
            layers.chrome = new ItemChrome();
            layers.chrome->setData(kIdKey, item.id.toString());
            it = m_itemLayers.insert(item.id, layers);
        }
        ItemLayers &layers = *it;
        const Rect part = item.shownPart();
        // The crop changes at once; only position, size and angle go through the animator.
        layers.image->setPart(QRectF(part.x, part.y, part.width, part.height));
        const auto apply = placer(layers.image, layers.chrome);
        if (isNew) {
            // A group that appears takes its place at once; only later changes move it.
            layers.shown = geometry;
            apply(geometry);
        } else {
            m_animator.set(layers.shown, geometry, apply);
        }
        // The index in the list is the depth, in both containers alike, so outlines overlap in the
        // same order as their pictures.
        layers.image->setZValue(double(i));
        layers.chrome->setZValue(double(i));
        const bool selected = selection.contains(item.id);
        layers.chrome->setBorder(selected ? 2 : 1, selected ? c.accent : unselected);
        // Handles appear only when exactly one item is selected; a group gets the thicker borders
        // alone.
        layers.chrome->setHandles(single && single->id == item.id, c.accent);
        // A new pair joins the scene last, when its place, depth and border are set, so it asks
        // for no repaint at a default position.
        if (isNew) {
            layers.image->setParentItem(m_imageContainer);
            layers.chrome->setParentItem(m_chromeContainer);
        }
    }

    // Erasing yields the next entry, so the iterator is advanced by hand only for entries that
    // stay.
    for (auto it = m_itemLayers.begin(); it != m_itemLayers.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        // The hash holds plain pointers, so erasing the entry would leave both items in the scene.
        // Deleting an item also takes it out of its parent and the scene.
        delete it->image;
        delete it->chrome;
        it = m_itemLayers.erase(it);
    }
}

void SheetCanvasView::syncOverlays(const ViewTransform &t, const QRectF &r, const Colors &c)
{
    // A guide that is not set leaves its path empty, which draws nothing and clears the line of
    // the event before.
    QPainterPath vertical;
    if (m_guideX) {
        const double x = std::round(t.toView(Point{*m_guideX, 0}).x()) + 0.5;
        vertical.moveTo(x, r.top() - kGuideOverhang);
        vertical.lineTo(x, r.bottom() + kGuideOverhang);
    }
    QPainterPath horizontal;
    if (m_guideY) {
        const double y = std::round(t.toView(Point{0, *m_guideY}).y()) + 0.5;
        horizontal.moveTo(r.left() - kGuideOverhang, y);
        horizontal.lineTo(r.right() + kGuideOverhang, y);
    }
    for (QGraphicsPathItem *guide : m_guides)
        guide->setPen(strokePen(c.pink, 1));
    m_guides[0]->setPath(vertical);
    m_guides[1]->setPath(horizontal);

    if (const auto *marquee = std::get_if<MarqueeDrag>(&m_drag)) {
        // The pointer may go any way from the start, but a rectangle needs its top-left corner.
        // From (80, 60) to (30, 90) gives the corner (30, 60) and a size of 50 x 30.
        const Rect m{std::min(marquee->start.x, marquee->current.x), std::min(marquee->start.y, marquee->current.y),
                     std::abs(marquee->start.x - marquee->current.x), std::abs(marquee->start.y - marquee->current.y)};
        QPainterPath band;
        // Drawn in by half the pen's width, so that the stroke lies inside the marquee's area.
        band.addRect(t.toView(m).adjusted(0.5, 0.5, -0.5, -0.5));
        m_marquee->setPath(band);
        m_marquee->setBrush(withAlpha(c.accent, 0.12));
        m_marquee->setPen(strokePen(c.accent, 1));
        m_marquee->setVisible(true);
    } else {
        m_marquee->setVisible(false);
    }

    m_drop->setVisible(m_isDropTarget);
    if (m_isDropTarget) {
        QPainterPath highlight;
        highlight.addRect(r.adjusted(-kDropOutset, -kDropOutset, kDropOutset, kDropOutset));
        m_drop->setPath(highlight);
        m_drop->setPen(strokePen(c.accent, 3));
    }

    // This returns early, so other overlays have to be handled above it.
    if (!m_hud) {
        m_hudBox->setVisible(false);
        return;
    }
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    QGraphicsSimpleTextItem *text = m_hudBox->text();
    text->setFont(font);
    text->setText(*m_hud);
    const QFontMetricsF metrics(font);
    // Rounded up, so that a fraction of a view point cannot cut into the padding.
    const double tw = std::ceil(metrics.horizontalAdvance(*m_hud));
    const double th = std::ceil(metrics.height());
    const QSizeF bounds(viewport()->size());
    // Right of and below the pointer. The extra 14 and 8 are the padding of both sides together,
    // and must stay twice the 7 and 4 by which the text is moved in.
    QRectF box(m_pointer.x() + 14, m_pointer.y() + 18, tw + 14, th + 8);
    // Each axis flips by itself. In a view 400 wide with the pointer at 350, a box of 64 would
    // span 364 to 428, past 396, so it moves to 276 and ends 10 left of the pointer.
    if (box.right() > bounds.width() - 4)
        box.moveLeft(m_pointer.x() - box.width() - 10);
    if (box.bottom() > bounds.height() - 4)
        box.moveTop(m_pointer.y() - box.height() - 10);
    m_hudBox->setRect(box);
    text->setPos(box.topLeft() + QPointF(7, 4));
    m_hudBox->setVisible(true);
}

// ---- Events that only redraw ----

void SheetCanvasView::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // Colours and the HUD's font are read during a sync, so a full one picks up the new
        // values. It does not animate, as nothing in the document changed.
        sync(false);
        break;
    default: break;
    }
}

void SheetCanvasView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Not animated, so that the sheet keeps up with the window's edge while it is being resized.
    sync(false);
}

void SheetCanvasView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The viewport's size or the screen's pixel ratio may have changed since the last sync.
    sync(false);
    // Keys should reach the canvas at once unless another control already has the focus.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop once the showing is done, so a control that took the focus
        // meanwhile is respected. With this view as context, the call is dropped if the view is
        // gone by then.
        if (window() && !window()->focusWidget())
            setFocus(Qt::OtherFocusReason);
    });
}

} // namespace cartolo
