/*
 * Supplies icons from the desktop theme or from the SVG files in the program's resources. Both
 * routes to those files first make sure, once per process, that the resources are registered.
 */
#include "ThemeIcons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icons are compiled into the static views library; naming the
// initialiser keeps the linker from dropping them.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace cartolo::ThemeIcons {

namespace {

QByteArray svgData(const QString &name)
{
    static const bool loaded = (initIconResources(), true);
    Q_UNUSED(loaded);
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QIcon bundled(const QString &name, const QColor &color)
{
    QByteArray data = svgData(name);
    // An unknown name gives a null icon.
    if (data.isEmpty())
        return {};
    // The colour is baked into the pixmaps as #rrggbb, without alpha, so a new colour needs a new
    // icon.
    data.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(data);
    QIcon result;
    for (const int side : {16, 22, 24, 32, 44, 48, 64}) {
        for (const qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(QSize(side, side) * ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            // Side 44 at ratio 2 is drawn as 88 by 88 pixels and then marked as 44 logical ones.
            pixmap.setDevicePixelRatio(ratio);
            result.addPixmap(pixmap);
        }
    }
    return result;
}

QIcon icon(const QString &themeName, const QColor &color)
{
    // A theme's own icon is returned as it is; `color` applies just to the bundled one.
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return bundled(themeName, color);
}

QIcon applicationIcon()
{
    static const bool loaded = (initIconResources(), true);
    Q_UNUSED(loaded);
    return QIcon::fromTheme(QStringLiteral("org.cartolo.Cartolo"),
                            QIcon(QStringLiteral(":/icons/org.cartolo.Cartolo.svg")));
}

} // namespace cartolo::ThemeIcons
