/*
 * Shows one sheet as a small picture with its number and reports mouse, keyboard and accessibility
 * input as signals, leaving the model to its owner. setValue() compares the new value with the old
 * and marks the picture stale when the items or the sheet size differ; the owner then calls
 * renderThumbnail(), which stores a new image and lists the sources whose previews are still to
 * come. Painting draws the stored image, so the old picture stays up until the next render.
 */
#include "SheetTile.h"

#include "printing/SheetRenderer.h"
#include "sources/PreviewCache.h"
#include "views/style/PanelPalette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace cartolo {

namespace {

// Room around the thumbnail for the keyboard focus ring.
constexpr int kPad = 3;
constexpr int kSpacing = 4;

// The tile is one element for assistive tools: a button named "Sheet N",
// selected while its sheet is current; its parts are not exposed.
class SheetTileAccessible : public QAccessibleWidget {
public:
    explicit SheetTileAccessible(SheetTile *tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = static_cast<SheetTile *>(widget())->value().isCurrent;
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString &name) override
    {
        auto *tile = static_cast<SheetTile *>(widget());
        if (name == pressAction())
            Q_EMIT tile->activated();
        else if (name == showMenuAction())
            Q_EMIT tile->menuRequested(tile->mapToGlobal(tile->rect().center()));
    }
};

// Qt asks the factories with the names of the object's classes, from its own up through its bases;
// the match on the name is what makes the cast valid. Returning nullptr leaves the object to other
// factories.
QAccessibleInterface *tileAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SheetTile::staticMetaObject.className()) && object && object->isWidgetType())
        return new SheetTileAccessible(static_cast<SheetTile *>(object));
    return nullptr;
}

} // namespace

