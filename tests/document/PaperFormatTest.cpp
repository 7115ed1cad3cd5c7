/*
 * Checks paper formats, sheet settings, size presets and length formatting and parsing against
 * fixed tables of expected values. Two settings outlive the calls that make them: Qt's default
 * locale, which decides the decimal and grouping signs, and the choice made with Units::setChoice,
 * which decides the unit. Tests that need German numbers hold a LocaleGuard for the rest of a
 * scope, and tests that choose a unit finish with std::nullopt so the next test finds no choice.
 * The expectations outside a guard are written for English number signs.
 */
#include "document/PaperFormat.h"
#include "document/Units.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace cartolo;

namespace {

// The destructor sets US English, not the locale it found. Guards therefore don't nest: when an
// inner one ends, the outer one's locale is lost too.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

TEST(PaperFormat, SizesLabelsAndShortNamesInPickerOrder)
{
    struct Row { const char *raw; double w, h; const char *label, *shortName; };
    // Sizes are in points of 1/72 inch, portrait, so the width comes first and is the shorter
    // side: Letter is 8.5 × 72 = 612 by 11 × 72 = 792, and A4 is 210 / 25.4 × 72 = 595.28 wide.
    // Different formats may share a size: photo13x18 and photo5x7in are both 360 × 504, so a
    // format can't be recovered from its size alone.
    const Row rows[] = {
        {"a3plus", 936, 1368, "A3+ (32.9 × 48.3 cm)", "A3+"},
        {"a3", 841.8897637795277, 1190.5511811023623, "A3 (29.7 × 42 cm)", "A3"},
        {"a4", 595.2755905511812, 841.8897637795277, "A4 (21 × 29.7 cm)", "A4"},
        {"a5", 419.52755905511816, 595.2755905511812, "A5 (14.8 × 21 cm)", "A5"},
        {"photo13x18", 360, 504, "13 × 18 cm", "13×18"},
        {"photo10x15", 288, 432, "10 × 15 cm", "10×15"},
        {"letter", 612, 792, "US Letter (8.5 × 11 in)", "Letter"},
        {"legal", 612, 1008, "US Legal (8.5 × 14 in)", "Legal"},
        {"tabloid", 792, 1224, "Tabloid (11 × 17 in)", "Tabloid"},
        {"photo4x6in", 288, 432, "4 × 6 in", "4×6 in"},
        {"photo5x7in", 360, 504, "5 × 7 in", "5×7 in"},
        {"photo8x10in", 576, 720, "8 × 10 in", "8×10 in"},
    };
    // An assertion, not an expectation, because the loop indexes both lists with the same i.
    ASSERT_EQ(PaperFormat::all().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const PaperFormat f = PaperFormat::all()[i];
        SCOPED_TRACE(rows[i].raw);
        EXPECT_EQ(f.rawValue(), QString::fromUtf8(rows[i].raw));
        EXPECT_EQ(PaperFormat::fromRawValue(f.rawValue()), f);
        EXPECT_EQ(f.portraitSize(), (Size{rows[i].w, rows[i].h}));
        EXPECT_EQ(f.label(), QString::fromUtf8(rows[i].label));
        EXPECT_EQ(f.shortName(), QString::fromUtf8(rows[i].shortName));
    }
    // Lookup is by exact, case-sensitive raw value. A label, a short name or an unknown string
    // gives no format instead of a fallback.
    EXPECT_FALSE(PaperFormat::fromRawValue(u"b5").has_value());
    EXPECT_FALSE(PaperFormat::fromRawValue(u"A4").has_value());
    EXPECT_FALSE(PaperFormat::fromRawValue(u"Letter").has_value());
    EXPECT_EQ(PaperFormat::rawValueList(), QStringLiteral("a3plus, a3, a4, a5, photo13x18, photo10x15, letter, legal, "
                                                          "tabloid, photo4x6in, photo5x7in, photo8x10in"));
    // The label follows the default locale at the time of the call, so the same format now shows a
    // decimal comma, in inches as well.
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(PaperFormat(PaperFormat::letter).label(), QStringLiteral("US Letter (8,5 × 11 in)"));
}

TEST(PaperFormat, LandscapeSwapsTheSides)
{
    // The format itself stays portrait, 419.5 × 595.3; the landscape flag swaps the sides only in
    // sheetSize().
    const SheetSettings s{PaperFormat::a5, true, false, std::nullopt};
    EXPECT_EQ(s.sheetSize(), (Size{595.2755905511812, 419.52755905511816}));
}

TEST(SheetSettings, EqualityComparesEveryFieldAndTheAbsentPrinter)
{
    const SheetSettings base;
    SheetSettings named = base;
    // A null QString still fills the optional, so the printer name is present but empty, which
    // must differ from std::nullopt.
    named.printerName = QString();
    EXPECT_NE(base, named) << "an empty name is not an absent name";
    SheetSettings other = named;
    EXPECT_EQ(named, other);
    other.printerName = QStringLiteral("Office");
    EXPECT_NE(named, other);
    other = base;
    other.borderless = true;
    EXPECT_NE(base, other);
}

TEST(Units, FormatsWithTheCurrentLocale)
{
    struct Row { double mm; const char *english, *german; };
    // One decimal at most, and a trailing zero is dropped: 1999.96 rounds to 2000.0 and shows as
    // 2,000. A value that rounds to zero must lose its sign, so -0.04 gives 0 and not -0.
    const Row rows[] = {
        {21, "21", "21"}, {29.7, "29.7", "29,7"}, {12.345, "12.3", "12,3"},
        {0.04, "0", "0"}, {-0.04, "0", "0"}, {1234.5, "1,234.5", "1.234,5"}, {1999.96, "2,000", "2.000"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Units::format(r.mm), QString::fromUtf8(r.english)) << r.mm;
        // Lives for one pass of the loop, so the next row's English check runs under US English
        // again.
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Units::format(r.mm), QString::fromUtf8(r.german)) << r.mm;
    }
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // The sides go in as millimetres and come out as centimetres: 210 becomes 21 and 297 becomes
    // 29,7.
    EXPECT_EQ(paperLabel(QStringLiteral("A4"), 210, 297), QStringLiteral("A4 (21 × 29,7 cm)"));
}

