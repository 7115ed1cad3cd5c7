#pragma once

// Colours shared by the strip and the inspector. Every colour is
// derived from a palette, so callers re-resolve them on QEvent::PaletteChange
// and a dark palette works.

#include <QColor>
#include <QPalette>

class QWidget;

namespace cartolo::PanelPalette {

// Secondary text: the window text blended towards the window background.
QColor secondaryText(const QPalette &palette);
// Orange for warnings, darker on light backgrounds so that it stays legible.
QColor warning(const QPalette &palette);
// The accent (selection) colour.
QColor accent(const QPalette &palette);
// A slightly shaded background for bars (the strip, the Print bar).
QColor bar(const QPalette &palette);
bool isDark(const QPalette &palette);

// Sets the text colour of a label or button without touching other roles.
void setTextColor(QWidget *widget, const QColor &color);

} // namespace cartolo::PanelPalette
