#pragma once

#include "document/Geometry.h"

#include <QString>

#include <optional>

namespace cartolo {

// The job settings a print job hands to CUPS. The page already has the
// sheet's orientation and, unless pageSize says otherwise, its size; CUPS
// scales, centres and adds margins to nothing.
struct PrintJobSettings {
    std::optional<QString> printerName;
    // The chosen paper's own (PPD) name, from the printer's list. Without
    // one the job asks for paperSize by its standard (PWG) media name.
    std::optional<QString> mediaName;
    Size paperSize; // portrait, points
    // The job's page size in the page's orientation when it differs from the
    // sheet's: an oversized borderless paper, which the sheet is scaled to
    // cover, centred.
    std::optional<Size> pageSize;
    bool landscape = false;
    double marginTop = 0, marginLeft = 0, marginBottom = 0, marginRight = 0;
    double scale = 1;
    // Printable part of the chosen paper in the page's orientation, points,
    // y up from the bottom-left corner; empty without a paper from the printer.
    Rect imageableBounds;

    bool operator==(const PrintJobSettings &) const = default;
};

// The resolved print configuration for the current sheet settings.
struct PrintSetup {
    PrintJobSettings printInfo;
    std::optional<QString> printerName; // absent: no printer could be used
    std::optional<QString> paperName;   // the chosen paper's display name
    bool usesBorderlessPaper = false;
    bool borderlessAvailable = false;
    Rect printableRect; // sheet points, inside the sheet

    // Equal in everything but the job settings.
    bool isEquivalent(const PrintSetup &other) const
    {
        return printerName == other.printerName && paperName == other.paperName
            && usesBorderlessPaper == other.usesBorderlessPaper
            && borderlessAvailable == other.borderlessAvailable && printableRect == other.printableRect;
    }
};

} // namespace cartolo