TEST(SizePreset, FourteenPresetsInMenuOrder)
{
    const auto &all = SizePreset::all();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[0].title, QStringLiteral("A4 (21 × 29.7 cm)"));
    EXPECT_EQ(all[2].title, QStringLiteral("A6 (10.5 × 14.8 cm)"));
    EXPECT_EQ(all[2].sizeMM, (Size{105, 148}));
    EXPECT_EQ(all[3].title, QStringLiteral("9 × 13 cm"));
    // The title is a rounded trade name; the size is the real print, 89 × 127 mm. Deriving one
    // from the other would give wrong sizes.
    EXPECT_EQ(all[3].sizeMM, (Size{89, 127}));
    EXPECT_EQ(all[8].title, QStringLiteral("20 × 30 cm"));
    EXPECT_EQ(all[8].sizeMM, (Size{203, 305}));
    // Then the inch sizes prints are ordered in, exact in inches.
    const std::pair<const char *, Size> inches[] = {
        {"Wallet (2.5 × 3.5 in)", {63.5, 88.9}}, {"4 × 6 in", {101.6, 152.4}}, {"5 × 7 in", {127, 177.8}},
        {"8 × 10 in", {203.2, 254}}, {"Passport Photo (2 × 2 in)", {50.8, 50.8}},
    };
    // The nine metric presets fill indexes 0 to 8, so the five inch sizes start at 9. The
    // tolerance allows for rounding in the conversion from inches.
    for (size_t i = 0; i < std::size(inches); ++i) {
        EXPECT_EQ(all[9 + i].title, QString::fromUtf8(inches[i].first));
        EXPECT_NEAR(all[9 + i].sizeMM.width, inches[i].second.width, 1e-9) << inches[i].first;
        EXPECT_NEAR(all[9 + i].sizeMM.height, inches[i].second.height, 1e-9) << inches[i].first;
    }
}

