/*
 * Derives panel colours from a widget's palette, so that they follow light and dark themes, and
 * makes icons. An icon comes from the desktop theme if it has one of that name; otherwise a
 * bundled SVG is drawn at three sizes and filled with the wanted colour.
 */
#include "PanelPalette.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

// Resources of a static library are not linked in unless initialised by name.
static void initPanelResources() { Q_INIT_RESOURCE(panels); }

namespace cartolo::PanelPalette {

namespace {

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QPixmap tinted(QSvgRenderer &renderer, int side, const QColor &color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // SourceIn keeps the alpha already drawn and replaces the colour, so smooth edges survive. It
    // needs the transparent fill above, as a new pixmap starts with undefined content.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

} // namespace

bool isDark(const QPalette &palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

QColor secondaryText(const QPalette &palette)
{
    return mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.42);
}

QColor warning(const QPalette &palette) { return isDark(palette) ? QColor(255, 159, 10) : QColor(184, 92, 0); }

QColor accent(const QPalette &palette) { return palette.color(QPalette::Highlight); }

QColor bar(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    // The factors are percentages: a dark grey of 50 rises to 56, a light grey of 240 falls to
    // about 231.
    return isDark(palette) ? window.lighter(112) : window.darker(104);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

QIcon icon(const QString &themeName, const QString &bundled, const QColor &color)
{
    // A theme icon keeps its own colours; `color` applies to the bundled drawing only.
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    initPanelResources();
    QSvgRenderer renderer(QStringLiteral(":/cartolo/panels/icons/%1.svg").arg(bundled));
    QIcon result;
    if (!renderer.isValid())
        return result;
    for (int side : {16, 32, 48})
        result.addPixmap(tinted(renderer, side, color));
    return result;
}

} // namespace cartolo::PanelPalette
