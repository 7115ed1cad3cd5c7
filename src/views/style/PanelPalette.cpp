/*
 * Derives panel colours from the palette passed in and keeps no state, so a result goes stale once
 * that palette changes.
 */
#include "PanelPalette.h"

#include <QWidget>

namespace cartolo::PanelPalette {

namespace {

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Straight interpolation per channel: t = 0 gives a, t = 1 gives b.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

bool isDark(const QPalette &palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

QColor secondaryText(const QPalette &palette)
{
    // Black text on a white window comes out as grey 107 of 255 (0.42 × 255).
    return mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.42);
}

QColor warning(const QPalette &palette) { return isDark(palette) ? QColor(255, 159, 10) : QColor(184, 92, 0); }

QColor accent(const QPalette &palette) { return palette.color(QPalette::Highlight); }

QColor bar(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return isDark(palette) ? window.lighter(112) : window.darker(104);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    // Works on a copy of the widget's palette, so the other roles keep their colours.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace cartolo::PanelPalette