TEST(Units, LengthsInMillimetresAndInches)
{
    struct Row {
        Units::Unit unit;
        double mm;
        const char *number, *text;
    };
    // Millimetres keep one decimal and inches two: 3 mm is 3 / 25.4 = 0.118, shown as 0.12. A
    // length below half of the last decimal shows as 0, as 0.1 mm does in inches (0.0039).
    const Row rows[] = {
        {Units::Unit::mm, 3, "3", "3 mm"},
        {Units::Unit::mm, 204.04, "204", "204 mm"},
        {Units::Unit::mm, 8.46, "8.5", "8.5 mm"},
        {Units::Unit::in, 3, "0.12", "0.12 in"},
        {Units::Unit::in, 25.4, "1", "1 in"},
        {Units::Unit::in, 215.9, "8.5", "8.5 in"},
        {Units::Unit::in, 266.7, "10.5", "10.5 in"},
        {Units::Unit::in, 0.1, "0", "0 in"},
        {Units::Unit::in, 1270 * 25.4, "1,270", "1,270 in"},
    };
    for (const Row &r : rows) {
        Units::setChoice(r.unit);
        EXPECT_EQ(Units::formatLength(r.mm), QString::fromUtf8(r.number)) << r.mm;
        EXPECT_EQ(Units::lengthText(r.mm), QString::fromUtf8(r.text)) << r.mm;
    }
    Units::setChoice(Units::Unit::in);
    EXPECT_EQ(Units::sizeText(215.9, 279.4), QStringLiteral("8.5 × 11 in"));
    Units::setChoice(Units::Unit::mm);
    EXPECT_EQ(Units::sizeText(215.9, 279.4), QStringLiteral("215.9 × 279.4 mm"));
    // Drops the choice, so the unit follows the locale again for later tests.
    Units::setChoice(std::nullopt);
}

TEST(Units, TypedLengthsInTheUnitOrWithOne)
{
    struct Row {
        Units::Unit unit;
        const char *typed;
        std::optional<double> mm;
    };
    // A unit typed after the number wins over the chosen one, with or without a space: 2in gives
    // 50.8 even in millimetres. Negative lengths are parsed, so a caller that needs a positive one
    // has to check for it. Text without a finite number gives no value.
    const Row rows[] = {
        {Units::Unit::mm, "12.5", 12.5},  {Units::Unit::in, "2", 50.8},     {Units::Unit::in, " 0.25 ", 6.35},
        {Units::Unit::in, "10 mm", 10},   {Units::Unit::mm, "2in", 50.8},   {Units::Unit::mm, "3 cm", 30},
        {Units::Unit::mm, "4″", 101.6}, {Units::Unit::in, "-1", -25.4}, {Units::Unit::in, "abc", std::nullopt},
        {Units::Unit::mm, "", std::nullopt}, {Units::Unit::mm, "mm", std::nullopt},
        {Units::Unit::in, "inf", std::nullopt},
    };
    for (const Row &r : rows) {
        Units::setChoice(r.unit);
        const std::optional<double> parsed = Units::parseLength(QString::fromUtf8(r.typed));
        // Stops the test on a mismatch, so that r.mm surely has a value when it is dereferenced
        // below.
        ASSERT_EQ(parsed.has_value(), r.mm.has_value()) << r.typed;
        if (parsed) {
            EXPECT_NEAR(*parsed, *r.mm, 1e-9) << r.typed;
        }
    }
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    Units::setChoice(Units::Unit::in);
    // A failed parse becomes 0, which misses 12.7 and fails the check without reading an empty
    // optional.
    EXPECT_NEAR(Units::parseLength(QStringLiteral("0,5")).value_or(0), 12.7, 1e-9);
    EXPECT_EQ(Units::formatLength(12.7), QStringLiteral("0,5"));
    Units::setChoice(std::nullopt);
}
