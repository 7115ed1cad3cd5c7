#include "ThemeIcons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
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

QByteArray tinted(const QByteArray &svg, const QColor &color)
{
    QByteArray data = svg;
    data.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    return data;
}

// A monochrome SVG drawn in one colour, or in another when disabled, at
// whatever size and scale it is asked for, when it is asked for. Drawing every
// icon at seven sizes, two scales and two states up front took half the
// window's start-up.
class TintedSvgEngine : public QIconEngine {
public:
    TintedSvgEngine(QByteArray normal, QByteArray disabled) : m_normal(std::move(normal)), m_disabled(std::move(disabled))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize pixels = size * scale;
        if (pixels.isEmpty())
            return {};
        const QString key = QStringLiteral("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(int(mode));
        if (const auto it = m_cache.constFind(key); it != m_cache.cend())
            return *it;
        const bool ownDisabled = mode == QIcon::Disabled && !m_disabled.isEmpty();
        QSvgRenderer renderer(ownDisabled ? m_disabled : m_normal);
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        if ((mode == QIcon::Disabled && !ownDisabled) || mode == QIcon::Selected) {
            // As Qt does for an icon given only its normal pixmaps.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_cache.insert(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {44, 44}, {48, 48}, {64, 64}};
    }

    QString key() const override { return QStringLiteral("cartolo-tinted-svg"); }
    QIconEngine *clone() const override { return new TintedSvgEngine(*this); }

private:
    QByteArray m_normal;
    QByteArray m_disabled; // empty: Qt's greyed version of the normal one
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QIcon bundled(const QString &name, const QColor &color)
{
    const QByteArray data = svgData(name);
    if (data.isEmpty())
        return {};
    return QIcon(new TintedSvgEngine(tinted(data, color), {}));
}

QIcon icon(const QString &themeName, const QColor &color, const QColor &disabledColor)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    const QByteArray data = svgData(themeName);
    if (data.isEmpty())
        return {};
    return QIcon(new TintedSvgEngine(tinted(data, color), tinted(data, disabledColor)));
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
