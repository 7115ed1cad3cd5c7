#pragma once

#include <QWidget>

namespace cartolo {

class EmptySheetHint;
class NoticeCapsule;
class WorkingIndicator;

// The canvas with its three overlays, bottom to top: the empty-sheet hint
// (centred), the notice (top) and "Working…" (centred).
class CanvasArea : public QWidget {
    Q_OBJECT
public:
    explicit CanvasArea(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // Takes ownership; the canvas fills the area under the overlays.
    void setCanvas(QWidget *canvas);
    QWidget *canvas() const { return m_canvas; }
    EmptySheetHint *hint() const { return m_hint; }
    NoticeCapsule *notice() const { return m_notice; }
    WorkingIndicator *working() const { return m_working; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeOverlays();

    QWidget *m_canvas = nullptr;
    EmptySheetHint *m_hint;
    NoticeCapsule *m_notice;
    WorkingIndicator *m_working;
};

} // namespace cartolo
