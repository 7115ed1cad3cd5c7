#include "CanvasArea.h"

#include "Overlays.h"

#include <QEvent>
#include <QVBoxLayout>

namespace cartolo {

CanvasArea::CanvasArea(QWidget *parent)
    : QWidget(parent), m_hint(new EmptySheetHint(this)), m_notice(new NoticeCapsule(this)),
      m_working(new WorkingIndicator(this))
{
    // 480 × 560 is what the canvas asks for; on a small screen it gives way,
    // so that the strip and the Print bar still fit a 1280 × 720 laptop.
    setMinimumSize(320, 240);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QSize CanvasArea::sizeHint() const { return {480, 560}; }

void CanvasArea::setCanvas(QWidget *canvas)
{
    if (m_canvas) {
        layout()->removeWidget(m_canvas);
        delete m_canvas;
    }
    m_canvas = canvas;
    if (canvas) {
        // setParent() hides a widget, even when the parent stays the same.
        if (canvas->parentWidget() != this)
            canvas->setParent(this);
        layout()->addWidget(canvas);
        canvas->show();
        canvas->lower();
    }
}

void CanvasArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

bool CanvasArea::event(QEvent *event)
{
    // New fonts change the overlays' sizes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest)
        placeOverlays();
    return QWidget::event(event);
}

void CanvasArea::placeOverlays()
{
    const auto centre = [this](QWidget *overlay) {
        const QSize size = overlay->sizeHint().boundedTo(this->size());
        overlay->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                             size.height());
    };
    centre(m_hint);
    centre(m_working);
    m_notice->reposition();
    m_hint->raise();
    m_notice->raise();
    m_working->raise();
}

} // namespace cartolo
