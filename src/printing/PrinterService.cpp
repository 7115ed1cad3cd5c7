#include "PrinterService.h"

#include "CupsPrinters.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <cmath>

namespace cartolo::PrinterService {

namespace {

// How drivers mark their borderless papers, in lower case.
constexpr std::array<QLatin1StringView, 5> kBorderlessFragments = {
    QLatin1StringView("fullbleed"), QLatin1StringView("borderless"), QLatin1StringView("senza bordi"),
    QLatin1StringView("sans marges"), QLatin1StringView("randlos"),
};

bool matches(Size paper, Size requested)
{
    return std::abs(paper.width - requested.width) < kPaperMatchTolerance
        && std::abs(paper.height - requested.height) < kPaperMatchTolerance;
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
    const std::optional<QString> system = printers.systemDefaultPrinter();
    if (system && names.contains(*system))
        return system;
    return names.first();
}

bool isBorderless(const PrinterPaper &paper)
{
    const QString text = (paper.localizedName + QLatin1Char(' ') + paper.ppdName).toLower();
    for (QLatin1StringView fragment : kBorderlessFragments) {
        if (text.contains(fragment))
            return true;
    }
    const double largest = std::max({paper.marginTop, paper.marginLeft, paper.marginBottom, paper.marginRight});
    return largest < kBorderlessMarginLimit;
}

std::vector<PaperCandidate> paperCandidates(const std::vector<PrinterPaper> &papers, Size portraitSize)
{
    std::vector<PaperCandidate> candidates;
    for (const PrinterPaper &paper : papers) {
        if (!matches(paper.size, portraitSize))
            continue;
        candidates.push_back({
            .paper = paper,
            .name = paper.localizedName.isEmpty() ? paper.ppdName : paper.localizedName,
            .ppdName = paper.ppdName,
            .isBorderless = isBorderless(paper),
        });
    }
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const PaperCandidate &a, const PaperCandidate &b) { return a.ppdName.size() < b.ppdName.size(); });
    return candidates;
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
    if (borderless)
        return first(true);
    if (const auto withMargins = first(false))
        return withMargins;
    if (!candidates.empty())
        return 0;
    return std::nullopt;
}

bool apply(const PrinterPaper &paper, bool landscape, PrintJobSettings &printInfo)
{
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
    const Rect flipped{bounds.minX(), sheetSize.height - bounds.maxY(), bounds.width, bounds.height};
    return flipped.intersected({0, 0, sheetSize.width, sheetSize.height});
}

PrintSetup makeSetup(const SheetSettings &settings, const PrinterDirectory &printers)
{
    const Size portrait = settings.paper.portraitSize();
    PrintSetup setup;
    PrintJobSettings &info = setup.printInfo;
    info.paperSize = portrait;

    if (settings.printerName && printers.printerNames().contains(*settings.printerName))
        setup.printerName = settings.printerName;
    else
        setup.printerName = defaultPrinterName(printers);

    std::optional<PaperCandidate> chosen;
    if (setup.printerName) {
        info.printerName = setup.printerName;
        const std::vector<PaperCandidate> candidates =
            paperCandidates(printers.papers(*setup.printerName).value_or(std::vector<PrinterPaper>{}), portrait);
        setup.borderlessAvailable =
            std::any_of(candidates.begin(), candidates.end(), [](const auto &c) { return c.isBorderless; });
        if (const auto index = chooseCandidate(candidates, settings.borderless)) {
            chosen = candidates[*index];
            apply(chosen->paper, settings.landscape, info);
        }
    }

    // Whatever the paper, the page is printed as it is: no margins, no scaling, no centring.
    info.landscape = settings.landscape;
    info.marginTop = info.marginLeft = info.marginBottom = info.marginRight = 0;
    info.scale = 1;

    const Size sheet = settings.sheetSize();
    if (settings.borderless) {
        setup.printableRect = {0, 0, sheet.width, sheet.height};
    } else if (chosen && info.imageableBounds.width > 1 && info.imageableBounds.height > 1) {
        setup.printableRect = sheetRectFromImageableBounds(info.imageableBounds, sheet);
    } else {
        setup.printableRect = {kEstimatedMargin, kEstimatedMargin, sheet.width - 2 * kEstimatedMargin,
            sheet.height - 2 * kEstimatedMargin};
    }

    if (chosen) {
        setup.usesBorderlessPaper = chosen->isBorderless;
        setup.paperName = chosen->name;
    }
    return setup;
}

} // namespace cartolo::PrinterService
