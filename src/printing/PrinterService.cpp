/*
 * Resolves sheet settings into a print setup by narrowing a printer's paper list to one choice.
 * makeSetup settles the printer, has paperCandidates filter and order its papers, lets
 * chooseCandidate take one by position, and has apply copy it into the job settings before the
 * printable area is worked out. The order of the candidates therefore decides the result. The
 * overloads without a directory run the same code over CupsPrinters, and no state is kept between
 * calls.
 */
#include "PrinterService.h"

#include "CupsPrinters.h"

#include "document/Units.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

namespace cartolo::PrinterService {

namespace {

// How drivers mark their borderless papers, in lower case.
constexpr std::array<QStringView, 13> kBorderlessFragments = {
    u"fullbleed", u"borderless", u"senza bordi", u"sans marges", u"randlos", u"senza margini", u"sin márgenes",
    u"sin bordes", u"edge-to-edge", u"bord à bord", u"bordo a bordo", u"full bleed", u"no margins",
};

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PrinterService)
};

// Width is compared with width and height with height, so both sizes must be portrait. A driver's
// 595 x 842 matches 595.28 x 841.89, while 612 x 792 is nearly 17 points too wide.
bool matches(Size paper, Size requested)
{
    return std::abs(paper.width - requested.width) < kPaperMatchTolerance
        && std::abs(paper.height - requested.height) < kPaperMatchTolerance;
}

// Larger than the format by at most the limit, smaller by at most the tolerance.
bool coversWithOverspray(Size paper, Size requested)
{
    // Both sides must pass on their own. For a 288 x 432 format, a 300 x 450 paper exceeds it by
    // 12 and 18 and qualifies; at 309 wide the excess of 21 rules it out.
    const auto within = [](double excess) { return excess >= -kPaperMatchTolerance && excess <= kOversizeLimit; };
    return within(paper.width - requested.width) && within(paper.height - requested.height);
}

void sortByPpdNameLength(std::vector<PaperCandidate>::iterator first, std::vector<PaperCandidate>::iterator last)
{
    // Stable, so names of equal length stay in the printer's order. Since chooseCandidate takes
    // the first fit, a plain name wins over a longer variant of the same paper.
    std::stable_sort(first, last,
        [](const PaperCandidate &a, const PaperCandidate &b) { return a.ppdName.size() < b.ppdName.size(); });
}

} // namespace

std::optional<QString> defaultPrinterName() { return defaultPrinterName(CupsPrinters()); }

QStringList printerNames() { return CupsPrinters().printerNames(); }

PrintSetup makeSetup(const SheetSettings &settings) { return makeSetup(settings, CupsPrinters()); }

bool isEquivalent(const PrintSetup &a, const PrintSetup &b) { return a.isEquivalent(b); }

std::optional<QString> defaultPrinterName(const PrinterDirectory &printers)
{
    const QStringList names = printers.printerNames();
    if (names.isEmpty())
        return std::nullopt;
    // Asked only after the list proved non-empty: a system default that is not among the listed
    // printers is never returned.
    const std::optional<QString> system = printers.systemDefaultPrinter();
    if (system && names.contains(*system))
        return system;
    return names.first();
}

bool isBorderlessByName(const PrinterPaper &paper)
{
    // Both names are searched as one text, lowered because the fragments are in lower case. An
    // empty display name leaves just the PPD name to search.
    const QString text = (paper.localizedName + QLatin1Char(' ') + paper.ppdName).toLower();
    return std::ranges::any_of(kBorderlessFragments, [&](QStringView fragment) { return text.contains(fragment); });
}

bool isBorderless(const PrinterPaper &paper)
{
    // The widest margin decides: 0, 0, 0 and 12 give 12, so such a paper is borderless only if its
    // name says so.
    const double largest = std::max({paper.marginTop, paper.marginLeft, paper.marginBottom, paper.marginRight});
    return isBorderlessByName(paper) || largest < kBorderlessMarginLimit;
}

std::vector<Size> driverSizes(PaperFormat format)
{
    // Converted to points and given portrait, as the comparison with the printer's papers expects.
    if (format == PaperFormat::a3plus)
        return {{329 * kPointsPerMM, 483 * kPointsPerMM}};
    return {};
}

std::vector<PaperCandidate> paperCandidates(const std::vector<PrinterPaper> &papers, PaperFormat format)
{
    return paperCandidates(papers, format.portraitSize(), driverSizes(format));
}

