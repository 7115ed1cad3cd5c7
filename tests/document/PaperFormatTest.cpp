#include "document/PaperFormat.h"
#include "document/Units.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace cartolo;

namespace {

struct LocaleGuard {
    explicit LocaleGuard(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

TEST(PaperFormat, SizesLabelsAndShortNamesInPickerOrder)
{
    struct Row { const char *raw; double w, h; const char *label, *shortName; };
    const Row rows[] = {
        {"a3plus", 936, 1368, "A3+ (32.9 × 48.3 cm)", "A3+"},
        {"a3", 841.8897637795277, 1190.5511811023623, "A3 (29.7 × 42 cm)", "A3"},
        {"a4", 595.2755905511812, 841.8897637795277, "A4 (21 × 29.7 cm)", "A4"},
        {"a5", 419.52755905511816, 595.2755905511812, "A5 (14.8 × 21 cm)", "A5"},
        {"photo13x18", 360, 504, "13 × 18 cm", "13×18"},
        {"photo10x15", 288, 432, "10 × 15 cm", "10×15"},
    };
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
    EXPECT_FALSE(PaperFormat::fromRawValue(u"letter").has_value());
    EXPECT_FALSE(PaperFormat::fromRawValue(u"A4").has_value());
}

TEST(PaperFormat, LandscapeSwapsTheSides)
{
    const SheetSettings s{PaperFormat::a5, true, false, std::nullopt};
    EXPECT_EQ(s.sheetSize(), (Size{595.2755905511812, 419.52755905511816}));
}

TEST(SheetSettings, EqualityComparesEveryFieldAndTheAbsentPrinter)
{
    const SheetSettings base;
    SheetSettings named = base;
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
    const Row rows[] = {
        {21, "21", "21"}, {29.7, "29.7", "29,7"}, {12.345, "12.3", "12,3"},
        {0.04, "0", "0"}, {-0.04, "0", "0"}, {1234.5, "1,234.5", "1.234,5"}, {1999.96, "2,000", "2.000"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Units::format(r.mm), QString::fromUtf8(r.english)) << r.mm;
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Units::format(r.mm), QString::fromUtf8(r.german)) << r.mm;
    }
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(paperLabel(QStringLiteral("A4"), 210, 297), QStringLiteral("A4 (21 × 29,7 cm)"));
}

TEST(SizePreset, NinePresetsInMenuOrder)
{
    const auto &all = SizePreset::all();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].title, QStringLiteral("A4 (21 × 29.7 cm)"));
    EXPECT_EQ(all[2].title, QStringLiteral("A6 (10.5 × 14.8 cm)"));
    EXPECT_EQ(all[2].sizeMM, (Size{105, 148}));
    EXPECT_EQ(all[3].title, QStringLiteral("9 × 13 cm"));
    EXPECT_EQ(all[3].sizeMM, (Size{89, 127}));
    EXPECT_EQ(all[8].title, QStringLiteral("20 × 30 cm"));
    EXPECT_EQ(all[8].sizeMM, (Size{203, 305}));
}
