#pragma once

#include "printing/PdfExport.h"
#include "printing/PrintSetup.h"

#include <utility>

namespace cartolo {

struct PrintOptions {
    int copies = 1;
    std::optional<std::pair<int, int>> pageRange; // 1-based, inclusive
    // The printer chosen in the print dialog; absent: the setup's printer.
    std::optional<QString> printerName{};
};

// Renders the job (only the pages in range) as a PDF and hands it to CUPS
// with the printer, the paper (its own name, or its size's standard name when
// the printer lists none of the format), no scaling and the copies. The
// pages already have the sheet's orientation, so no orientation is
// requested. Returns the reason when the job could not be submitted.
std::optional<QString> submitPrintJob(const OutputJob &job, const PrintJobSettings &settings,
                                      const PrintOptions &options);

// Page `pageIndex` of the job as the printer gets it, for a preview before
// printing: white, longer side `maxPixelSize` pixels; null on failure.
// Pictures come from their previews, made now when not cached.
BitmapPtr renderPreviewPage(const OutputJob &job, int pageIndex, int maxPixelSize);

} // namespace cartolo
