// The paper choice and printable area over papers given in the test, and the
// CUPS binding when no server answers (CUPS_SERVER names a missing socket).
#include "printing/CupsPrinters.h"
#include "printing/PrinterService.h"

#include "PrinterTestHelpers.h"

#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace cartolo;
using namespace cartolo::test;
namespace PS = cartolo::PrinterService;

namespace {

// A4 is about 595.28 x 841.89 pt. The tests derive their sizes from this constant, so offsets such
// as kA4.width + 19.9 are measured from the unrounded size.
const Size kA4 = PaperFormat(PaperFormat::a4).portraitSize();

// The one margin fills the top, left, bottom and right margins alike. The aggregate's last field,
// the turning direction for landscape, keeps its default, so a test that needs uneven margins or a
// clockwise turn sets them afterwards or builds the paper itself.
PrinterPaper paper(const char *ppd, const char *localized, Size size, double margin)
{
    return {QString::fromUtf8(ppd), QString::fromUtf8(localized), size, margin, margin, margin, margin};
}

// Three papers of one size, so that size cannot tell them apart. A4.FB keeps 3 pt margins and
// counts as borderless by its name alone; A4.Borderless qualifies by its name and by its zero
// margins.
const PrinterPaper kA4Plain = paper("A4", "A4", kA4, 12);
const PrinterPaper kA4Borderless = paper("A4.Borderless", "A4 (borderless)", kA4, 0);
const PrinterPaper kA4Fullbleed = paper("A4.FB", "A4 Fullbleed", kA4, 3);

// A printer directory held in memory. The map keeps names sorted, so the first printer listed is
// the alphabetically first one, whatever order a test writes them in. A printer mapped to nullopt
// is listed but its papers cannot be read.
class FakePrinters : public PrinterDirectory {
public:
    std::map<QString, std::optional<std::vector<PrinterPaper>>> printers;
    std::optional<QString> systemDefault;

    QStringList printerNames() const override
    {
        QStringList names;
        for (const auto &entry : printers)
            names.append(entry.first);
        return names;
    }
    std::optional<QString> systemDefaultPrinter() const override { return systemDefault; }
    std::optional<std::vector<PrinterPaper>> papers(const QString &printer) const override
    {
        const auto it = printers.find(printer);
        // An unknown printer and one with unreadable papers give the same nullopt, which differs
        // from an empty list of papers.
        return it == printers.end() ? std::nullopt : it->second;
    }
};

constexpr double kRounding = 0.01; // the expected values are given to two decimals

} // namespace

// Either sign is enough: a wording in the names, even with 12 pt margins, or a largest margin
// below the limit, which lies above 0.4 pt and no higher than 0.5 pt. Letter case does not matter,
// accented capitals included, and an empty localized name leaves the PPD name to be searched.
TEST(PrinterServiceTest, BorderlessByNameFragmentOrMargins)
{
    struct Case {
        const char *localized;
        const char *ppd;
        double largestMargin;
        bool borderless;
    };
    // Rows that test a wording use margins of 3 pt or more, so that the margins cannot make them
    // borderless. The last two rows carry a plain name, so there the margin alone decides.
    const Case cases[] = {
        {"A4", "A4", 12, false},
        {"A4 (borderless)", "A4.Borderless", 12, true},
        {"A4 Fullbleed", "A4.FB", 3, true},
        {"", "A4.FullBleed", 3, true},
        {"A4 senza bordi", "A4", 3, true},
        {"A4 Sans Marges", "A4", 3, true},
        {"A4 RANDLOS", "A4", 3, true},
        {"A4 border", "less", 3, false}, // the joining space breaks the fragment
        // Wordings of real drivers' PPDs.
        {"A4 210 x 297 mm (Senza margini)", "TA4", 3, true},
        {"A4 210 x 297 mm (Sin márgenes)", "TA4", 3, true},
        {"A4 SIN MÁRGENES", "A4", 3, true},
        {"A4 sin bordes", "A4", 3, true},
        {"Letter Edge-to-Edge", "Letter", 3, true},
        {"A4 Bord à bord", "A4", 3, true},
        {"A4 bordo a bordo", "A4", 3, true},
        {"A4 Full Bleed", "A4", 3, true},
        {"A4 (No Margins)", "A4", 3, true},
        {"A4 (Sem margens)", "TA4", 3, false}, // Portuguese is not among them
        {"A4", "A4", 0.4, true},
        {"A4", "A4", 0.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.localized) + " / " + c.ppd);
        // The other three margins stay at zero and the right one alone is raised. A check that
        // looked at a single other margin, or at the smallest, would take plain A4 with 12 pt for
        // borderless.
        PrinterPaper p = paper(c.ppd, c.localized, kA4, 0);
        p.marginRight = c.largestMargin;
        EXPECT_EQ(PS::isBorderless(p), c.borderless);
    }
}

