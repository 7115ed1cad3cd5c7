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

void addPixmaps(QIcon &icon, const QByteArray &svg, const QColor &color, QIcon::Mode mode)
{
    QByteArray data = svg;
    data.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(data);
    for (const int side : {16, 22, 24, 32, 44, 48, 64}) {
        for (const qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(QSize(side, side) * ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap, mode);
        }
    }
}

} // namespace

QIcon bundled(const QString &name, const QColor &color)
{
    const QByteArray data = svgData(name);
    if (data.isEmpty())
        return {};
    QIcon result;
    addPixmaps(result, data, color, QIcon::Normal);
    return result;
}

QIcon icon(const QString &themeName, const QColor &color, const QColor &disabledColor)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    const QByteArray data = svgData(themeName);
    if (data.isEmpty())
        return {};
    QIcon result;
    addPixmaps(result, data, color, QIcon::Normal);
    addPixmaps(result, data, disabledColor, QIcon::Disabled);
    return result;
}

QIcon icon(const QString &themeName, const QColor &color)
{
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