std::vector<PaperCandidate> paperCandidates(const std::vector<PrinterPaper> &papers, Size portraitSize,
                                            const std::vector<Size> &driverSizes)
{
    // A driver size counts as an exact match, not as an oversized one.
    const auto ofTheFormat = [&](const PrinterPaper &paper) {
        return matches(paper.size, portraitSize)
            || std::ranges::any_of(driverSizes, [&](Size size) { return matches(paper.size, size); });
    };
    // HPLIP names an oversized paper after the paper it is for: "A6.FB" is
    // for "A6", which is no 10 x 15 however near their oversized sizes are.
    const auto forAnotherPaper = [&](const PrinterPaper &paper) {
        // For "A6.FB" the dot is at 2 and the base is "A6". No dot gives -1 and a leading dot 0;
        // neither leaves a base name to look up.
        const qsizetype dot = paper.ppdName.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            return false;
        const QStringView base = QStringView(paper.ppdName).left(dot);
        // The paper is rejected only if its base is listed and is not of the requested format.
        // When A6 itself is requested, the listed "A6" is of the format and "A6.FB" stays.
        return std::ranges::any_of(papers, [&](const PrinterPaper &other) {
            return other.ppdName == base && !ofTheFormat(other);
        });
    };

    std::vector<PaperCandidate> exact, oversized;
    for (const PrinterPaper &paper : papers) {
        const bool ofTheSize = ofTheFormat(paper);
        // An exact match is never also oversized, so each paper enters at most one list. Here only
        // the name counts as proof of borderless; small margins on a larger paper do not make it
        // this format's.
        const bool overspray = !ofTheSize && isBorderlessByName(paper)
            && coversWithOverspray(paper.size, portraitSize) && !forAnotherPaper(paper);
        if (!ofTheSize && !overspray)
            continue;
        (ofTheSize ? exact : oversized)
            .push_back({
                .paper = paper,
                .name = paper.localizedName.isEmpty() ? paper.ppdName : paper.localizedName,
                .ppdName = paper.ppdName,
                .isBorderless = overspray || isBorderless(paper),
                .isOversized = overspray,
            });
    }
    // Sorted separately and then joined, so every exact paper precedes every oversized one however
    // short its name. A borderless wish thus reaches an oversized paper only when no exact one is
    // borderless.
    sortByPpdNameLength(exact.begin(), exact.end());
    sortByPpdNameLength(oversized.begin(), oversized.end());
    exact.insert(exact.end(), oversized.begin(), oversized.end());
    return exact;
}

std::optional<size_t> chooseCandidate(const std::vector<PaperCandidate> &candidates, bool borderless)
{
    const auto first = [&](bool wanted) -> std::optional<size_t> {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].isBorderless == wanted)
                return i;
        }
        return std::nullopt;
    };
    // No fallback to a paper with margins: the caller gets no index, and the job then asks for the
    // format by its size.
    if (borderless)
        return first(true);
    if (const auto withMargins = first(false))
        return withMargins;
    // Reached only when all candidates are borderless, so the first one serves.
    if (!candidates.empty())
        return 0;
    return std::nullopt;
}

bool apply(const PrinterPaper &paper, bool landscape, PrintJobSettings &printInfo)
{
    // Checked before anything is written, so a refusal leaves the settings as they were. makeSetup
    // relies on the result before it sets an oversized page size.
    if (paper.ppdName.isEmpty())
        return false;
    printInfo.mediaName = paper.ppdName;
    printInfo.paperSize = paper.size;
    printInfo.landscape = landscape;
    printInfo.imageableBounds = imageableBounds(paper, landscape);
    return true;
}

Rect imageableBounds(const PrinterPaper &paper, bool landscape)
{
    // With a 595 x 842 paper and margins top 10, left 20, bottom 30, right 40, this leaves 535 x
    // 802. Portrait gives origin (20, 30); landscape swaps the sides to 802 x 535, with origin
    // (30, 40) counter-clockwise or (10, 20) clockwise.
    const double width = paper.size.width - paper.marginLeft - paper.marginRight;
    const double height = paper.size.height - paper.marginTop - paper.marginBottom;
    if (!landscape)
        return {paper.marginLeft, paper.marginBottom, width, height};
    // Counter-clockwise the page's left and bottom edges lie on the paper's
    // bottom and right edges; clockwise on its top and left edges.
    if (paper.landscapeClockwise)
        return {paper.marginTop, paper.marginLeft, height, width};
    return {paper.marginBottom, paper.marginRight, height, width};
}

