#include "PaperFormat.h"

#include "Units.h"

#include <QCoreApplication>

namespace cartolo {

namespace {

constexpr std::array<double, 6> kPortraitWidths = {
    936, 841.8897637795277, 595.2755905511812, 419.52755905511816, 360, 288,
};
constexpr std::array<double, 6> kPortraitHeights = {
    1368, 1190.5511811023623, 841.8897637795277, 595.2755905511812, 504, 432,
};
constexpr std::array<const char *, 6> kRawValues = {
    "a3plus", "a3", "a4", "a5", "photo13x18", "photo10x15",
};

QString tr(const char *text) { return QCoreApplication::translate("PaperFormat", text); }

} // namespace

const std::array<PaperFormat, 6> &PaperFormat::all()
{
    static const std::array<PaperFormat, 6> formats = {a3plus, a3, a4, a5, photo13x18, photo10x15};
    return formats;
}

std::optional<PaperFormat> PaperFormat::fromRawValue(QStringView raw)
{
    for (size_t i = 0; i < kRawValues.size(); ++i) {
        if (raw == QLatin1String(kRawValues[i]))
            return PaperFormat(static_cast<Case>(i));
    }
    return std::nullopt;
}

QString PaperFormat::rawValue() const { return QString::fromLatin1(kRawValues[m_value]); }

Size PaperFormat::portraitSize() const { return {kPortraitWidths[m_value], kPortraitHeights[m_value]}; }

QString PaperFormat::label() const
{
    switch (m_value) {
    case a3plus:
        return paperLabel(QStringLiteral("A3+"), 329, 483);
    case a3:
        return paperLabel(QStringLiteral("A3"), 297, 420);
    case a4:
        return paperLabel(QStringLiteral("A4"), 210, 297);
    case a5:
        return paperLabel(QStringLiteral("A5"), 148, 210);
    case photo13x18:
        return tr("13 × 18 cm");
    case photo10x15:
        return tr("10 × 15 cm");
    }
    return {};
}

QString PaperFormat::shortName() const
{
    switch (m_value) {
    case a3plus:
        return QStringLiteral("A3+");
    case a3:
        return QStringLiteral("A3");
    case a4:
        return QStringLiteral("A4");
    case a5:
        return QStringLiteral("A5");
    case photo13x18:
        return QStringLiteral("13×18");
    case photo10x15:
        return QStringLiteral("10×15");
    }
    return {};
}

QString paperLabel(const QString &title, double widthMM, double heightMM)
{
    return title + QStringLiteral(" (") + Units::format(widthMM / 10) + QStringLiteral(" × ")
        + Units::format(heightMM / 10) + QStringLiteral(" cm)");
}

const std::vector<SizePreset> &SizePreset::all()
{
    static const std::vector<SizePreset> presets = {
        {paperLabel(QStringLiteral("A4"), 210, 297), {210, 297}},
        {paperLabel(QStringLiteral("A5"), 148, 210), {148, 210}},
        {paperLabel(QStringLiteral("A6"), 105, 148), {105, 148}},
        {tr("9 × 13 cm"), {89, 127}},
        {tr("10 × 15 cm"), {102, 152}},
        {tr("13 × 18 cm"), {127, 178}},
        {tr("15 × 20 cm"), {152, 203}},
        {tr("20 × 25 cm"), {203, 254}},
        {tr("20 × 30 cm"), {203, 305}},
    };
    return presets;
}

} // namespace cartolo
