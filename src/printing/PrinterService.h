#pragma once

// Turns the sheet settings into a print setup: which printer, which of its
// papers, whether that paper is borderless and which part of the sheet the
// printer can print on. The choice is made by plain functions over a list of
// papers; PrinterDirectory is all they need from the print system, and
// CupsPrinters (printing/CupsPrinters.h) is the real one.

#include "document/Geometry.h"
#include "document/PaperFormat.h"
#include "printing/PrintSetup.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace cartolo {

// One paper of a printer as the printer describes it. The size is portrait,
// in points; the margins are the strips of the portrait paper that the printer
// cannot reach.
struct PrinterPaper {
    QString ppdName;       // the printer's own name, the only one a job may send
    QString localizedName; // display text; may be empty
    Size size;
    double marginTop = 0, marginLeft = 0, marginBottom = 0, marginRight = 0;
    // The printer turns landscape pages clockwise onto the paper (PPD
    // LandscapeOrientation Minus90); most turn them counter-clockwise.
    bool landscapeClockwise = false;

    bool operator==(const PrinterPaper &) const = default;
};

// A paper of the printer whose size matches the requested format.
struct PaperCandidate {
    PrinterPaper paper;
    QString name; // localized name, or the PPD name when that is empty
    QString ppdName;
    bool isBorderless = false;
    // A borderless paper larger than the format (HPLIP's ".FB" papers): the
    // printer sprays past the paper's edges, so the sheet is scaled to cover it.
    bool isOversized = false;

    bool operator==(const PaperCandidate &) const = default;
};

// The print system as the service sees it. Implementations answer from what
// they know at once; none of the calls may wait on an unresponsive server.
class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;
    virtual QStringList printerNames() const = 0;
    // The system's own default, which need not be one of printerNames().
    virtual std::optional<QString> systemDefaultPrinter() const = 0;
    // The printer's papers in its own order; absent when they cannot be read.
    virtual std::optional<std::vector<PrinterPaper>> papers(const QString &printer) const = 0;
};

namespace PrinterService {

// Paper sizes match when both sides differ by strictly less than this.
inline constexpr double kPaperMatchTolerance = 2.5;
// A paper whose largest margin is below this prints without margins.
inline constexpr double kBorderlessMarginLimit = 0.5;
// How much larger than the format, per side, a borderless paper may be and
// still be that format's paper.
inline constexpr double kOversizeLimit = 20;
// The margin assumed on every side when the printer's own is unknown: 3 mm.
inline constexpr double kEstimatedMargin = 3 * kPointsPerMM;

// Against the CUPS server that the environment names (CUPS_SERVER, client.conf).
// When no server answers these return at once with no printers.
std::optional<QString> defaultPrinterName();
QStringList printerNames();
PrintSetup makeSetup(const SheetSettings &settings);
bool isEquivalent(const PrintSetup &a, const PrintSetup &b);

// The same over any print system.
// The system default when it is one of the printers, else the first printer.
std::optional<QString> defaultPrinterName(const PrinterDirectory &printers);
PrintSetup makeSetup(const SheetSettings &settings, const PrinterDirectory &printers);

// Borderless by name, in the words drivers use in several languages.
bool isBorderlessByName(const PrinterPaper &paper);
// Borderless by name or by margins.
bool isBorderless(const PrinterPaper &paper);
// Other sizes drivers give this format's paper: Epson's A3+ is 329 x 483 mm.
std::vector<Size> driverSizes(PaperFormat format);
// The papers of a format: those of its size or one of its driver sizes,
// shortest PPD name first, otherwise in the printer's order; after them the
// oversized borderless ones, in the same order, leaving out those named after
// a listed paper of another size ("A6.FB" beside "A6").
std::vector<PaperCandidate> paperCandidates(const std::vector<PrinterPaper> &papers, PaperFormat format);
// The same for a portrait size that has no driver sizes.
std::vector<PaperCandidate> paperCandidates(const std::vector<PrinterPaper> &papers, Size portraitSize,
                                            const std::vector<Size> &driverSizes = {});
// Index of the candidate to print on: the first borderless one when borderless
// is wished (none if there is none), else the first with margins, else the first.
std::optional<size_t> chooseCandidate(const std::vector<PaperCandidate> &candidates, bool borderless);

// The notice for a job whose printer lists no paper of the sheet's format
// (or no borderless one when that is wished), so that it asks for the
// format's size by itself. Absent when the job goes out on a listed paper.
std::optional<QString> unlistedPaperNotice(const PrintSetup &setup, const SheetSettings &settings);

// Puts the paper and the orientation into the job settings; a paper without a
// PPD name cannot be sent to the printer, so it changes nothing and gives false.
bool apply(const PrinterPaper &paper, bool landscape, PrintJobSettings &printInfo);

// The printable part of the page in the page's own orientation, in points
// with y up from its bottom-left corner, as the print system reports it. A
// landscape page lies on the paper turned a quarter turn, counter-clockwise
// unless the paper says otherwise, as CUPS turns it.
Rect imageableBounds(const PrinterPaper &paper, bool landscape);
// Those bounds in sheet coordinates (y down), clipped to the sheet.
Rect sheetRectFromImageableBounds(const Rect &bounds, Size sheetSize);

} // namespace PrinterService
} // namespace cartolo