Rect sheetRectFromImageableBounds(const Rect &bounds, Size sheetSize)
{
    // The top edge becomes the distance from the sheet's top: bounds from y 30 to 832 on a sheet
    // 842 high start at 10, the top margin. Clipping matters because the paper may be slightly
    // larger than the sheet.
    const Rect flipped{bounds.minX(), sheetSize.height - bounds.maxY(), bounds.width, bounds.height};
    return flipped.intersected({0, 0, sheetSize.width, sheetSize.height});
}

PrintSetup makeSetup(const SheetSettings &settings, const PrinterDirectory &printers)
{
    const Size portrait = settings.paper.portraitSize();
    PrintSetup setup;
    PrintJobSettings &info = setup.printInfo;
    // The size to ask for if no listed paper is chosen; apply replaces it with the paper's own.
    info.paperSize = portrait;

    // A remembered printer that is no longer listed gives way to the default one.
    if (settings.printerName && printers.printerNames().contains(*settings.printerName))
        setup.printerName = settings.printerName;
    else
        setup.printerName = defaultPrinterName(printers);

    std::optional<PaperCandidate> chosen;
    if (setup.printerName) {
        info.printerName = setup.printerName;
        // A paper list that cannot be read is treated as empty, so no paper is chosen but the
        // printer stays set.
        const std::vector<PaperCandidate> candidates =
            paperCandidates(printers.papers(*setup.printerName).value_or(std::vector<PrinterPaper>{}), settings.paper);
        // Looks at all candidates whatever the user wished, so it tells what is possible, not what
        // was picked.
        setup.borderlessAvailable =
            std::any_of(candidates.begin(), candidates.end(), [](const auto &c) { return c.isBorderless; });
        if (const auto index = chooseCandidate(candidates, settings.borderless)) {
            chosen = candidates[*index];
            // The paper size is portrait, so a landscape page needs it transposed: 300 x 450
            // becomes 450 x 300. For other papers the page size stays absent and the sheet's own
            // applies.
            if (apply(chosen->paper, settings.landscape, info) && chosen->isOversized)
                info.pageSize = settings.landscape ? chosen->paper.size.transposed() : chosen->paper.size;
        }
    }

    // Whatever the paper, the page is printed as it is: no margins, no scaling, no centring.
    info.landscape = settings.landscape;
    info.marginTop = info.marginLeft = info.marginBottom = info.marginRight = 0;
    info.scale = 1;

    const Size sheet = settings.sheetSize();
    // Without a printer the margins are an estimate, borderless or not: the
    // panel says so, and the area must not claim the edge.
    if (settings.borderless && setup.printerName) {
        setup.printableRect = {0, 0, sheet.width, sheet.height};
    } else if (chosen && info.imageableBounds.width > 1 && info.imageableBounds.height > 1) {
        // The size test is needed beside the choice: if apply refused a paper without a PPD name,
        // the bounds were never filled in.
        setup.printableRect = sheetRectFromImageableBounds(info.imageableBounds, sheet);
    } else {
        setup.printableRect = {kEstimatedMargin, kEstimatedMargin, sheet.width - 2 * kEstimatedMargin,
            sheet.height - 2 * kEstimatedMargin};
    }

    // The name stays absent when nothing was chosen, which is how unlistedPaperNotice recognises
    // such a job.
    if (chosen) {
        setup.usesBorderlessPaper = chosen->isBorderless;
        setup.paperName = chosen->name;
    }
    return setup;
}

std::optional<QString> unlistedPaperNotice(const PrintSetup &setup, const SheetSettings &settings)
{
    if (!setup.printerName || setup.paperName)
        return std::nullopt;
    const Size size = settings.paper.portraitSize();
    const QString asked = Units::sizeText(size.width / kPointsPerMM, size.height / kPointsPerMM);
    const QString text = settings.borderless
        ? Text::tr("The printer lists no borderless %1 paper: the job asks for %2 paper.")
        : Text::tr("The printer lists no %1 paper: the job asks for %2 paper.");
    // Both values go in with one call, so a percent sign and digit inside the first text cannot be
    // taken for the second placeholder.
    return text.arg(settings.paper.shortName(), asked);
}

} // namespace cartolo::PrinterService
