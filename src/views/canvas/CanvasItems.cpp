#include "CanvasItems.h"

#include "CanvasAnimator.h"
#include "printing/SheetRenderer.h"
#include "sources/PreviewCache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <cstring>

namespace cartolo::canvas {

namespace {

constexpr double kShadowRadius = 6;
constexpr double kShadowSigma = kShadowRadius / 2;
constexpr double kShadowReach = 3 * kShadowSigma; // beyond it the shadow is invisible
constexpr double kShadowOffset = 2;               // downward
constexpr double kShadowOpacity = 0.3;
constexpr double kHandleSize = 9;
constexpr double kHandleBorder = 1.5;
// What an item shows while it has no picture (a PDF page before its preview
// is drawn, or a picture that no longer decodes): its place on the sheet, in
// the strip's grey for the same, rather than a hole in the sheet.
const QColor kPendingGrey = QColor::fromRgbF(float(SheetRenderer::kPendingGrey), float(SheetRenderer::kPendingGrey),
                                             float(SheetRenderer::kPendingGrey));

// The picture an item shows: its preview once made, its thumbnail stretched
// until then (the cache announces the preview with previewReady).
QImage sourceImage(const ItemSourcePtr &source)
{
    if (const BitmapPtr preview = PreviewCache::shared().preview(source))
        return Bitmap::toImage(preview);
    const BitmapPtr thumbnail = source->currentThumbnail();
    return thumbnail ? Bitmap::toImage(thumbnail) : QImage();
}

// Share of a Gaussian-blurred unit step [0, length] at u.
double blurredSpan(double u, double length)
{
    const double k = 1 / (kShadowSigma * std::sqrt(2.0));
    return 0.5 * (std::erf(u * k) - std::erf((u - length) * k));
}

} // namespace

// ---- Paper ----

PaperItem::PaperItem() { setData(kRoleKey, QStringLiteral("paper")); }

void PaperItem::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

QRectF PaperItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size)
        .adjusted(-kShadowReach, -kShadowReach + kShadowOffset, kShadowReach, kShadowReach + kShadowOffset);
}

void PaperItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF paper(QPointF(0, 0), m_size);
    const QRectF shadowRect = paper.adjusted(-kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize pixels(int(std::ceil(shadowRect.width() * ratio)), int(std::ceil(shadowRect.height() * ratio)));
    if (m_shadow.size() != pixels || m_shadow.devicePixelRatio() != ratio) {
        // A blurred rectangle is the product of two blurred steps, one per axis.
        m_shadow = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_shadow.setDevicePixelRatio(ratio);
        std::vector<double> column(size_t(pixels.width()));
        for (int x = 0; x < pixels.width(); ++x)
            column[size_t(x)] = blurredSpan((x + 0.5) / ratio - kShadowReach, m_size.width());
        double previousRow = -1;
        for (int y = 0; y < pixels.height(); ++y) {
            const double row = blurredSpan((y + 0.5) / ratio - kShadowReach, m_size.height()) * kShadowOpacity;
            auto *line = reinterpret_cast<QRgb *>(m_shadow.scanLine(y));
            if (row == previousRow) { // all rows away from the edges: the window's first paint waited on them
                std::memcpy(line, m_shadow.constScanLine(y - 1), size_t(m_shadow.bytesPerLine()));
                continue;
            }
            previousRow = row;
            for (int x = 0; x < pixels.width(); ++x)
                line[x] = qRgba(0, 0, 0, int(std::lround(row * column[size_t(x)] * 255)));
        }
    }
    painter->drawImage(shadowRect.translated(0, kShadowOffset), m_shadow);
    painter->fillRect(paper, Qt::white);
}

// ---- Item image ----

ItemImage::ItemImage(ItemSourcePtr source, const bool *live) : m_source(std::move(source)), m_live(live)
{
    setData(kRoleKey, QStringLiteral("image"));
}

void ItemImage::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

void ItemImage::setPart(const QRectF &part)
{
    if (part == m_part)
        return;
    m_part = part;
    update();
}

void ItemImage::previewArrived()
{
    m_stale = true;
    update();
}

bool ItemImage::needsRescale() const
{
    const QSize wanted = (m_size * m_paintedRatio).toSize();
    return !m_scaled.isNull() && (m_scaled.size() != wanted || m_scaledPart != m_part);
}

