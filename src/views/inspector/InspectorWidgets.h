#pragma once

// Small display widgets of the inspector.

#include <QWidget>

class QLabel;

namespace cartolo {

// A name in at most two lines, broken anywhere and shortened in the middle
// when it does not fit.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // What is drawn at the current width.
    QString shownText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// The text with a no-break space between each number and its unit ("3 mm",
// "50 %"), so that a wrapped label never leaves the unit on a line of its own.
QString keepUnitsWithNumbers(QString text);

// An icon and a wrapped text in one colour: a warning or a note.
// Its text keeps units with their numbers.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    enum Tone { secondary, warning };

    explicit StatusLine(QWidget *parent = nullptr);

    // `icon`: a bundled icon of ThemeIcons, drawn in the text's colour.
    void show(Tone tone, const QString &icon, const QString &text);
    Tone tone() const { return m_tone; }
    QString text() const;
    QLabel *label() const { return m_text; }
    void applyPalette();

private:
    using QWidget::show;
    Tone m_tone = secondary;
    QString m_iconName;
    QLabel *m_icon;
    QLabel *m_text;
};

} // namespace cartolo
