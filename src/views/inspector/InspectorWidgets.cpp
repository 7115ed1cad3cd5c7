/*
 * Measures and draws a name cut to two lines, and a status line made of an icon and a wrapped
 * text. The label stores only the full text and works out the shortened form from its width on
 * each paint, so a resize leaves nothing to refresh. The status line keeps its tone and icon name
 * because applyPalette() needs both to colour the text and draw the icon again.
 */
#include "InspectorWidgets.h"

#include "views/style/PanelPalette.h"
#include "views/style/ThemeIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace cartolo {

namespace {

constexpr int kLines = 2;
// Measuring and painting share these flags; with different ones the height found by boundingRect()
// would not match the lines drawn.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent) : QWidget(parent)
{
    // Ignored lets the layout give the label less than its width hint, so a long name does not
    // widen the panel.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    setToolTip(text);
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    const QFontMetrics metrics(font());
    const int w = std::max(1, width());
    const QRect needed = metrics.boundingRect(QRect(0, 0, w, 100000), kTextFlags, m_text);
    // With a line spacing of 16 the limit is 32: a text that needs 32 stays whole, one that needs
    // 48 is shortened.
    if (needed.height() <= kLines * metrics.lineSpacing())
        return m_text;
    // Two lines' worth, less a margin for where the break falls.
    return metrics.elidedText(m_text, Qt::ElideMiddle, kLines * w - 2 * metrics.averageCharWidth());
}

int ElidedLabel::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), kTextFlags, m_text);
    return std::min(needed.height(), kLines * metrics.lineSpacing());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {std::min(metrics.horizontalAdvance(m_text), 240), heightForWidth(width() > 1 ? width() : 240)};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, QFontMetrics(font()).lineSpacing()}; }

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), kTextFlags, shownText());
}

StatusLine::StatusLine(QWidget *parent) : QWidget(parent), m_icon(new QLabel(this)), m_text(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_icon->setFixedSize(16, 16);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
}

void StatusLine::show(Tone tone, const QString &icon, const QString &text)
{
    m_tone = tone;
    m_iconName = icon;
    // text() returns this form with the no-break spaces, while the accessible name gets the text
    // as passed in.
    m_text->setText(keepUnitsWithNumbers(text));
    setAccessibleName(text);
    applyPalette();
    setVisible(true);
}

QString keepUnitsWithNumbers(QString text)
{
    // "3 mm" matches, "3 inches" does not, because a unit may not run on into a longer word. One
    // digit is enough to capture: in "12 mm" the 1 is simply left alone.
    static const QRegularExpression numberSpaceUnit(QStringLiteral("(\\d) (mm|cm|in|%)(?!\\w)"));
    return text.replace(numberSpaceUnit, QStringLiteral("\\1\u00a0\\2"));
}

QString StatusLine::text() const { return m_text->text(); }

void StatusLine::applyPalette()
{
    const QColor color = m_tone == warning ? PanelPalette::warning(palette()) : PanelPalette::secondaryText(palette());
    PanelPalette::setTextColor(m_text, color);
    if (!m_iconName.isEmpty())
        m_icon->setPixmap(ThemeIcons::bundled(m_iconName, color).pixmap(16, 16));
}

} // namespace cartolo
