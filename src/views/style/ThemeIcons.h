#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace cartolo::ThemeIcons {

// `themeName` from the desktop's icon theme; without one, the bundled
// monochrome ":/icons/<themeName>.svg" drawn in `color`, so it follows a
// light or dark palette.
QIcon icon(const QString &themeName, const QColor &color);

// The bundled ":/icons/<name>.svg" drawn in `color`, at the sizes toolbars
// and menus ask for.
QIcon bundled(const QString &name, const QColor &color);

// As icon(), with the bundled icon drawn in `disabledColor` when its control
// is disabled: for a control whose enabled colour would vanish on the
// disabled background.
QIcon icon(const QString &themeName, const QColor &color, const QColor &disabledColor);

// The application's own icon.
QIcon applicationIcon();

} // namespace cartolo::ThemeIcons
