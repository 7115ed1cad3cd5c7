#pragma once

#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace cartolo {

// What leaves Cartolo as a PDF file or a print job. Captured on the GUI
// thread; the sources it shares are immutable, so any thread may draw it.
struct OutputJob {
    std::vector<Sheet> pages; // the non-empty sheets, in order
    Size sheetSize;           // points, in the sheet's orientation
    bool cropMarks = false;
    QString title;
};

// One page per sheet, media box = sheetSize, images at full resolution (JPEG
// files embedded unchanged, once per document), PDF pages as vectors.
// Written to a temporary file beside `path` and renamed into place only when
// complete, so a failure never leaves a broken file nor touches an existing
// one. Returns the reason on failure. Any thread.
std::optional<QString> writePDF(const OutputJob &job, const QString &path);

// The same document into an open device.
std::optional<QString> writePDF(const OutputJob &job, QIODevice &device);

} // namespace cartolo
