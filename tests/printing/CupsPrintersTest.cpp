// The printer service through a real CUPS server: the test server
// (tests/support/cups/test-cupsd) with its queues cartolo-photo (the default),
// cartolo-office, cartolo-near and, from real drivers' PPDs, cartolo-hp-photo
// and cartolo-epson, reached through CUPS_SERVER.
#include "printing/CupsPrinters.h"
#include "printing/PrinterService.h"

#include "PrinterTestHelpers.h"

#include <gtest/gtest.h>

using namespace cartolo;
using namespace cartolo::test;
namespace PS = cartolo::PrinterService;

namespace {

// About 595.28 × 841.89 pt. The expected rectangles below are built from it and not from the
// paper's own size, so a paper that differs slightly from A4 shows up as a shifted origin.
const Size kA4 = PaperFormat(PaperFormat::a4).portraitSize();
constexpr double kPpdPrecision = 0.01; // PPD numbers are read as floats

} // namespace

TEST(CupsPrintersTest, ListsTheQueuesAndTheDefault)
{
    CupsPrinters printers;
    // Asserted before anything else, since without a server the later expectations would all fail
    // and hide the cause.
    ASSERT_TRUE(printers.isConnected()) << "no CUPS server at " << qPrintable(qEnvironmentVariable("CUPS_SERVER"));
    // Sorted before the comparison, so the test does not depend on the order in which the queues
    // are reported.
    QStringList names = printers.printerNames();
    names.sort();
    EXPECT_EQ(names,
        (QStringList{"cartolo-epson", "cartolo-hp-photo", "cartolo-near", "cartolo-office", "cartolo-photo"}));
    EXPECT_EQ(printers.systemDefaultPrinter(), "cartolo-photo");
    // The service has to give the same default and the same number of queues as the connection
    // that was asked directly above.
    EXPECT_EQ(PS::defaultPrinterName(), "cartolo-photo");
    EXPECT_EQ(PS::printerNames().size(), 5);
}

TEST(CupsPrintersTest, ReadsEachPaperOfThePpd)
{
    CupsPrinters printers;
    const auto papers = printers.papers("cartolo-photo");
    ASSERT_TRUE(papers);
    // Compared unsorted on purpose: the loop below pairs the first three papers with a4s by index,
    // so A4, A4.Borderless and A4.FB must stay in front and in this order.
    EXPECT_EQ(ppdNames(*papers),
        (QStringList{"A4", "A4.Borderless", "A4.FB", "A3", "4x6", "4x6.Borderless", "Letter", "Letter.Borderless",
                     "Legal", "Tabloid", "11x17.Borderless", "5x7", "5x7.Borderless", "w576h720", "8x10.Borderless"}));

    struct Expected {
        const char *localized;
        double margin;
    };
    // The Fullbleed paper keeps 3 pt on each edge, yet the candidates test below expects it to
    // count as borderless. Borderless therefore does not mean a margin of exactly zero.
    const Expected a4s[] = {{"A4", 12}, {"A4 (borderless)", 0}, {"A4 Fullbleed", 3}};
    for (size_t i = 0; i < std::size(a4s); ++i) {
        const PrinterPaper &p = (*papers)[i];
        SCOPED_TRACE(p.ppdName.toStdString());
        EXPECT_EQ(p.localizedName, a4s[i].localized);
        EXPECT_NEAR(p.size.width, kA4.width, kPpdPrecision);
        EXPECT_NEAR(p.size.height, kA4.height, kPpdPrecision);
        // One expected number serves all four edges here, so these papers cannot reveal swapped
        // edges; the office paper below does that.
        for (double margin : {p.marginTop, p.marginLeft, p.marginBottom, p.marginRight})
            EXPECT_NEAR(margin, a4s[i].margin, kPpdPrecision);
    }

    // The office A4 has four different margins; each must land on its own edge.
    const auto office = printers.papers("cartolo-office");
    // Checks the optional and the list together, because front() on an empty list is undefined.
    ASSERT_TRUE(office && !office->empty());
    const PrinterPaper &a4 = office->front();
    EXPECT_NEAR(a4.marginTop, 17.89, kPpdPrecision);
    EXPECT_NEAR(a4.marginLeft, 12.28, kPpdPrecision);
    EXPECT_NEAR(a4.marginBottom, 18, kPpdPrecision);
    EXPECT_NEAR(a4.marginRight, 12, kPpdPrecision);
    EXPECT_FALSE(a4.landscapeClockwise);
    // The turning direction is read per paper: the office A4 says false and this one true, so a
    // fixed value would fail one of the two.
    const auto near = printers.papers("cartolo-near");
    ASSERT_TRUE(near && !near->empty());
    EXPECT_TRUE(near->front().landscapeClockwise);

    // An unknown queue gives nullopt and not an empty list, which keeps a printer that is gone
    // apart from one that has no papers.
    EXPECT_EQ(printers.papers("cartolo-gone"), std::nullopt);
}