SheetTile::SheetTile(QWidget *parent) : QWidget(parent)
{
    // A static local is initialised once, so the first tile installs the factory for all of them.
    static const bool factoryInstalled = (QAccessible::installFactory(&tileAccessible), true);
    Q_UNUSED(factoryInstalled);
    // A click picks the sheet and leaves the keyboard where it was (the canvas).
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

// Returns true only if the picture must be rendered again. When a sheet is inserted in front,
// number 2 becomes 3: that costs a layout pass and a repaint, but no render.
bool SheetTile::setValue(const Value &value)
{
    if (m_hasValue && value == m_value)
        return false;
    const bool render = !m_hasValue || value.sheet.items != m_value.sheet.items || value.sheetSize != m_value.sheetSize;
    // The number counts because it can set the width: under a narrow thumbnail, "10" may need more
    // room than "9".
    const bool resize = !m_hasValue || value.sheetSize != m_value.sheetSize || value.number != m_value.number;
    // The first value is a starting state and is not announced as a change.
    const bool currentChanged = m_hasValue && value.isCurrent != m_value.isCurrent;
    m_value = value;
    m_hasValue = true;

    // An earlier mark is kept, so a change of number that follows a change of items does not
    // cancel the render still due.
    m_stale = m_stale || render;
    setAccessibleName(tr("Sheet %1").arg(m_value.number));
    // Only the current sheet's tile is a Tab stop; the arrows reach the others.
    setFocusPolicy(m_value.isCurrent ? Qt::TabFocus : Qt::NoFocus);
    if (currentChanged) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (resize)
        updateGeometry();
    update();
    return render;
}

void SheetTile::renderThumbnail()
{
    m_thumbnail = Bitmap::toImage(SheetRenderer::thumbnail(m_value.sheet, m_value.sheetSize, kThumbnailPixels));
    // With, say, 240 pixels for a frame of 80 points the ratio is 3, so a side of 240 pixels
    // measures 80 points.
    m_thumbnail.setDevicePixelRatio(double(kThumbnailPixels) / kFrameHeight);
    m_stale = false;
    m_awaited.clear();
    // The list is built afresh on each render, skips items without a source and names a source
    // once even if several items use it.
    for (const PlacedItem &item : m_value.sheet.items) {
        if (item.source && item.source->awaitsThumbnail()
            && std::find(m_awaited.begin(), m_awaited.end(), item.source) == m_awaited.end())
            m_awaited.push_back(item.source);
    }
    update();
}

// Used for both the size hint and the painting, so the number fits the room reserved for it.
QFont SheetTile::numberFont() const
{
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    return f;
}

QSize SheetTile::sizeHint() const
{
    const QFontMetrics metrics(numberFont());
    const double longer = std::max(m_value.sheetSize.width, m_value.sheetSize.height);
    // The longer side fills the frame. With a frame of 80, a sheet of 210 by 297 is 57 wide (56.6
    // rounded up) and one of 297 by 210 is 80 wide. A sheet size of zero falls back to a square,
    // which avoids dividing by zero.
    const int thumbWidth = longer > 0 ? int(std::ceil(kFrameHeight * m_value.sheetSize.width / longer)) : kFrameHeight;
    const int numberWidth = metrics.horizontalAdvance(QString::number(m_value.number));
    return {std::max(thumbWidth, numberWidth) + 2 * kPad, kFrameHeight + kSpacing + metrics.height() + 2 * kPad};
}

QRectF SheetTile::thumbnailRect() const
{
    // Before the first render the rectangle is empty, and paintEvent() draws the number alone.
    if (m_thumbnail.isNull())
        return {};
    const QSizeF size = m_thumbnail.deviceIndependentSize();
    // Whole-point corners keep the border lines sharp.
    return {std::floor((width() - size.width()) / 2), kPad + std::floor((kFrameHeight - size.height()) / 2), size.width(),
            size.height()};
}

void SheetTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPalette &pal = palette();
    const QColor accent = PanelPalette::accent(pal);
    const QColor secondary = PanelPalette::secondaryText(pal);

    // Shown now: these come before the thumbnails of tiles off screen.
    for (const ItemSourcePtr &source : m_awaited)
        PreviewCache::shared().thumbnail(source);

    const QRectF thumb = thumbnailRect();
    if (!thumb.isEmpty()) {
        // A soft shadow one point down.
        painter.setPen(Qt::NoPen);
        // A faint rectangle half a point larger lies under a darker one; the image then covers
        // both except along their outer edges.
        painter.setBrush(QColor(0, 0, 0, 30));
        painter.drawRect(thumb.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5));
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRect(thumb.translated(0, 1));
        painter.drawImage(thumb, m_thumbnail);

        // The border lies inside the thumbnail's edge.
        const double width = m_value.isCurrent ? 2 : 1;
        QColor border = m_value.isCurrent ? accent : secondary;
        if (!m_value.isCurrent)
            border.setAlphaF(0.4f);
        painter.setPen(QPen(border, width));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path moves in by half the width: a 2-point pen 1
        // point inside covers the outermost 2 points.
        painter.drawRect(thumb.adjusted(width / 2, width / 2, -width / 2, -width / 2));

        if (hasFocus()) {
            QPen ring(accent, 1.5);
            painter.setPen(ring);
            // The 1.5-point pen, centred 2.25 points outside, covers 1.5 to 3 points from the
            // thumbnail and so just fits within kPad.
            painter.drawRoundedRect(thumb.adjusted(-2.25, -2.25, 2.25, 2.25), 3, 3);
        }
    }

    painter.setFont(numberFont());
    painter.setPen(m_value.isCurrent ? accent : secondary);
    const QRect numberRect(0, kPad + kFrameHeight + kSpacing, width(), QFontMetrics(numberFont()).height());
    painter.drawText(numberRect, Qt::AlignHCenter | Qt::AlignTop, QString::number(m_value.number));
    // With no thumbnail to surround, the ring goes round the number, so keyboard focus still
    // shows.
    if (thumb.isEmpty() && hasFocus()) {
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(numberRect).adjusted(1, 0, -1, 0), 3, 3);
    }
}

void SheetTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT activated();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SheetTile::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // The arrows ask only for a move of focus; the sheet is selected by the keys that emit
    // activated().
    case Qt::Key_Left:
        Q_EMIT stepRequested(-1);
        return;
    case Qt::Key_Right:
        Q_EMIT stepRequested(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        Q_EMIT activated();
        return;
    // Plain F10 goes on to the base class; only Shift+F10 opens the menu.
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            Q_EMIT menuRequested(mapToGlobal(rect().center()));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void SheetTile::contextMenuEvent(QContextMenuEvent *event)
{
    // An event that does not come from the mouse may carry no useful pointer position, so the menu
    // opens at the tile's centre, as for Shift+F10.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    Q_EMIT menuRequested(at);
    event->accept();
}

void SheetTile::changeEvent(QEvent *event)
{
    // The number's font derives from the tile's, so both the width and the height in sizeHint()
    // may change.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace cartolo
