/*
 * Turns print settings, a printable area and a placed item into the texts and figures that
 * describe them. The functions keep no state and do not call each other: each works from its
 * arguments alone, apart from the unit of length, which Units supplies. Rectangles and sizes come
 * in points and are converted to millimetres or inches on the way.
 */
#include "InspectorTexts.h"

#include "document/Units.h"

#include <QCoreApplication>

#include <algorithm>

namespace cartolo::InspectorTexts {

namespace {

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cartolo::InspectorView)
};

} // namespace

// The first case that applies wins, so a missing printer hides the other messages, and a
// borderless request that cannot be met hides the driver's paper name. With none of them the
// status is a default one.
PaperStatus paperStatus(const PrintSetup &setup, const SheetSettings &settings)
{
    if (!setup.printerName)
        return {PaperStatus::warning,
                Text::tr("No printer set up: margins estimated at %1.").arg(Units::lengthText(3))};
    if (settings.borderless && !setup.usesBorderlessPaper)
        return {PaperStatus::warning,
                Text::tr("The printer has no borderless %1: it will print with its margins.")
                    .arg(settings.paper.shortName())};
    if (setup.paperName)
        return {PaperStatus::driverPaper, Text::tr("Driver paper: %1").arg(*setup.paperName)};
    return {};
}

QString printableDescription(const Rect &printable, Size sheetSize)
{
    // Left, top, right and bottom, in millimetres. The last two are measured from the far edges of
    // the sheet.
    const double margins[] = {printable.minX() / kPointsPerMM, printable.minY() / kPointsPerMM,
                              (sheetSize.width - printable.maxX()) / kPointsPerMM,
                              (sheetSize.height - printable.maxY()) / kPointsPerMM};
    const auto [lo, hi] = std::minmax_element(std::begin(margins), std::end(margins));
    const QString area = Units::sizeText(printable.width / kPointsPerMM, printable.height / kPointsPerMM);
    if (*hi < 0.05)
        return Text::tr("Printable area %1 (to the edge)").arg(area);
    // Margins that read the same in the unit are one value.
    if (*hi - *lo < 0.05 || Units::formatLength(*lo) == Units::formatLength(*hi))
        return Text::tr("Printable area %1, margins %2").arg(area, Units::lengthText(*lo));
    return Text::tr("Printable area %1, margins %2–%3 %4")
        .arg(area, Units::formatLength(*lo), Units::formatLength(*hi), Units::symbol());
}

std::optional<double> effectiveResolution(const PlacedItem &item)
{
    // Written as a negation so that a width that is not a number is turned away along with zero
    // and negative ones.
    if (!item.source || !item.source->pixelSize || !(item.width > 0))
        return std::nullopt;
    // The pixels of the part that shows are what the frame's width stretches.
    return item.source->pixelSize->width * item.shownPart().width / (item.width / 72);
}

bool isPartlyOutside(const PlacedItem &item, const Rect &printable)
{
    // In points, on each side. It absorbs rounding: a frame 0.4 over the edge counts as inside,
    // one 0.6 over does not.
    constexpr double tolerance = 0.5;
    const Rect frame = item.frame();
    return frame.minX() < printable.minX() - tolerance || frame.minY() < printable.minY() - tolerance
        || frame.maxX() > printable.maxX() + tolerance || frame.maxY() > printable.maxY() + tolerance;
}

} // namespace cartolo::InspectorTexts