// The expected order is not the order of papers(), where A4.Borderless stands before A4.FB. It
// matters to makeSetup(): in the next test a wish for borderless A4 ends at A4 Fullbleed, the
// first borderless candidate here.
TEST(CupsPrintersTest, ThreeA4CandidatesInPpdNameOrder)
{
    const auto papers = CupsPrinters().papers("cartolo-photo");
    ASSERT_TRUE(papers);
    const auto candidates = PS::paperCandidates(*papers, kA4);
    // Each candidate becomes one string, so a single comparison covers the number, the order, both
    // names and the borderless flag.
    QStringList names;
    for (const auto &c : candidates)
        names.append(c.name + "|" + c.ppdName + (c.isBorderless ? "|borderless" : ""));
    EXPECT_EQ(names, (QStringList{"A4|A4", "A4 Fullbleed|A4.FB|borderless", "A4 (borderless)|A4.Borderless|borderless"}));
}

// Follows settings through the choice of printer and paper to the printable rectangle. A printer
// that is gone falls back to the default one. A format without a suitable paper keeps its printer
// but gets no paper name, and a borderless wish that cannot be met does not fall back to the paper
// with margins.
TEST(CupsPrintersTest, MakeSetupThroughTheServer)
{
    struct Case {
        const char *name;
        SheetSettings settings;
        ExpectedSetup expected;
    };
    // Stands in for the driver's margins where no paper matches, as for A5 on the photo printer.
    // With borderless wished and no paper found, the rectangle is the whole sheet instead, as in
    // the office and A3 cases.
    const double m = PS::kEstimatedMargin;
    // The rectangles are measured from the sheet's top left. Office landscape: the portrait bottom
    // margin of 18 becomes the left one and the left margin of 12.28 the top one, leaving 841.89 -
    // 18 - 17.89 = 806 by 595.28 - 12.28 - 12 = 571. The 596 × 843 paper is aligned at the sheet's
    // bottom left: its printable top lies 833 above the bottom, so y is 841.89 - 833 = 8.89. A
    // size at the end is that of an oversized paper, turned with the sheet: 442 × 298 for a 432 ×
    // 288 sheet.
    const Case cases[] = {
        {"default printer, plain A4", {PaperFormat::a4, false, false, {}},
            {"cartolo-photo", "A4", "A4", false, true, {12, 12, kA4.width - 24, kA4.height - 24}}},
        {"borderless A4", {PaperFormat::a4, false, true, {}},
            {"cartolo-photo", "A4 Fullbleed", "A4.FB", true, true, {0, 0, kA4.width, kA4.height}}},
        {"borderless 10 x 15", {PaperFormat::photo10x15, true, true, {}},
            {"cartolo-photo", "10 x 15 cm (borderless)", "4x6.Borderless", true, true, {0, 0, 432, 288}}},
        {"10 x 15 with margins", {PaperFormat::photo10x15, false, false, {}},
            {"cartolo-photo", "10 x 15 cm", "4x6", false, true, {8.5, 8.5, 271, 415}}},
        {"office, landscape A4", {PaperFormat::a4, true, false, QString("cartolo-office")},
            {"cartolo-office", "A4", "A4", false, false, {18, 12.28, 806, 571}}},
        {"office, borderless wished", {PaperFormat::a4, false, true, QString("cartolo-office")},
            {"cartolo-office", {}, {}, false, false, {0, 0, kA4.width, kA4.height}}},
        {"596 x 843 matches A4", {PaperFormat::a4, false, false, QString("cartolo-near")},
            {"cartolo-near", "596 x 843 pt", "W596H843", false, false, {10, kA4.height - 833, 576, 823}}},
        {"removed printer", {PaperFormat::a4, false, false, QString("cartolo-gone")},
            {"cartolo-photo", "A4", "A4", false, true, {12, 12, kA4.width - 24, kA4.height - 24}}},
        {"no A5 on the photo printer", {PaperFormat::a5, false, false, {}},
            {"cartolo-photo", {}, {}, false, false, {m, m, 419.52755905511816 - 2 * m, 595.2755905511812 - 2 * m}}},
        {"HPLIP, borderless A4", {PaperFormat::a4, false, true, QString("cartolo-hp-photo")},
            {"cartolo-hp-photo", "A4 Borderless 210x297mm", "A4.FB", true, true, {0, 0, kA4.width, kA4.height},
                Size{605, 852}}},
        {"HPLIP, borderless 10 x 15 landscape", {PaperFormat::photo10x15, true, true, QString("cartolo-hp-photo")},
            {"cartolo-hp-photo", "Photo Borderless 4x6 in", "Photo4x6.FB", true, true, {0, 0, 432, 288},
                Size{442, 298}}},
        {"HPLIP, A4 with margins", {PaperFormat::a4, false, false, QString("cartolo-hp-photo")},
            {"cartolo-hp-photo", "A4 210x297mm", "A4", false, true, {9.72, 9.21, 576, 796.68}}},
        {"HPLIP, no A3", {PaperFormat::a3, false, true, QString("cartolo-hp-photo")},
            {"cartolo-hp-photo", {}, {}, false, false, {0, 0, 841.8897637795277, 1190.5511811023623}}},
        {"Epson, A3+ of 329 x 483 mm", {PaperFormat::a3plus, false, false, QString("cartolo-epson")},
            {"cartolo-epson", "A3+ 329 x 483 mm", "A3+", false, true, {8.4, 7.2, 915.8, 1352.4}}},
        {"Epson, borderless A3+", {PaperFormat::a3plus, false, true, QString("cartolo-epson")},
            {"cartolo-epson", "A3+ 329 x 483 mm (Borderless)", "TA3+", true, true, {0, 0, 936, 1368}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The PPD tolerance applies here too, since the margins inside the rectangles come from
        // the PPD.
        expectSetup(PS::makeSetup(c.settings), c.settings, c.expected, kPpdPrecision);
    }
}

// Checks candidates alone, without the choice makeSetup() makes from them. In each pair the paper
// with margins comes before the borderless one, and a format the driver lacks gives an empty list,
// not an error.
TEST(CupsPrintersTest, RealDriversPapersOfEachFormat)
{
    struct Case {
        const char *queue;
        PaperFormat format;
        // A plain paper ends in a bare bar, as in "A4 210x297mm|A4|", because the list of kinds is
        // then empty.
        QStringList candidates; // name|PPD name|what else it is
    };
    const Case cases[] = {
        {"cartolo-hp-photo", PaperFormat::a4,
            {"A4 210x297mm|A4|", "A4 Borderless 210x297mm|A4.FB|borderless oversized"}},
        {"cartolo-hp-photo", PaperFormat::photo10x15,
            {"Photo 4x6in|Photo4x6|", "Photo Borderless 4x6 in|Photo4x6.FB|borderless oversized"}},
        {"cartolo-hp-photo", PaperFormat::photo13x18,
            {"Photo 5x7in|Photo5x7|", "Photo Borderless 5x7in|Photo5x7.FB|borderless oversized"}},
        {"cartolo-hp-photo", PaperFormat::a5,
            {"A5 148x210mm|A5|", "A5 Borderless 148x210mm|A5.FB|borderless oversized"}},
        {"cartolo-hp-photo", PaperFormat::a3, {}},
        {"cartolo-epson", PaperFormat::a3plus,
            {"A3+ 329 x 483 mm|A3+|", "A3+ 329 x 483 mm (Borderless)|TA3+|borderless"}},
        {"cartolo-epson", PaperFormat::a3, {"A3 297 x 420 mm|A3|", "A3 297 x 420 mm (Borderless)|TA3|borderless"}},
        {"cartolo-epson", PaperFormat::photo10x15,
            {"10 x 15 cm (4 x 6 in)|4X6FULL|", "10 x 15 cm (4 x 6 in) (Borderless)|T4X6FULL|borderless"}},
    };
    // One connection serves the queues of all cases.
    CupsPrinters printers;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.queue) + " " + c.format.rawValue().toStdString());
        const auto papers = printers.papers(QString::fromLatin1(c.queue));
        ASSERT_TRUE(papers);
        QStringList names;
        for (const PaperCandidate &candidate : PS::paperCandidates(*papers, c.format)) {
            // The two flags are collected separately because they are independent: the Epson
            // papers are borderless without being oversized, the HPLIP ones are both.
            QStringList kinds;
            if (candidate.isBorderless)
                kinds << "borderless";
            if (candidate.isOversized)
                kinds << "oversized";
            names << candidate.name + "|" + candidate.ppdName + "|" + kinds.join(' ');
        }
        EXPECT_EQ(names, c.candidates);
    }
}

