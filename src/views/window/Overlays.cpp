/*
 * Lays out the empty-sheet hint from labels, and paints the notice capsule and the working panel
 * by hand. The capsule's motion rests on one value, m_progress: present() and dismiss() aim the
 * animation at 1 or 0, its ticks go through setProgress(), and reposition() and paintEvent() both
 * read the value, so place and opacity change together. A notice stays until dismiss() is called.
 * For capsule and panel alike, sizeHint() and paintEvent() repeat the same paddings and must
 * change together.
 */
#include "Overlays.h"

#include "views/style/ThemeIcons.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cartolo {

namespace {

// The widest shadow ring reaches 4 pixels out and the shadow sits 1 pixel lower, so 5 of these 6
// are used. A wider shadow needs a wider margin, or the widget's edge cuts it off.
constexpr int kShadowMargin = 6;    // room around the capsule for its shadow
constexpr int kNoticeTop = 10;      // capsule's distance from the top edge
constexpr int kNoticePadX = 14;
constexpr int kNoticePadY = 8;
constexpr int kNoticeMaxLines = 5; // a longer notice ends with "and N more files"
constexpr int kWorkingPadding = 20;
constexpr int kSpinnerSide = 28;

// A panel colour close to a translucent material: the window colour, slightly see-through.
QColor materialColor(const QPalette &palette)
{
    QColor color = palette.color(QPalette::Window);
    color.setAlphaF(0.92f);
    return color;
}

QFont pixelFont(const QFont &base, int pixels, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

// ---- EmptySheetHint ----

EmptySheetHint::EmptySheetHint(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("emptySheetHint"));
    const QColor grey = QColor::fromRgbF(0.55f, 0.55f, 0.55f);

    auto *symbol = new QLabel(this);
    // Uses bundled() and not icon(), because a desktop theme's icon would ignore the grey.
    symbol->setPixmap(ThemeIcons::bundled(QStringLiteral("photos"), grey).pixmap(44, 44));
    symbol->setAlignment(Qt::AlignCenter);

    auto *title = new QLabel(tr("Drag images or PDFs here"), this);
    title->setFont(pixelFont(font(), 15, QFont::Medium));
    auto *detail = new QLabel(tr("or use Ctrl+O, Ctrl+V or “Open With” in the file manager"), this);
    detail->setFont(pixelFont(font(), 12, QFont::Normal));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QLabel *label : {symbol, title, detail}) {
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, grey);
        label->setPalette(palette);
        layout->addWidget(label);
    }
    setAccessibleName(title->text());
    setAccessibleDescription(detail->text());
}

// ---- NoticeCapsule ----

NoticeCapsule::NoticeCapsule(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation.setDuration(200);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setProgress(value.toDouble()); });
    // Stopping an animation partway does not emit finished, so this runs at the end of a slide: at
    // progress 0 the widget hides, at 1 it stays.
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_progress <= 0)
            hide();
    });
    hide();
}

QStringList NoticeCapsule::lines() const
{
    QStringList lines = m_text.split(QLatin1Char('\n'));
    if (lines.size() > kNoticeMaxLines) {
        // Seven lines keep the first four and end with "and 3 more files"; five lines are all
        // shown. An empty text still gives one empty line, so sizeHint() can count on at least
        // one.
        const int hidden = int(lines.size()) - (kNoticeMaxLines - 1);
        lines = lines.mid(0, kNoticeMaxLines - 1);
        lines << tr("and %n more files", nullptr, hidden);
    }
    return lines;
}

QSize NoticeCapsule::sizeHint() const
{
    // Whole pixels above the text's fractional width, so it is never elided needlessly.
    const QFontMetricsF metrics(font());
    const QStringList shown = lines();
    qreal widest = 0;
    for (const QString &line : shown)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A widest line of 100.4 gives 101 + 1 + 28 = 130 for the capsule; the shadow margins make the
    // widget 142 wide.
    const int width = int(std::ceil(widest)) + 1 + 2 * kNoticePadX;
    const int height = int(std::ceil(metrics.height() + (shown.size() - 1) * metrics.lineSpacing())) + 2 * kNoticePadY;
    return {width + 2 * kShadowMargin, height + 2 * kShadowMargin};
}

