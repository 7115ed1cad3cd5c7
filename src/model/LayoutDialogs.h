#pragma once

#include "printing/PdfExport.h"
#include "printing/PrintJob.h"
#include "printing/PrintSetup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace cartolo {

// What the open panel shows. The texts are already translated.
struct OpenFilesRequest {
    QString message;      // "Choose images or PDFs to place on the sheet"
    QString confirmLabel; // "Add"
    QStringList mimeTypes; // image/* and application/pdf
};

// What the print dialog needs: the finished job (for the preview), the freshly
// resolved setup (printer and paper), and whether to offer a page range.
struct PrintRequest {
    OutputJob job;
    PrintSetup setup;
    bool showsPageRange = false; // only with more than one page
};

// The dialogs the model opens, supplied by the window (or scripted in tests).
// Each call may answer at once or later; a cancelled dialog never calls `done`.
// The model guards its own lifetime, so `done` may be called after it is gone.
class LayoutDialogs {
public:
    virtual ~LayoutDialogs() = default;

    virtual void chooseFiles(const OpenFilesRequest &request, std::function<void(const QList<QUrl> &)> done) = 0;
    // `proposedName` is a file name without a folder, e.g. "Cartolo A4.pdf".
    virtual void chooseSavePath(const QString &proposedName, std::function<void(const QString &)> done) = 0;
    virtual void choosePrintOptions(const PrintRequest &request, std::function<void(const PrintOptions &)> done) = 0;
};

} // namespace cartolo