// The US and inch papers: their exact sizes, and the papers of the photo queue
// and of HPLIP's driver they find, with and without borders.
TEST(CupsPrintersTest, UsAndInchPapers)
{
    struct Case {
        PaperFormat format;
        Size size;
        const char *queue;
        const char *withMargins; // PPD name of the paper chosen without borderless; "" for none
        const char *borderless;  // and with borderless wished
    };
    // An inch is 72 pt, so 8 x 10 in is 576 × 720, which is how the photo queue's w576h720 is
    // found for it. Legal has no borderless paper on either queue listed, and the office queue has
    // no Tabloid at all.
    const Case cases[] = {
        {PaperFormat::letter, {612, 792}, "cartolo-photo", "Letter", "Letter.Borderless"},
        {PaperFormat::legal, {612, 1008}, "cartolo-photo", "Legal", ""},
        {PaperFormat::tabloid, {792, 1224}, "cartolo-photo", "Tabloid", "11x17.Borderless"},
        {PaperFormat::photo4x6in, {288, 432}, "cartolo-photo", "4x6", "4x6.Borderless"},
        {PaperFormat::photo5x7in, {360, 504}, "cartolo-photo", "5x7", "5x7.Borderless"},
        {PaperFormat::photo8x10in, {576, 720}, "cartolo-photo", "w576h720", "8x10.Borderless"},
        {PaperFormat::letter, {612, 792}, "cartolo-hp-photo", "Letter", "Letter.FB"},
        {PaperFormat::legal, {612, 1008}, "cartolo-hp-photo", "Legal", ""},
        {PaperFormat::photo4x6in, {288, 432}, "cartolo-hp-photo", "Photo4x6", "Photo4x6.FB"},
        {PaperFormat::photo5x7in, {360, 504}, "cartolo-hp-photo", "Photo5x7", "Photo5x7.FB"},
        {PaperFormat::letter, {612, 792}, "cartolo-epson", "Letter", "TLetter"},
        {PaperFormat::tabloid, {792, 1224}, "cartolo-epson", "USB", "TUSB"},
        {PaperFormat::photo8x10in, {576, 720}, "cartolo-epson", "8x10", "T8x10"},
        {PaperFormat::letter, {612, 792}, "cartolo-office", "Letter", ""},
        {PaperFormat::tabloid, {792, 1224}, "cartolo-office", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format.rawValue().toStdString() + " on " + c.queue);
        // Compared exactly, without the PPD tolerance: whole inches give whole points, and these
        // sizes do not come from a driver.
        EXPECT_EQ(c.format.portraitSize(), c.size);
        // Both wishes run against the same row, so a paper that is right for one and leaks into
        // the other is noticed.
        for (const bool borderless : {false, true}) {
            const SheetSettings settings{c.format, false, borderless, QString::fromLatin1(c.queue)};
            const PrintSetup setup = PS::makeSetup(settings);
            const QString expected = QString::fromLatin1(borderless ? c.borderless : c.withMargins);
            // The queue stays the chosen one even when it has no paper for the format, as with
            // Tabloid on the office queue.
            EXPECT_EQ(setup.printerName, QString::fromLatin1(c.queue));
            // An absent media name is turned into an empty string so that it equals the table's
            // entry for no paper.
            EXPECT_EQ(setup.printInfo.mediaName.value_or(QString()), expected) << "borderless " << borderless;
            EXPECT_EQ(setup.usesBorderlessPaper, borderless && !expected.isEmpty());
            // Whether borderless is available must not depend on whether it was wished, so it is
            // checked in both rounds.
            EXPECT_EQ(setup.borderlessAvailable, QString::fromLatin1(c.borderless) != QString());
        }
    }
}

