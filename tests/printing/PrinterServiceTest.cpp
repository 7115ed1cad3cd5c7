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

const Size kA4 = PaperFormat(PaperFormat::a4).portraitSize();

PrinterPaper paper(const char *ppd, const char *localized, Size size, double margin)
{
    return {QString::fromUtf8(ppd), QString::fromUtf8(localized), size, margin, margin, margin, margin};
}

const PrinterPaper kA4Plain = paper("A4", "A4", kA4, 12);
const PrinterPaper kA4Borderless = paper("A4.Borderless", "A4 (borderless)", kA4, 0);
const PrinterPaper kA4Fullbleed = paper("A4.FB", "A4 Fullbleed", kA4, 3);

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
        return it == printers.end() ? std::nullopt : it->second;
    }
};

constexpr double kRounding = 0.01; // the expected values are given to two decimals

} // namespace

TEST(PrinterServiceTest, BorderlessByNameFragmentOrMargins)
{
    struct Case {
        const char *localized;
        const char *ppd;
        double largestMargin;
        bool borderless;
    };
    const Case cases[] = {
        {"A4", "A4", 12, false},
        {"A4 (borderless)", "A4.Borderless", 12, true},
        {"A4 Fullbleed", "A4.FB", 3, true},
        {"", "A4.FullBleed", 3, true},
        {"A4 senza bordi", "A4", 3, true},
        {"A4 Sans Marges", "A4", 3, true},
        {"A4 RANDLOS", "A4", 3, true},
        {"A4 full", "bleed", 3, false}, // the joining space breaks the fragment
        {"A4", "A4", 0.4, true},
        {"A4", "A4", 0.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.localized) + " / " + c.ppd);
        PrinterPaper p = paper(c.ppd, c.localized, kA4, 0);
        p.marginRight = c.largestMargin;
        EXPECT_EQ(PS::isBorderless(p), c.borderless);
    }
}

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
        const auto candidates = PS::paperCandidates({paper("P", "P", c.size, 5)}, c.requested);
        EXPECT_EQ(candidates.size(), c.matches ? 1u : 0u);
    }
}

TEST(PrinterServiceTest, CandidatesSortedStablyByPpdNameLength)
{
    const PrinterPaper a3 = paper("A3", "A3", PaperFormat(PaperFormat::a3).portraitSize(), 12);
    const PrinterPaper unnamed = paper("A4.X", "", kA4, 8);
    const PrinterPaper sameLength = paper("A4.Y", "A4 Y", kA4, 8);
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
    for (int i = 0; i < 40; ++i)
        many.push_back(paper(i % 2 ? "A4.L" : "A4", QString::number(i).toUtf8().constData(), kA4, 5));
    for (int i = 0; i < 80; ++i) {
        if (i % 2 == (i < 40 ? 0 : 1))
            expectedOrder.append(QString::number(i % 40));
    }
    QStringList order;
    for (const auto &c : PS::paperCandidates(many, kA4))
        order.append(c.name);
    EXPECT_EQ(order, expectedOrder);
}

TEST(PrinterServiceTest, ChoiceWithAndWithoutTheBorderlessWish)
{
    const auto threeA4 = PS::paperCandidates({kA4Plain, kA4Borderless, kA4Fullbleed}, kA4);
    const auto onlyBorderless = PS::paperCandidates({kA4Borderless, kA4Fullbleed}, kA4);
    const auto onlyMargins = PS::paperCandidates({kA4Plain}, kA4);
    // The borderless paper sorts first here, by its shorter PPD name.
    const auto borderlessFirst = PS::paperCandidates({paper("A4.Plain", "A4", kA4, 5), paper("A4.0", "A4", kA4, 0)}, kA4);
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
        EXPECT_EQ(index ? std::optional(c.candidates[*index].ppdName) : std::nullopt, c.chosen);
    }
}