// A paper matches when its width and its height both differ by less than 2.5 pt from the requested
// size. A width of 597.77 is 2.494 pt off and passes, 597.78 is 2.504 pt off and fails. The photo
// rows sit exactly on the limit, 290.5 against 288, and show that the limit itself is excluded.
// Sides are not swapped: a transposed A4 is no match.
TEST(PrinterServiceTest, CandidatesMatchWithinTolerance)
{
    const Size photo = PaperFormat(PaperFormat::photo10x15).portraitSize();
    struct Case {
        Size size;
        Size requested;
        bool matches;
    };
    const Case cases[] = {
        {kA4, kA4, true},
        {{596, 843}, kA4, true},  // 0.72 and 1.11 off
        {{598, 842}, kA4, false}, // 2.72 off
        {{597.77, 844.38}, kA4, true},
        {{597.78, 841.89}, kA4, false},
        {{595.28, 839.38}, kA4, false},
        {kA4.transposed(), kA4, false},
        {{290.5, 432}, photo, false}, // exactly 2.5 off
        {{288, 429.5}, photo, false},
        {{285.5, 432}, photo, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        // This passes a bare size; the next test passes a paper format, which also brings in the
        // sizes drivers use for that format and the oversized borderless papers. The 5 pt margins
        // keep borderless rules out of this test.
        const auto candidates = PS::paperCandidates({paper("P", "P", c.size, 5)}, c.requested);
        EXPECT_EQ(candidates.size(), c.matches ? 1u : 0u);
    }
}

// Given a format, two more kinds of paper match. A paper borderless by name may be up to about 20
// pt larger per side, but not more than the usual tolerance smaller: A4.FB at 605 x 852 is 9.7 and
// 10.1 pt larger than A4. And A3+ also matches at 329 x 483 mm, 932.6 pt wide, although that is
// 3.4 pt narrower than 13 inches, 936 pt.
TEST(PrinterServiceTest, OversizedBorderlessAndDriverSizedPapers)
{
    const Size a3plus = PaperFormat(PaperFormat::a3plus).portraitSize();
    struct Case {
        const char *name;
        PrinterPaper paper;
        PaperFormat format;
        bool matches;
        bool oversized;
    };
    // The rows come in pairs around each limit: 19.9 against 20.1 pt larger, 2.4 against 2.6 pt
    // narrower. Zero margins without a borderless wording do not excuse a larger paper, since
    // nothing then says that the excess is meant to run off the sheet. The A3+ sizes are matches
    // of the format itself, so they are not marked as oversized.
    const Case cases[] = {
        {"HPLIP A4.FB", paper("A4.FB", "A4 Borderless 210x297mm", {605, 852}, 0), PaperFormat::a4, true, true},
        {"HPLIP A4.FB of the larger kind", paper("A4.FB", "A4 Borderless", {610.992, 855.792}, 0), PaperFormat::a4,
            true, true},
        {"HPLIP Photo4x6.FB", paper("Photo4x6.FB", "Photo Borderless 4x6 in", {298, 442}, 0), PaperFormat::photo10x15,
            true, true},
        {"19.9 pt larger", paper("X", "Borderless", {kA4.width + 19.9, kA4.height + 19.9}, 0), PaperFormat::a4, true,
            true},
        {"20.1 pt wider", paper("X", "Borderless", {kA4.width + 20.1, kA4.height}, 0), PaperFormat::a4, false, false},
        {"2.4 pt narrower, longer", paper("X", "Borderless", {kA4.width - 2.4, kA4.height + 9}, 0), PaperFormat::a4,
            true, true},
        {"2.6 pt narrower, longer", paper("X", "Borderless", {kA4.width - 2.6, kA4.height + 9}, 0), PaperFormat::a4,
            false, false},
        {"larger, borderless only by margins", paper("A4.Large", "A4 Large", {605, 852}, 0), PaperFormat::a4, false,
            false},
        {"larger with margins", paper("A4.Large", "A4 Large", {605, 852}, 5), PaperFormat::a4, false, false},
        {"Epson A3+", paper("A3+", "A3+ 329 x 483 mm", {932.6, 1369.2}, 8.5), PaperFormat::a3plus, true, false},
        {"Epson A3+ borderless", paper("TA3+", "A3+ 329 x 483 mm (Borderless)", {932.6, 1369.2}, 0),
            PaperFormat::a3plus, true, false},
        {"A3+ at 13 x 19 in", paper("A3+", "A3+", a3plus, 8.5), PaperFormat::a3plus, true, false},
        {"3 pt off 329 x 483 mm", paper("A3+", "A3+", {929.6, 1369.2}, 8.5), PaperFormat::a3plus, false, false},
        {"329 x 483 mm is no A3", paper("A3+", "A3+", {932.6, 1369.2}, 8.5), PaperFormat::a3, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto candidates = PS::paperCandidates({c.paper}, c.format);
        // This has to be an assertion that ends the test, because front() on an empty list would
        // be undefined behaviour.
        ASSERT_EQ(candidates.size(), c.matches ? 1u : 0u);
        if (c.matches) {
            EXPECT_EQ(candidates.front().isOversized, c.oversized);
            // An oversized candidate must always be marked borderless. For the others the mark has
            // to agree with isBorderless.
            EXPECT_EQ(candidates.front().isBorderless, c.oversized || PS::isBorderless(c.paper));
        }
    }

    // Oversized papers come after those of the format's size, whatever their names.
    const PrinterPaper fb = paper("A4.FB", "A4 Borderless", {605, 852}, 0);
    // This PPD name has 19 characters against 5 for A4.FB. Sorting by length alone would put it
    // last, so the order below shows that being oversized counts before the name.
    const PrinterPaper longName = paper("A4.Borderless.Photo", "A4 Photo", kA4, 0);
    const auto candidates = PS::paperCandidates({fb, longName, kA4Plain}, PaperFormat::a4);
    EXPECT_EQ(ppdNames(candidates), (QStringList{"A4", "A4.Borderless.Photo", "A4.FB"}));
    // With the borderless wish the first borderless candidate wins, so a paper of the true size is
    // taken before an oversized one. The next check leaves A4.FB as the sole borderless paper, and
    // it is then chosen at index 1, behind plain A4.
    EXPECT_EQ(PS::chooseCandidate(candidates, true), 1u);
    EXPECT_EQ(PS::chooseCandidate(PS::paperCandidates({fb, kA4Plain}, PaperFormat::a4), true), 1u);

    // HPLIP's A6 and Hagaki papers come near enough to pass for 10 x 15, but
    // are for papers of their own, listed beside them.
    const PrinterPaper a6fb = paper("A6.FB", "A6 Borderless 105x148mm", {307, 430}, 0);
    // A6.FB at 307 x 430 is 19 pt wider and 2 pt shorter than 288 x 432, which is inside both
    // limits for 10 x 15. It is 9.6 and 10.2 pt larger than plain A6, the paper it belongs to.
    const PrinterPaper photoFb = paper("Photo4x6.FB", "Photo Borderless 4x6 in", {298, 442}, 0);
    const PrinterPaper a6 = paper("A6", "A6 105x148mm", {297.36, 419.76}, 9);
    const PrinterPaper photo = paper("Photo4x6", "Photo 4x6in", {288, 432}, 9);
    // Plain A6 is in the list, so A6.FB is taken as its borderless form and left out here,
    // although plain A6 is no candidate for 10 x 15 itself.
    EXPECT_EQ(ppdNames(PS::paperCandidates({a6, a6fb, photo, photoFb}, PaperFormat::photo10x15)),
        (QStringList{"Photo4x6", "Photo4x6.FB"}));
    // Without plain A6 nothing claims A6.FB, and it stays. Both borderless papers are oversized,
    // so the shorter PPD name goes first: 5 characters against 11.
    EXPECT_EQ(ppdNames(PS::paperCandidates({a6fb, photo, photoFb}, PaperFormat::photo10x15)),
        (QStringList{"Photo4x6", "A6.FB", "Photo4x6.FB"}));
}

// Candidates of the right size are ordered by the length of the PPD name, and papers with equally
// long names keep the order the printer gave them. The choice takes the first fitting candidate,
// so this order decides which paper a job gets.
TEST(PrinterServiceTest, CandidatesSortedStablyByPpdNameLength)
{
    const PrinterPaper a3 = paper("A3", "A3", PaperFormat(PaperFormat::a3).portraitSize(), 12);
    const PrinterPaper unnamed = paper("A4.X", "", kA4, 8);
    const PrinterPaper sameLength = paper("A4.Y", "A4 Y", kA4, 8);
    // A3 must drop out, and the rest are given out of order. A4.X and A4.Y both have four
    // characters and must keep their places relative to each other.
    const auto candidates =
        PS::paperCandidates({kA4Borderless, a3, unnamed, kA4Fullbleed, kA4Plain, sameLength}, kA4);

    EXPECT_EQ(ppdNames(candidates), (QStringList{"A4", "A4.X", "A4.Y", "A4.FB", "A4.Borderless"}));
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates[0].paper, kA4Plain);
    EXPECT_EQ(candidates[1].name, "A4.X"); // no localized name: the PPD name stands in
    EXPECT_EQ(candidates[2].name, "A4 Y");
    EXPECT_EQ(candidates[3].name, "A4 Fullbleed");
    const std::vector<bool> borderless = {false, false, false, true, true};
    for (size_t i = 0; i < candidates.size(); ++i)
        EXPECT_EQ(candidates[i].isBorderless, borderless[i]) << i;

    // Enough papers of two name lengths that an unstable sort would mix them up.
    std::vector<PrinterPaper> many;
    QStringList expectedOrder;
    // Even numbers get the two-letter name and odd ones the four-letter name; the localized name
    // carries the number so that the order can be read back. The temporary UTF-8 bytes live until
    // the end of the statement, long enough for paper() to copy them into a QString.
    for (int i = 0; i < 40; ++i)
        many.push_back(paper(i % 2 ? "A4.L" : "A4", QString::number(i).toUtf8().constData(), kA4, 5));
    // The first forty steps keep the even numbers 0 to 38, the second forty the odd ones 1 to 39:
    // step 41 is odd and gives 41 % 40 = 1. That is the stable order, twenty short names and then
    // twenty long ones.
    for (int i = 0; i < 80; ++i) {
        if (i % 2 == (i < 40 ? 0 : 1))
            expectedOrder.append(QString::number(i % 40));
    }
    QStringList order;
    for (const auto &c : PS::paperCandidates(many, kA4))
        order.append(c.name);
    EXPECT_EQ(order, expectedOrder);
}

// Without the wish a paper with margins is preferred, and a borderless one is taken when there is
// nothing else. With the wish there is no such fallback: if no candidate is borderless the result
// is empty, so the caller can tell that the wish was not met.
TEST(PrinterServiceTest, ChoiceWithAndWithoutTheBorderlessWish)
{
    const auto threeA4 = PS::paperCandidates({kA4Plain, kA4Borderless, kA4Fullbleed}, kA4);
    const auto onlyBorderless = PS::paperCandidates({kA4Borderless, kA4Fullbleed}, kA4);
    const auto onlyMargins = PS::paperCandidates({kA4Plain}, kA4);
    // The borderless paper sorts first here, by its shorter PPD name.
    const auto borderlessFirst = PS::paperCandidates({paper("A4.Plain", "A4", kA4, 5), paper("A4.0", "A4", kA4, 0)}, kA4);
    // The lists are held by reference. The rows with empty braces bind to temporaries, which live
    // as long as the array because it is initialized as an aggregate with braces.
    struct Case {
        const char *name;
        const std::vector<PaperCandidate> &candidates;
        bool wish;
        std::optional<QString> chosen;
    };
    const Case cases[] = {
        {"three A4, no wish", threeA4, false, "A4"},
        {"three A4, wish", threeA4, true, "A4.FB"},
        {"all borderless, no wish", onlyBorderless, false, "A4.FB"},
        {"borderless sorted first, no wish", borderlessFirst, false, "A4.Plain"},
        {"borderless sorted first, wish", borderlessFirst, true, "A4.0"},
        {"no borderless, wish", onlyMargins, true, std::nullopt},
        {"none, no wish", {}, false, std::nullopt},
        {"none, wish", {}, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto index = PS::chooseCandidate(c.candidates, c.wish);
        // The index refers to the sorted candidates, not to the order in which the papers were
        // given. Comparing PPD names keeps the table readable and lets an empty result be compared
        // too.
        EXPECT_EQ(index ? std::optional(c.candidates[*index].ppdName) : std::nullopt, c.chosen);
    }
}

// Imageable bounds have their origin at the bottom left, sheet rectangles at the top left, so y
// changes between the two and x does not. For the portrait sheet y is 18, the bottom margin, in
// the bounds and 841.89 - 18 - 806 = 17.89, the top margin, on the sheet.
TEST(PrinterServiceTest, ImageableBoundsInSheetCoordinates)
{
    // Portrait paper margins: top 17.89, left 12.28, bottom 18, right 12.
    const PrinterPaper office{"A4", "A4", {595.28, 841.89}, 17.89, 12.28, 18, 12, false};
    const Size landscape = kA4.transposed();

    // Without the clockwise flag the paper's bottom edge becomes the left side of the landscape
    // sheet and its left edge the top. The bounds thus start at 18 and 12, the bottom and right
    // margins, and the sheet rectangle has 12.28 above it.
    const Rect landscapeBounds = PS::imageableBounds(office, true);
    expectRectNear(landscapeBounds, {18, 12, 806, 571}, kRounding);
    expectRectNear(PS::sheetRectFromImageableBounds(landscapeBounds, landscape), {18, 12.28, 806, 571}, kRounding);

    // Turned the other way, the paper's top edge is on the left and its right edge on top. The
    // size of the area is the same; its offsets change from 18 and 12.28 to 17.89 and 12.
    PrinterPaper clockwise = office;
    clockwise.landscapeClockwise = true;
    const Rect clockwiseBounds = PS::imageableBounds(clockwise, true);
    expectRectNear(clockwiseBounds, {17.89, 12.28, 806, 571}, kRounding);
    expectRectNear(PS::sheetRectFromImageableBounds(clockwiseBounds, landscape), {17.89, 12, 806, 571}, kRounding);

    const Rect portraitBounds = PS::imageableBounds(office, false);
    expectRectNear(portraitBounds, {12.28, 18, 571, 806}, kRounding);
    expectRectNear(PS::sheetRectFromImageableBounds(portraitBounds, kA4), {12.28, 17.89, 571, 806}, kRounding);

    // Bounds reaching past the sheet are clipped to it.
    expectRectNear(PS::sheetRectFromImageableBounds({-2, -3, 600, 850}, kA4), {0, 0, kA4.width, kA4.height}, 1e-9);
}

// The job names its paper by PPD name, so a paper without one cannot be requested. In that case
// apply reports false and leaves the job settings as they were, with nothing half filled in.
TEST(PrinterServiceTest, ApplyOnlySendsNamesFromThePrinter)
{
    PrintJobSettings info;
    ASSERT_TRUE(PS::apply(kA4Fullbleed, true, info));
    EXPECT_EQ(info.mediaName, "A4.FB");
    // The paper size stays portrait even for a landscape job; the flag and the turned imageable
    // bounds carry the orientation. The bounds are therefore kA4.height - 6 wide, with 3 pt off
    // each end.
    EXPECT_EQ(info.paperSize, kA4);
    EXPECT_TRUE(info.landscape);
    expectRectNear(info.imageableBounds, {3, 3, kA4.height - 6, kA4.width - 6}, kRounding);

    PrintJobSettings untouched;
    EXPECT_FALSE(PS::apply(paper("", "Nameless", kA4, 5), true, untouched));
    EXPECT_EQ(untouched, PrintJobSettings{});
}

// The system's default counts when the directory lists it. With no default, or one that is no
// longer listed, the first listed printer is taken, and with no printers the result is empty.
TEST(PrinterServiceTest, DefaultPrinterIsTheSystemOneWhenListed)
{
    FakePrinters printers;
    EXPECT_EQ(PS::defaultPrinterName(printers), std::nullopt);
    printers.printers = {{"beta", std::nullopt}, {"alpha", std::nullopt}};
    EXPECT_EQ(PS::defaultPrinterName(printers), "alpha");
    printers.systemDefault = "beta";
    EXPECT_EQ(PS::defaultPrinterName(printers), "beta");
    printers.systemDefault = "gone";
    EXPECT_EQ(PS::defaultPrinterName(printers), "alpha");
}

// Follows the whole path: the printer is resolved first, then the paper among that printer's
// candidates, then the printable rectangle and the job settings. Each step that fails leaves its
// fields empty and still yields a rectangle to lay out on.
TEST(PrinterServiceTest, MakeSetupResolvesPrinterPaperAndPrintableRect)
{
    const double m = PS::kEstimatedMargin;
    // The estimate equals 3 mm, 3 x 72 / 25.4 pt. Pinning it keeps the expected rectangles below
    // from following a change of the constant unnoticed.
    ASSERT_NEAR(m, 8.503937007874017, 1e-12);
    const Rect wholeA4{0, 0, kA4.width, kA4.height};
    const Rect estimatedA4{m, m, kA4.width - 2 * m, kA4.height - 2 * m};

    FakePrinters none;
    FakePrinters photo;
    // Each printer stands for one situation: plain paper alone, a mix with borderless ones,
    // unreadable papers, a paper that cannot be requested, and an oversized borderless paper with
    // or without plain A4 beside it.
    photo.printers = {
        {"office", std::vector{paper("A4", "A4", kA4, 10)}},
        {"photo", std::vector{kA4Plain, kA4Borderless, kA4Fullbleed}},
        {"unreadable", std::nullopt},
        {"nameless", std::vector{paper("", "Nameless A4", kA4, 10)}},
        {"hp", std::vector{paper("A4.FB", "A4 Borderless", {605, 852}, 0), paper("A4", "A4", kA4, 9)}},
        {"hp-fb", std::vector{paper("A4.FB", "A4 Borderless", {605, 852}, 0)}},
    };
    photo.systemDefault = "photo";

    struct Case {
        const char *name;
        const FakePrinters &printers;
        SheetSettings settings;
        ExpectedSetup expected;
    };
    // With no paper chosen the rectangle depends on the wish. On a known printer, an unmet
    // borderless wish still gives the whole sheet; otherwise, and always without a printer, the
    // estimated margins apply. They also replace the 10 pt margins of the paper without a PPD
    // name. With an oversized paper the rectangle is the A4 sheet, not 605 x 852, and the paper's
    // own size goes into the last field, turned for landscape.
    const Case cases[] = {
        {"no printer", none, {PaperFormat::a4, false, false, {}}, {{}, {}, {}, false, false, estimatedA4}},
        {"no printer, borderless wished", none, {PaperFormat::a4, false, true, {}},
            {{}, {}, {}, false, false, estimatedA4}},
        {"default printer", photo, {PaperFormat::a4, false, false, {}},
            {"photo", "A4", "A4", false, true, {12, 12, kA4.width - 24, kA4.height - 24}}},
        {"borderless wished", photo, {PaperFormat::a4, false, true, {}},
            {"photo", "A4 Fullbleed", "A4.FB", true, true, wholeA4}},
        {"removed printer", photo, {PaperFormat::a4, false, false, QString("gone")},
            {"photo", "A4", "A4", false, true, {12, 12, kA4.width - 24, kA4.height - 24}}},
        {"named printer without borderless, wished", photo, {PaperFormat::a4, false, true, QString("office")},
            {"office", {}, {}, false, false, wholeA4}},
        {"no matching paper", photo, {PaperFormat::a3, false, false, QString("office")},
            {"office", {}, {}, false, false, {m, m, 841.8897637795277 - 2 * m, 1190.5511811023623 - 2 * m}}},
        {"papers unreadable", photo, {PaperFormat::a4, false, false, QString("unreadable")},
            {"unreadable", {}, {}, false, false, estimatedA4}},
        {"paper without PPD name", photo, {PaperFormat::a4, false, false, QString("nameless")},
            {"nameless", "Nameless A4", {}, false, false, estimatedA4}},
        {"landscape", photo, {PaperFormat::a4, true, false, {}},
            {"photo", "A4", "A4", false, true, {12, 12, kA4.height - 24, kA4.width - 24}}},
        {"oversized borderless paper", photo, {PaperFormat::a4, false, true, QString("hp")},
            {"hp", "A4 Borderless", "A4.FB", true, true, wholeA4, Size{605, 852}}},
        {"oversized borderless paper, landscape", photo, {PaperFormat::a4, true, true, QString("hp")},
            {"hp", "A4 Borderless", "A4.FB", true, true, {0, 0, kA4.height, kA4.width}, Size{852, 605}}},
        {"plain paper beside an oversized one", photo, {PaperFormat::a4, false, false, QString("hp")},
            {"hp", "A4", "A4", false, true, {9, 9, kA4.width - 18, kA4.height - 18}}},
        {"only an oversized paper, no wish", photo, {PaperFormat::a4, false, false, QString("hp-fb")},
            {"hp-fb", "A4 Borderless", "A4.FB", true, true, wholeA4, Size{605, 852}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectSetup(PS::makeSetup(c.settings, c.printers), c.settings, c.expected, 1e-9);
    }
}

// A notice appears when a printer was found but no paper was chosen. It names the format, adds the
// word borderless if that was wished for, and gives the size in portrait even for a landscape
// sheet: 297 × 420 for A3. Without a printer there is nothing to report.
TEST(PrinterServiceTest, NoticeForAPaperThePrinterDoesNotList)
{
    FakePrinters none;
    FakePrinters printers;
    printers.printers = {{"photo", std::vector{kA4Plain, kA4Fullbleed}}, {"office", std::vector{kA4Plain}}};
    printers.systemDefault = "photo";
    struct Case {
        const char *name;
        const PrinterDirectory &printers;
        SheetSettings settings;
        std::optional<QString> notice;
    };
    const Case cases[] = {
        {"no printer", none, {PaperFormat::a4, false, false, {}}, {}},
        {"paper listed", printers, {PaperFormat::a4, true, false, {}}, {}},
        {"borderless paper listed", printers, {PaperFormat::a4, false, true, {}}, {}},
        {"no borderless paper", printers, {PaperFormat::a4, false, true, QString("office")},
            "The printer lists no borderless A4 paper: the job asks for 210 × 297 mm paper."},
        {"no paper of the format", printers, {PaperFormat::a3, true, false, {}},
            "The printer lists no A3 paper: the job asks for 297 × 420 mm paper."},
        {"no borderless 10 x 15", printers, {PaperFormat::photo10x15, false, true, {}},
            "The printer lists no borderless 10×15 paper: the job asks for 101.6 × 152.4 mm paper."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The notice is derived from the resolved setup, so the two must come from the same
        // settings. The 10 x 15 row shows that sizes keep a decimal when they need one, 101.6 ×
        // 152.4.
        EXPECT_EQ(PS::unlistedPaperNotice(PS::makeSetup(c.settings, c.printers), c.settings), c.notice);
    }
}

TEST(PrinterServiceTest, NoPrinterA4MatchesTheAnnouncedEstimate)
{
    const PrintSetup setup = PS::makeSetup({PaperFormat::a4, false, false, {}}, FakePrinters());
    expectRectNear(setup.printableRect, {8.504, 8.504, 578.268, 824.882}, 0.001);
}

// Two setups are equivalent when printer, paper name, both borderless flags and printable
// rectangle are the same. The job settings are left out, so a different media name or scale in
// them does not make a setup count as changed.
TEST(PrinterServiceTest, EquivalenceIgnoresOnlyTheJobSettings)
{
    FakePrinters printers;
    printers.printers = {{"photo", std::vector{kA4Plain, kA4Borderless}}};
    // The base uses plain A4 on a printer that also has a borderless paper. Every change below
    // therefore gives a field a value it does not have already.
    const PrintSetup base = PS::makeSetup({PaperFormat::a4, false, false, {}}, printers);

    PrintSetup otherJob = base;
    otherJob.printInfo.mediaName = "A4.Borderless";
    otherJob.printInfo.scale = 2;
    EXPECT_TRUE(PS::isEquivalent(base, otherJob));
    EXPECT_TRUE(PS::isEquivalent(base, PS::makeSetup({PaperFormat::a4, false, false, {}}, printers)));

    // Each function changes a single field of a fresh copy, so a field left out of the comparison
    // shows up by its name. Widening the rectangle by 1e-9 shows that the comparison is exact,
    // without a tolerance.
    const std::vector<std::pair<const char *, void (*)(PrintSetup &)>> changes = {
        {"printer", [](PrintSetup &s) { s.printerName.reset(); }},
        {"paper", [](PrintSetup &s) { s.paperName = "A4 (borderless)"; }},
        {"uses borderless", [](PrintSetup &s) { s.usesBorderlessPaper = true; }},
        {"borderless available", [](PrintSetup &s) { s.borderlessAvailable = false; }},
        {"printable rect", [](PrintSetup &s) { s.printableRect.width += 1e-9; }},
    };
    for (const auto &[name, change] : changes) {
        PrintSetup changed = base;
        change(changed);
        EXPECT_FALSE(PS::isEquivalent(base, changed)) << name;
    }
}

// CUPS_SERVER names a socket that does not exist (set by the test's CMake).
TEST(CupsPrintersNoServerTest, NoServerGivesTheNoPrinterSetup)
{
    CupsPrinters printers;
    EXPECT_FALSE(printers.isConnected());
    EXPECT_TRUE(printers.printerNames().isEmpty());
    // The papers are nullopt, meaning that they could not be read, rather than an empty list,
    // which would mean a printer without papers.
    EXPECT_EQ(printers.papers("cartolo-photo"), std::nullopt);
    // Called without a directory, these functions ask CUPS itself, so they depend on the
    // environment variable just as the object above does.
    EXPECT_EQ(PS::defaultPrinterName(), std::nullopt);
    EXPECT_TRUE(PS::printerNames().isEmpty());

    // The named printer is not listed and there is no default to replace it, so the setup is the
    // one for no printer at all, with estimated margins.
    const PrintSetup setup = PS::makeSetup({PaperFormat::a4, false, false, QString("cartolo-photo")});
    EXPECT_EQ(setup.printerName, std::nullopt);
    EXPECT_EQ(setup.paperName, std::nullopt);
    EXPECT_FALSE(setup.borderlessAvailable);
    expectRectNear(setup.printableRect, {8.504, 8.504, 578.268, 824.882}, 0.001);
}

TEST(CupsPrintersNoServerTest, SilentServerIsGivenUp)
{
    // Accepts the connection and never answers, like a hung cupsd.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after the directory so that it is destroyed first and closes its socket before the
    // directory is removed.
    QLocalServer silent;
    const QString socket = dir.filePath("silent.sock");
    // Without a listening socket the checks below would pass as well, but for a missing server and
    // not for a silent one.
    ASSERT_TRUE(silent.listen(socket));

    // The socket is passed directly, so this test does not go through the missing one that
    // CUPS_SERVER names. No event loop runs and nothing reads from the server, so a request gets
    // no reply.
    CupsPrinters printers(200, socket);
    EXPECT_TRUE(printers.printerNames().isEmpty());
    // Giving up must hold for this second question too, and must look the same to callers as
    // having no server: no names and no default.
    EXPECT_EQ(printers.systemDefaultPrinter(), std::nullopt);
}