// Going by the PPD names, W598H842 is 2.7 pt wider than A4 although its height fits within 0.2 pt,
// while W596H843 is off by 0.7 and 1.1 pt. Each side has to be close by itself; a good height does
// not make up for the width.
TEST(CupsPrintersTest, NearSizeThatIsTooWideDoesNotMatch)
{
    const auto papers = CupsPrinters().papers("cartolo-near");
    ASSERT_TRUE(papers);
    // Makes sure the paper that should be rejected is really offered, and offered first, so that
    // its absence below means something.
    ASSERT_EQ(ppdNames(*papers), (QStringList{"W598H842", "W596H843"}));
    const auto candidates = PS::paperCandidates(*papers, kA4);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates.front().ppdName, "W596H843");
}

TEST(CupsPrintersTest, RepeatedResolutionsAreEquivalent)
{
    const SheetSettings settings{PaperFormat::a4, true, false, QString("cartolo-office")};
    const PrintSetup first = PS::makeSetup(settings);
    const PrintSetup second = PS::makeSetup(settings);
    EXPECT_TRUE(PS::isEquivalent(first, second));
    // Same format and orientation on the default printer: the setups must differ by printer and
    // margins, or a change of printer would pass unnoticed.
    EXPECT_FALSE(PS::isEquivalent(first, PS::makeSetup({PaperFormat::a4, true, false, {}})));
}
