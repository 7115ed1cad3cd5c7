#pragma once

#include "document/Geometry.h"
#include "document/PlacedItem.h"

#include <QString>
#include <QStringList>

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
    // The job page when the paper is not the sheet's size (a borderless
    // paper a few points larger): the sheet is scaled uniformly to cover
    // it, centred. Unset, each page is the sheet.
    std::optional<Size> pageSize{};
};

// One page per sheet, media box = sheetSize (or pageSize), PDF pages embedded
// unchanged, JPEG files passed through and other pictures at full
// resolution, each once per document. Written to a temporary file beside
// `path` and renamed into place only when complete, so a failure never leaves
// a broken file nor touches an existing one. Returns the reason on failure;
// what the user should know of a document written anyway (a damaged page
// drawn as pixels) is added to `notices`. Any thread.
std::optional<QString> writePDF(const OutputJob &job, const QString &path, QStringList *notices = nullptr);

// The same document into an open device.
std::optional<QString> writePDF(const OutputJob &job, QIODevice &device, QStringList *notices = nullptr);

} // namespace cartolo