TEST(PrinterServiceTest, ImageableBoundsInSheetCoordinates)
{
    // Portrait paper margins: top 17.89, left 12.28, bottom 18, right 12.
    const PrinterPaper office{"A4", "A4", {595.28, 841.89}, 17.89, 12.28, 18, 12, false};
    const Size landscape = kA4.transposed();

    const Rect landscapeBounds = PS::imageableBounds(office, true);
    expectRectNear(landscapeBounds, {18, 12, 806, 571}, kRounding);
    expectRectNear(PS::sheetRectFromImageableBounds(landscapeBounds, landscape), {18, 12.28, 806, 571}, kRounding);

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

TEST(PrinterServiceTest, ApplyOnlySendsNamesFromThePrinter)
{
    PrintJobSettings info;
    ASSERT_TRUE(PS::apply(kA4Fullbleed, true, info));
    EXPECT_EQ(info.mediaName, "A4.FB");
    EXPECT_EQ(info.paperSize, kA4);
    EXPECT_TRUE(info.landscape);
    expectRectNear(info.imageableBounds, {3, 3, kA4.height - 6, kA4.width - 6}, kRounding);

    PrintJobSettings untouched;
    EXPECT_FALSE(PS::apply(paper("", "Nameless", kA4, 5), true, untouched));
    EXPECT_EQ(untouched, PrintJobSettings{});
}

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

TEST(PrinterServiceTest, MakeSetupResolvesPrinterPaperAndPrintableRect)
{
    const double m = PS::kEstimatedMargin;
    ASSERT_NEAR(m, 8.503937007874017, 1e-12);
    const Rect wholeA4{0, 0, kA4.width, kA4.height};
    const Rect estimatedA4{m, m, kA4.width - 2 * m, kA4.height - 2 * m};

    FakePrinters none;
    FakePrinters photo;
    photo.printers = {
        {"office", std::vector{paper("A4", "A4", kA4, 10)}},
        {"photo", std::vector{kA4Plain, kA4Borderless, kA4Fullbleed}},
        {"unreadable", std::nullopt},
        {"nameless", std::vector{paper("", "Nameless A4", kA4, 10)}},
    };
    photo.systemDefault = "photo";

    struct Case {
        const char *name;
        const FakePrinters &printers;
        SheetSettings settings;
        ExpectedSetup expected;
    };
    const Case cases[] = {
        {"no printer", none, {PaperFormat::a4, false, false, {}}, {{}, {}, {}, false, false, estimatedA4}},
        {"no printer, borderless wished", none, {PaperFormat::a4, false, true, {}},
            {{}, {}, {}, false, false, wholeA4}},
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectSetup(PS::makeSetup(c.settings, c.printers), c.settings, c.expected, 1e-9);
    }
}

TEST(PrinterServiceTest, NoPrinterA4MatchesTheAnnouncedEstimate)
{
    const PrintSetup setup = PS::makeSetup({PaperFormat::a4, false, false, {}}, FakePrinters());
    expectRectNear(setup.printableRect, {8.504, 8.504, 578.268, 824.882}, 0.001);
}

TEST(PrinterServiceTest, EquivalenceIgnoresOnlyTheJobSettings)
{
    FakePrinters printers;
    printers.printers = {{"photo", std::vector{kA4Plain, kA4Borderless}}};
    const PrintSetup base = PS::makeSetup({PaperFormat::a4, false, false, {}}, printers);

    PrintSetup otherJob = base;
    otherJob.printInfo.mediaName = "A4.Borderless";
    otherJob.printInfo.scale = 2;
    EXPECT_TRUE(PS::isEquivalent(base, otherJob));
    EXPECT_TRUE(PS::isEquivalent(base, PS::makeSetup({PaperFormat::a4, false, false, {}}, printers)));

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
    EXPECT_EQ(printers.papers("cartolo-photo"), std::nullopt);
    EXPECT_EQ(PS::defaultPrinterName(), std::nullopt);
    EXPECT_TRUE(PS::printerNames().isEmpty());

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
    QLocalServer silent;
    const QString socket = dir.filePath("silent.sock");
    ASSERT_TRUE(silent.listen(socket));

    CupsPrinters printers(200, socket);
    EXPECT_TRUE(printers.printerNames().isEmpty());
    EXPECT_EQ(printers.systemDefaultPrinter(), std::nullopt);
}