bool ItemImage::paintPanned(QPainter *painter, QSize wanted)
{
    // The whole picture reduced once to the scale the part is shown at; each
    // pointer event of a pan then copies another part of it, where reducing
    // the part anew cost a whole preview's reduction per event.
    constexpr qint64 kMostPixels = 4096 * 4096;
    const QSize whole(int(std::lround(wanted.width() / m_part.width())),
                      int(std::lround(wanted.height() / m_part.height())));
    if (whole.isEmpty() || qint64(whole.width()) * whole.height() > kMostPixels)
        return false;
    if (m_whole.size() != whole) {
        const QImage image = m_source ? sourceImage(m_source) : QImage();
        if (image.isNull())
            return false;
        m_whole = QPixmap::fromImage(image.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QRectF part(m_part.x() * whole.width(), m_part.y() * whole.height(), wanted.width(), wanted.height());
    painter->drawPixmap(rect(), m_whole, part);
    return true;
}

void ItemImage::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    m_paintedRatio = painter->device()->devicePixelRatioF();
    const QSize wanted = (m_size * m_paintedRatio).toSize();
    if (wanted.isEmpty())
        return;
    if (!m_scaled.isNull() && !m_stale && *m_live && m_scaledPart != m_part && paintPanned(painter, wanted))
        return;
    if (m_scaled.isNull() || m_stale || m_scaledPart != m_part || (!*m_live && m_scaled.size() != wanted)) {
        // One good reduction per size keeps painting cheap and free of aliasing.
        m_stale = false;
        m_scaledPart = m_part;
        m_whole = QPixmap();
        QImage image = m_source ? sourceImage(m_source) : QImage();
        if (!image.isNull() && m_part != QRectF(0, 0, 1, 1)) {
            const QRectF pixels(m_part.x() * image.width(), m_part.y() * image.height(), m_part.width() * image.width(),
                                m_part.height() * image.height());
            image = image.copy(pixels.toAlignedRect());
        }
        if (!image.isNull()) {
            m_scaled = QPixmap::fromImage(image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_scaled.setDevicePixelRatio(m_paintedRatio);
        }
        if (m_scaled.isNull()) {
            painter->fillRect(rect(), kPendingGrey);
            return;
        }
    }
    if (m_scaled.size() == wanted && painter->worldTransform().type() <= QTransform::TxTranslate) {
        // Already the right size: a plain copy, by far the cheapest way to paint.
        painter->drawPixmap(rect().topLeft(), m_scaled);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(rect(), m_scaled, QRectF(m_scaled.rect()));
}

// ---- Item chrome ----

ItemChrome::ItemChrome()
{
    setData(kRoleKey, QStringLiteral("chrome"));
    setBrush(Qt::NoBrush);
    for (auto &handle : m_handles) {
        handle = new QGraphicsRectItem(this);
        handle->setData(kRoleKey, QStringLiteral("handle"));
        // The border lies inside the 9-point square, as the square's white fill does.
        const double inset = kHandleBorder / 2;
        handle->setRect(QRectF(-kHandleSize / 2 + inset, -kHandleSize / 2 + inset, kHandleSize - 2 * inset,
                               kHandleSize - 2 * inset));
        handle->setBrush(Qt::white);
        handle->setVisible(false);
    }
}

void ItemChrome::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    m_size = size;
    layOut();
}

void ItemChrome::setBorder(double width, const QColor &color)
{
    QPen pen(color, width);
    pen.setJoinStyle(Qt::MiterJoin);
    if (pen != this->pen())
        setPen(pen);
    if (width != m_borderWidth) {
        m_borderWidth = width;
        layOut();
    }
}

void ItemChrome::setHandles(bool visible, const QColor &color)
{
    QPen pen(color, kHandleBorder);
    pen.setJoinStyle(Qt::MiterJoin);
    for (QGraphicsRectItem *handle : m_handles) {
        if (handle->pen() != pen)
            handle->setPen(pen);
        handle->setVisible(visible);
    }
}

void ItemChrome::layOut()
{
    const double w = m_size.width();
    const double h = m_size.height();
    const double inset = m_borderWidth / 2; // the border lies inside the item's rectangle
    setRect(QRectF(-w / 2 + inset, -h / 2 + inset, std::max(w - m_borderWidth, 0.0), std::max(h - m_borderWidth, 0.0)));
    const QPointF corners[] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
    for (size_t i = 0; i < m_handles.size(); ++i)
        m_handles[i]->setPos(corners[i]);
}

void ItemChrome::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor colour = pen().color();
    if (pen().style() == Qt::NoPen || colour.alpha() == 0)
        return;
    const double half = m_borderWidth / 2;
    const QRectF outer = rect().adjusted(-half, -half, half, half);
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale) { // turned a quarter: rare, and drawn as a ring
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(outer);
        ring.addRect(rect().adjusted(half, half, -half, -half));
        painter->fillPath(ring, colour);
        return;
    }
    // Four bars on whole device pixels, filled without antialiasing: the raster
    // engine writes those straight into the clip's spans. A drag's guides
    // expose strips across whole rows and columns of items, and a stroked or
    // antialiased outline was drawn all round each of them.
    const QRectF box = toDevice.mapRect(outer);
    const QRect pixels(QPoint(int(std::lround(box.left())), int(std::lround(box.top()))),
                       QPoint(int(std::lround(box.right())) - 1, int(std::lround(box.bottom())) - 1));
    if (pixels.isEmpty())
        return;
    const int width = std::max(1, int(std::lround(m_borderWidth * toDevice.m11())));
    painter->save();
    painter->resetTransform();
    if (pixels.width() <= 2 * width || pixels.height() <= 2 * width) {
        painter->fillRect(pixels, colour);
    } else {
        const int side = pixels.height() - 2 * width;
        painter->fillRect(QRect(pixels.left(), pixels.top(), pixels.width(), width), colour);
        painter->fillRect(QRect(pixels.left(), pixels.bottom() - width + 1, pixels.width(), width), colour);
        painter->fillRect(QRect(pixels.left(), pixels.top() + width, width, side), colour);
        painter->fillRect(QRect(pixels.right() - width + 1, pixels.top() + width, width, side), colour);
    }
    painter->restore();
}

// ---- HUD ----

HudItem::HudItem() : m_text(new QGraphicsSimpleTextItem(this))
{
    setData(kRoleKey, QStringLiteral("hud"));
    m_text->setData(kRoleKey, QStringLiteral("hudText"));
    m_text->setBrush(Qt::white);
    setPen(Qt::NoPen);
    setBrush(QColor::fromRgbF(0, 0, 0, 0.75));
}

void HudItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    painter->drawRoundedRect(rect(), 5, 5);
}

} // namespace cartolo::canvas
