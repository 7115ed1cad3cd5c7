#pragma once

// The inspector's derived texts and warnings, as plain functions of the model's values.

#include "document/PaperFormat.h"
#include "document/PlacedItem.h"
#include "printing/PrintSetup.h"

#include <QString>

#include <optional>

namespace cartolo::InspectorTexts {

// Below this many pixels per inch of the printed item the resolution shows as a warning.
inline constexpr double kLowResolution = 150;

struct PaperStatus {
    enum Kind { none, warning, driverPaper };
    Kind kind = none;
    QString text;
};

// What the print setup means for the chosen paper: no printer, no borderless paper, or the driver's paper.
PaperStatus paperStatus(const PrintSetup &setup, const SheetSettings &settings);
// "Printable area 204 × 291 mm, margins 3 mm", with one margin, a range, or "(to the edge)", in the current unit.
QString printableDescription(const Rect &printable, Size sheetSize);
// Pixels per inch of the printed item; absent for PDF pages and items without width.
std::optional<double> effectiveResolution(const PlacedItem &item);
// True when the frame leaves the printable area by more than half a point.
bool isPartlyOutside(const PlacedItem &item, const Rect &printable);

} // namespace cartolo::InspectorTexts