void NoticeCapsule::present(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    reposition();
    update();
    // Animates when the notice is hidden or on its way out. When it is in place or still sliding
    // in, the end value is already 1 and the new text simply takes over. Before the first run the
    // end value is unset and reads as 0, which also leads here.
    if (!isVisible() || m_animation.endValue().toDouble() < 1) {
        show();
        raise();
        m_animation.stop();
        // Starting from the current progress lets a notice caught halfway out turn back without a
        // jump.
        m_animation.setStartValue(m_progress);
        m_animation.setEndValue(1.0);
        m_animation.start();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void NoticeCapsule::dismiss()
{
    if (!isVisible())
        return;
    m_animation.stop();
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(0.0);
    m_animation.start();
}

void NoticeCapsule::setProgress(double progress)
{
    m_progress = progress;
    reposition();
    update();
}

void NoticeCapsule::reposition()
{
    if (!parentWidget())
        return;
    // Only the width is limited by the parent; lines that no longer fit are elided in
    // paintEvent().
    const QSize size = sizeHint().boundedTo(QSize(parentWidget()->width(), sizeHint().height()));
    const int restingY = kNoticeTop - kShadowMargin;
    const int hiddenY = -size.height();
    // With a height of 45, y runs from -45 (just out of sight) to 4, where the shadow margin puts
    // the capsule itself at 10. Halfway, -20.5 rounds to -21.
    const int y = int(std::lround(hiddenY + (restingY - hiddenY) * m_progress));
    setGeometry((parentWidget()->width() - size.width()) / 2, y, size.width(), size.height());
}

void NoticeCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_progress);
    const QRectF capsule = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    const QFontMetricsF metrics(font());
    // A capsule for one line; several lines keep its rounded ends on a taller box.
    const qreal radius = std::min(capsule.height(), metrics.height() + 2 * kNoticePadY) / 2;

    // Shadow: black at 0.33, blur radius 4, offset (0, 1), built from rings
    // that fade outward.
    painter.setPen(Qt::NoPen);
    // The rings overlap, so their faint alphas add up towards the capsule: the outermost has about
    // 0.023, the innermost about 0.116.
    for (int ring = 4; ring >= 0; --ring) {
        QColor shadow(0, 0, 0);
        shadow.setAlphaF(float(0.33 * 0.35 * (1.0 - ring / 5.0)));
        painter.setBrush(shadow);
        const QRectF r = capsule.translated(0, 1).adjusted(-ring, -ring, ring, ring);
        painter.drawRoundedRect(r, radius + ring, radius + ring);
    }
    painter.setBrush(materialColor(palette()));
    painter.drawRoundedRect(capsule, radius, radius);

    painter.setPen(palette().color(QPalette::WindowText));
    // One pixel more than the drawing rectangle, so rounding does not elide a line that sizeHint()
    // made room for.
    const qreal textWidth = capsule.width() - 2 * kNoticePadX + 1;
    qreal y = capsule.top() + kNoticePadY;
    for (const QString &line : lines()) {
        painter.drawText(QRectF(capsule.left() + kNoticePadX, y, textWidth - 1, metrics.height()), Qt::AlignCenter,
                         metrics.elidedText(line, Qt::ElideRight, textWidth));
        y += metrics.lineSpacing();
    }
}

// ---- WorkingIndicator ----

WorkingIndicator::WorkingIndicator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("working"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Working…"));
    m_spin.setInterval(80);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        // Twelve steps of 80 ms make one turn in just under a second.
        m_step = (m_step + 1) % 12;
        update();
    });
    hide();
}

QSize WorkingIndicator::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = std::max(kSpinnerSide, metrics.horizontalAdvance(accessibleName()));
    // The gap of 8 between spinner and label is repeated in paintEvent().
    const int height = kSpinnerSide + 8 + metrics.height();
    return {width + 2 * kWorkingPadding, height + 2 * kWorkingPadding};
}

void WorkingIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(materialColor(palette()));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);

    const QColor ink = palette().color(QPalette::WindowText);
    const QPointF centre(width() / 2.0, kWorkingPadding + kSpinnerSide / 2.0);
    for (int tick = 0; tick < 12; ++tick) {
        QColor color = ink;
        // The tick at m_step is faintest (0.15) and the one just behind it is opaque, so the
        // bright end moves clockwise as m_step grows. Adding 12 keeps the remainder from going
        // negative: tick 0 at step 5 gives 7, an alpha of about 0.69.
        color.setAlphaF(float(0.15 + 0.85 * ((tick - m_step + 12) % 12) / 11.0));
        painter.save();
        painter.translate(centre);
        painter.rotate(tick * 30.0);
        painter.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -kSpinnerSide * 0.25), QPointF(0, -kSpinnerSide * 0.48));
        painter.restore();
    }
    painter.setPen(ink);
    painter.drawText(QRectF(0, kWorkingPadding + kSpinnerSide + 8, width(), QFontMetrics(font()).height()),
                     Qt::AlignCenter, accessibleName());
}

void WorkingIndicator::showEvent(QShowEvent *event)
{
    m_spin.start();
    QWidget::showEvent(event);
}

void WorkingIndicator::hideEvent(QHideEvent *event)
{
    m_spin.stop();
    QWidget::hideEvent(event);
}

} // namespace cartolo
