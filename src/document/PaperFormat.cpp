/*
 * Ties each paper's enum case to its stored raw value, its size in points and its names on screen,
 * and lists millimetre sizes for placed items. The case number is the key throughout: it indexes
 * the three tables below, and fromRawValue() turns a table index back into a case. label() and
 * shortName() look up their translated texts at each call, so they can follow a change of
 * language, while SizePreset::all() keeps the titles from its first call.
 */
#include "PaperFormat.h"

#include "Units.h"

#include <QCoreApplication>
#include <QStringList>

#include <langinfo.h>

#include <cmath>
#include <cstdint>

namespace cartolo {

namespace {

// Points, 72 to the inch, in the order of PaperFormat::Case: A4 is 210 / 25.4 * 72 = 595.28 wide.
// The metric photo papers hold the inch sizes: photo13x18 is 360 x 504, which is 5 x 7 in and
// equal to photo5x7in, so a size alone does not identify a format. An array given too few entries
// still compiles, with zeros for the rest, so a new case needs its entry in each table.
constexpr std::array<double, PaperFormat::count> kPortraitWidths = {
    936, 841.8897637795277, 595.2755905511812, 419.52755905511816, 360, 288, 612, 612, 792, 288, 360, 576,
};
constexpr std::array<double, PaperFormat::count> kPortraitHeights = {
    1368, 1190.5511811023623, 841.8897637795277, 595.2755905511812, 504, 432, 792, 1008, 1224, 432, 504, 720,
};
// Renaming an entry makes a value already stored under the old name unknown to fromRawValue().
constexpr std::array<const char *, PaperFormat::count> kRawValues = {
    "a3plus", "a3", "a4", "a5", "photo13x18", "photo10x15", "letter", "legal", "tabloid", "photo4x6in", "photo5x7in",
    "photo8x10in",
};

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PaperFormat)
};

// "4 × 6 in", with the locale's decimal separator.
QString inches(double width, double height)
{
    return Text::tr("%1 × %2 in").arg(Units::format(width), Units::format(height));
}

} // namespace

const std::array<PaperFormat, PaperFormat::count> &PaperFormat::all()
{
    static const std::array<PaperFormat, count> formats = {
        a3plus, a3, a4, a5, photo13x18, photo10x15, letter, legal, tabloid, photo4x6in, photo5x7in, photo8x10in,
    };
    return formats;
}

QString PaperFormat::rawValueList()
{
    QStringList names;
    for (const char *raw : kRawValues)
        names << QString::fromLatin1(raw);
    return names.join(QStringLiteral(", "));
}

PaperFormat PaperFormat::localeDefault()
{
    // glibc answers these two with the numbers themselves, in millimetres.
    const auto widthMM = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto heightMM = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    // 8.5 x 11 in is 215.9 x 279.4 mm; locales round it to 216 x 279.
    if (std::abs(widthMM - 216) <= 1 && std::abs(heightMM - 279) <= 1)
        return letter;
    // A locale with A4 paper ends here: its 210 mm is 6 mm away from 216, past the 1 mm allowed.
    return a3;
}

std::optional<PaperFormat> PaperFormat::fromRawValue(QStringView raw)
{
    // The match is exact and case-sensitive. The index of the hit becomes the case, which holds
    // only while kRawValues keeps the enum's order.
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
    // Without a default label, a compiler that warns about unhandled enum values can point out a
    // newly added case. The figures here are for display alone; portraitSize() takes its own from
    // the tables.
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
        return Text::tr("13 × 18 cm");
    case photo10x15:
        return Text::tr("10 × 15 cm");
    case letter:
        return inchPaperLabel(Text::tr("US Letter"), 8.5, 11);
    case legal:
        return inchPaperLabel(Text::tr("US Legal"), 8.5, 14);
    case tabloid:
        return inchPaperLabel(Text::tr("Tabloid"), 11, 17);
    case photo4x6in:
        return inches(4, 6);
    case photo5x7in:
        return inches(5, 7);
    case photo8x10in:
        return inches(8, 10);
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
    case letter:
        return Text::tr("Letter");
    case legal:
        return Text::tr("Legal");
    case tabloid:
        return Text::tr("Tabloid");
    case photo4x6in:
        return Text::tr("4×6 in");
    case photo5x7in:
        return Text::tr("5×7 in");
    case photo8x10in:
        return Text::tr("8×10 in");
    }
    return {};
}

QString paperLabel(const QString &title, double widthMM, double heightMM)
{
    // Units::format keeps one decimal at most, so 297 mm reads as 29.7 and 420 mm as 42.
    return title + QStringLiteral(" (") + Units::format(widthMM / 10) + QStringLiteral(" × ")
        + Units::format(heightMM / 10) + QStringLiteral(" cm)");
}

QString inchPaperLabel(const QString &title, double widthIn, double heightIn)
{
    return title + QStringLiteral(" (") + inches(widthIn, heightIn) + QLatin1Char(')');
}

const std::vector<SizePreset> &SizePreset::all()
{
    // The metric photo titles are nominal, while their sizes are the inch formats rounded to whole
    // millimetres: "10 × 15 cm" is 102 x 152, a different size from the exact 101.6 x 152.4 of "4
    // × 6 in".
    static const std::vector<SizePreset> presets = {
        {paperLabel(QStringLiteral("A4"), 210, 297), {210, 297}},
        {paperLabel(QStringLiteral("A5"), 148, 210), {148, 210}},
        {paperLabel(QStringLiteral("A6"), 105, 148), {105, 148}},
        {Text::tr("9 × 13 cm"), {89, 127}},
        {Text::tr("10 × 15 cm"), {102, 152}},
        {Text::tr("13 × 18 cm"), {127, 178}},
        {Text::tr("15 × 20 cm"), {152, 203}},
        {Text::tr("20 × 25 cm"), {203, 254}},
        {Text::tr("20 × 30 cm"), {203, 305}},
        {inchPaperLabel(Text::tr("Wallet"), 2.5, 3.5), {2.5 * 25.4, 3.5 * 25.4}},
        {inches(4, 6), {4 * 25.4, 6 * 25.4}},
        {inches(5, 7), {5 * 25.4, 7 * 25.4}},
        {inches(8, 10), {8 * 25.4, 10 * 25.4}},
        {inchPaperLabel(Text::tr("Passport Photo"), 2, 2), {2 * 25.4, 2 * 25.4}},
    };
    return presets;
}

} // namespace cartolo
