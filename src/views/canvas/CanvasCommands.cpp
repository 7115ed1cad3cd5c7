// The canvas's keys, context menu, drops and paste: each one model operation.
#include "SheetCanvasView.h"

#include "model/LayoutModel.h"
#include "views/style/ThemeIcons.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

// The canvas's own icons join the window's ":/icons"; resources of a static
// library are registered only when asked for by name.
static void initCanvasResources() { Q_INIT_RESOURCE(canvas); }

namespace cartolo {

namespace {

// A theme icon, or the bundled one of the same name in the menu's text colour.
QIcon canvasIcon(const QString &name, const QColor &color)
{
    static const bool registered = (initCanvasResources(), true);
    Q_UNUSED(registered);
    return ThemeIcons::icon(name, color);
}

bool isTableKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

} // namespace

// ---- Keys ----

bool SheetCanvasView::event(QEvent *event)
{
    // The canvas's own keys win over window shortcuts on the same keys while it
    // has the focus; with Ctrl or Meta held, the window's shortcuts come first.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (isTableKey(key->key()) && (mods & ~(Qt::ShiftModifier | Qt::AltModifier)) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void SheetCanvasView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const double step = shift ? 10 * kPointsPerMM : alt ? 0.1 * kPointsPerMM : kPointsPerMM;
    switch (event->key()) {
    case Qt::Key_Left: m_model.nudgeSelection(-step, 0); return;
    case Qt::Key_Right: m_model.nudgeSelection(step, 0); return;
    case Qt::Key_Up: m_model.nudgeSelection(0, -step); return;
    case Qt::Key_Down: m_model.nudgeSelection(0, step); return;
    // The model ignores an index before the first or past the last sheet.
    case Qt::Key_PageUp: m_model.selectSheet(m_model.currentSheetIndex() - 1); return;
    case Qt::Key_PageDown: m_model.selectSheet(m_model.currentSheetIndex() + 1); return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: m_model.deleteSelection(); return;
    case Qt::Key_Escape:
        // The first Esc ends panning a picture, the next clears the selection.
        if (std::exchange(m_panItem, std::nullopt))
            updateCursor(m_pointer);
        else
            m_model.setSelection({});
        return;
    default: break;
    }
    // Reached only when no window shortcut took the key (a canvas on its own).
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        if (!m_model.items().empty())
            m_model.selectAll();
        return;
    }
    event->ignore();
}

// ---- Context menu ----

QMenu *SheetCanvasView::contextMenuAt(QPointF v, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QColor iconColor = menu->palette().color(QPalette::Text);
    const auto add = [this, iconColor](QMenu *to, const QString &title, const char *icon, auto handler) {
        QAction *action = to->addAction(*icon ? canvasIcon(QString::fromLatin1(icon), iconColor) : QIcon(), title);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    const PlacedItem *hit = itemAt(toSheet(v));
    if (!hit) {
        menu->setAccessibleName(tr("Sheet"));
        add(menu, tr("Add Files…"), "list-add", [this] { m_model.showOpenPanel(); });
        add(menu, tr("Paste"), "edit-paste", [this] {
            if (const QMimeData *data = QApplication::clipboard()->mimeData())
                m_model.importFromPasteboard(*data);
        });
        return menu;
    }

    if (!m_model.selection().contains(hit->id))
        m_model.setSelection({hit->id});
    menu->setAccessibleName(tr("Selection"));
    add(menu, tr("Rotate Right"), "object-rotate-right", [this] { m_model.rotateSelection(1); });
    add(menu, tr("Rotate Left"), "object-rotate-left", [this] { m_model.rotateSelection(-1); });
    menu->addSeparator();
    add(menu, tr("Actual Size"), "zoom-original", [this] { m_model.applySize({LayoutModel::SizeMode::actual, {}}); });
    add(menu, tr("Fit to Printable Area"), "zoom-fit-best",
        [this] { m_model.applySize({LayoutModel::SizeMode::fitToPrintable, {}}); });
    menu->addSeparator();
    add(menu, tr("Duplicate"), "edit-copy", [this] { m_model.duplicateSelection(); });

    QMenu *sheets = menu->addMenu(canvasIcon(QStringLiteral("go-next"), iconColor), tr("Move to Sheet"));
    const int current = m_model.currentSheetIndex();
    for (int i = 0; i < int(m_model.sheets().size()); ++i) {
        if (i != current)
            add(sheets, tr("Sheet %1").arg(i + 1), "", [this, i] { m_model.moveSelectionToSheet(i); });
    }
    if (!sheets->isEmpty())
        sheets->addSeparator();
    add(sheets, tr("New Sheet"), "", [this] { m_model.moveSelectionToSheet(std::nullopt); });

    add(menu, tr("Bring to Front"), "go-top", [this] { m_model.bringSelectionToFront(); });
    add(menu, tr("Send to Back"), "go-bottom", [this] { m_model.sendSelectionToBack(); });
    menu->addSeparator();
    add(menu, tr("Delete"), "edit-delete", [this] { m_model.deleteSelection(); });
    return menu;
}

void SheetCanvasView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenuAt(QPointF(event->pos()), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- Drag and drop ----

bool SheetCanvasView::canImport(const QMimeData *data)
{
    if (!data)
        return false;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return true;
    }
    if (data->hasImage())
        return true;
    // Encoded pictures (PNG, TIFF): a look at the header says whether they can be read.
    for (const QString &format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        QByteArray bytes = data->data(format);
        QBuffer buffer(&bytes);
        if (QImageReader(&buffer).canRead())
            return true;
    }
    return false;
}

void SheetCanvasView::dragEnterEvent(QDragEnterEvent *event)
{
    m_isDropTarget = canImport(event->mimeData());
    if (m_isDropTarget) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    sync(false);
}

void SheetCanvasView::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_isDropTarget) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void SheetCanvasView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_isDropTarget = false;
    sync(false);
    event->accept();
}

void SheetCanvasView::dropEvent(QDropEvent *event)
{
    m_isDropTarget = false;
    sync(false);
    const Point q = toSheet(event->position());
    const Size sheet = m_model.sheetSize();
    // Outside the paper the drop is a paste: the model finds the place.
    const bool onSheet = q.x >= 0 && q.x < sheet.width && q.y >= 0 && q.y < sheet.height;
    const bool imported =
        event->mimeData() && m_model.importFromPasteboard(*event->mimeData(), onSheet ? std::optional(q) : std::nullopt);
    if (imported) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Paste ----

bool SheetCanvasView::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const bool imported = data && m_model.importFromPasteboard(*data);
    if (!imported) {
        // Most Linux desktops sound no beep: say it too.
        QApplication::beep();
        m_model.showNotice(tr("The clipboard holds no picture or file."));
    }
    return imported;
}

} // namespace cartolo
