#pragma once

#include "document/PlacedItem.h"
#include "views/canvas/CanvasAnimator.h"
#include "views/canvas/CanvasGeometry.h"

#include <QGraphicsView>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <array>
#include <optional>
#include <variant>

class QGraphicsPathItem;
class QGraphicsRectItem;
class QMenu;
class QMimeData;

namespace cartolo {

class LayoutModel;

namespace canvas {
class ItemChrome;
class ItemImage;
class HudItem;
class PaperItem;
} // namespace canvas

// The editing surface: the model's current sheet as white paper, centred and
// scaled to fit, with its items, margins, crop marks, selection and the
// overlays of pointer work. It owns nothing of the document: it redraws from
// the model after every change and edits only through the model's operations.
// A pointer drag shows temporary copies of the items and reaches the model
// once, as one undo step, on release.
//
// The scene is in view points and never scrolls: scene (0, 0) is the
// viewport's top-left corner.
class SheetCanvasView : public QGraphicsView {
    Q_OBJECT

public:
    explicit SheetCanvasView(LayoutModel &model, QWidget *parent = nullptr);
    ~SheetCanvasView() override;

    LayoutModel &model() const { return m_model; }

    // The sheet-to-view mapping for the present size.
    canvas::ViewTransform viewTransform() const;
    QPointF toView(Point p) const { return viewTransform().toView(p); }
    QRectF toView(const Rect &r) const { return viewTransform().toView(r); }
    Point toSheet(QPointF v) const { return viewTransform().toSheet(v); }

    // The context menu for the view point `v`, as a right-click there opens it:
    // over an unselected item, that item becomes the selection first. The caller owns the menu.
    QMenu *contextMenuAt(QPointF v, QWidget *parent = nullptr);

public Q_SLOTS:
    // Imports the clipboard's files or image; beeps, shows a notice and answers false when nothing could be imported.
    bool paste();
    // Rebuilds the display from the model and the pointer state.
    void sync(bool animated);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct MoveDrag {
        Point start;
        QHash<QUuid, Point> originals; // centres at the press
    };
    // What a move or resize drag reads of the model at every pointer event,
    // read once: made again when the model changes during the drag.
    struct DragCache {
        std::vector<PlacedItem> moving; // at the press, in stacking order
        canvas::SortedTargets x;
        canvas::SortedTargets y;
        bool hasTargets = false;
    };
    struct ResizeDrag {
        QUuid id;
        Point anchor;  // the fixed corner
        Point vector;  // from the anchor to the grabbed corner
        double startWidth = 0;
    };
    struct MarqueeDrag {
        Point start;
        Point current;
        QSet<QUuid> base;
    };
    // Moves the picture inside its frame: the crop follows the pointer.
    struct PanDrag {
        QUuid id;
        Point start;
    };
    using DragState = std::variant<std::monostate, MoveDrag, ResizeDrag, MarqueeDrag, PanDrag>;

    struct Colors {
        QColor underPage;
        QColor red;
        QColor pink;
        QColor accent;
    };

    struct ItemLayers {
        canvas::ItemImage *image = nullptr;
        canvas::ItemChrome *chrome = nullptr;
        canvas::ItemGeometry shown;
    };

    void setUpLayers();
    Colors colors() const;
    bool isIdle() const { return std::holds_alternative<std::monostate>(m_drag); }
    void scheduleSync();
    std::vector<PlacedItem> displayedItems() const;
    void syncMargins(const canvas::ViewTransform &t, const QRectF &sheet, const Colors &c);
    void syncCropMarks(const std::vector<PlacedItem> &items, const canvas::ViewTransform &t);
    void syncItems(const std::vector<PlacedItem> &items, const canvas::ViewTransform &t, const Colors &c);
    void syncOverlays(const canvas::ViewTransform &t, const QRectF &sheet, const Colors &c);
    // The part of sync that a move or resize drag changes: the dragged items, guides, HUD.
    void syncDragged();
    DragCache &dragCache(const QSet<QUuid> &dragged, bool targets);
    void setLive(bool live);

    // Pointer work.
    const PlacedItem *itemAt(Point p) const; // committed items only, topmost first
    void dragTo(Point p, bool snapping);
    void resizeTo(const ResizeDrag &drag, Point p, bool snapping);
    void moveTo(const MoveDrag &drag, Point p, bool snapping);
    void panTo(const PanDrag &drag, Point p);
    void updateCursor(QPointF v);

    // Drops and paste.
    static bool canImport(const QMimeData *data);

    LayoutModel &m_model;
    DragState m_drag;
    QHash<QUuid, PlacedItem> m_transient;
    std::optional<DragCache> m_dragCache;
    std::optional<double> m_guideX;
    std::optional<double> m_guideY;
    std::optional<QString> m_hud;
    // After a double-click on it, drags move this item's picture in its frame.
    std::optional<QUuid> m_panItem;
    bool m_isDropTarget = false;
    QPointF m_pointer; // the last pointer position, view points
    bool m_syncQueued = false;
    bool m_live = false; // geometry changes at every frame (drag or animation)

    QGraphicsScene *m_scene = nullptr;
    canvas::PaperItem *m_paper = nullptr;
    QGraphicsRectItem *m_sheetClip = nullptr;
    QGraphicsPathItem *m_cropMarks = nullptr;        // of the items at rest
    QGraphicsPathItem *m_draggedCropMarks = nullptr; // of the items under the pointer
    QSet<QUuid> m_cropMarksLeftOut;                  // the dragged items, whose marks are not in m_cropMarks
    double m_cropMarksScale = 0;
    QGraphicsRectItem *m_imageContainer = nullptr;
    QGraphicsPathItem *m_marginFill = nullptr;
    QGraphicsPathItem *m_hatch = nullptr;
    QGraphicsPathItem *m_printableBorder = nullptr;
    QGraphicsRectItem *m_chromeContainer = nullptr;
    std::array<QGraphicsPathItem *, 2> m_guides{}; // vertical, horizontal
    QGraphicsPathItem *m_marquee = nullptr;
    QGraphicsPathItem *m_drop = nullptr;
    canvas::HudItem *m_hudBox = nullptr;
    QHash<QUuid, ItemLayers> m_itemLayers;
    std::array<QGraphicsItem *, 3> m_cachedLayers{}; // drawn once and copied while they stay put

    // What is on screen, so that an animation can start from it.
    QRectF m_shownSheet;
    QPainterPath m_shownCropMarks;
    QPainterPath m_shownDraggedCropMarks;
    QPainterPath m_shownRing;
    QPainterPath m_shownBorder;
    QRgb m_hatchColour = 0;
    double m_hatchRatio = 0; // device pixels per view point of the hatch's tile

    canvas::CanvasAnimator m_animator; // after the items it animates: stops first
};

} // namespace cartolo
