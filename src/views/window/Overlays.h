#pragma once

// The feedback drawn over the canvas: the hint on an empty sheet, the notice
// capsule and the "Working…" indicator. None of them takes pointer events, so
// clicks and drops reach the canvas underneath.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace cartolo {

class EmptySheetHint : public QWidget {
    Q_OBJECT
public:
    explicit EmptySheetHint(QWidget *parent = nullptr);
};

// A capsule of text, 10 points below the top of its parent, that slides in
// from the top edge while fading in, and out the same way. A text of several
// lines shows up to five; each line is elided to the parent's width.
class NoticeCapsule : public QWidget {
    Q_OBJECT
public:
    explicit NoticeCapsule(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Replaces the text at once when already shown.
    void present(const QString &text);
    void dismiss();
    // Follows the parent's width; called when the parent is resized.
    void reposition();

    QSize sizeHint() const override;
    // The lines shown: the text's own, the fifth replaced by "and N more files" when there are more.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setProgress(double progress);

    QString m_text;
    double m_progress = 0; // 0 hidden above the edge, 1 in place
    QVariantAnimation m_animation;
};

// A spinner labelled "Working…" on a rounded panel.
class WorkingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit WorkingIndicator(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_spin;
    int m_step = 0;
};

} // namespace cartolo
