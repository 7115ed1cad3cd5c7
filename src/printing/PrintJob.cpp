/*
 * Turns an output job into a PDF on disk and queues it with CUPS, or draws one of its pages as a
 * preview bitmap. Submitting checks the settings first, then narrows a copy of the job to the
 * pages wanted, writes and flushes the spool file, and only then builds the CUPS options and sends
 * it. Both ways drop empty sheets through the same helper, so page numbers agree between preview
 * and print.
 */
#include "PrintJob.h"

#include "printing/PreviewImages.h"
#include "printing/SheetRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include <cairo.h>
#include <cups/cups.h>

#include <algorithm>
#include <iterator>

namespace cartolo {

namespace {

// Text::tr, not a plain helper, so that lupdate files the texts under this context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

struct CupsOptions {
    int count = 0;
    cups_option_t *list = nullptr;
    ~CupsOptions() { cupsFreeOptions(count, list); }
    void add(const char *name, const QString &value)
    {
        // CUPS copies the name and value, so the temporary UTF-8 buffer may go at once. It may
        // also move the array, hence the list passed by address and the count taken back.
        count = cupsAddOption(name, value.toUtf8().constData(), count, &list);
    }
};

// The paper a job asks for: the printer's own name for it, else the standard
// (PWG) name of its size, which CUPS matches against the printer's papers or
// makes a custom size of.
QString mediaOption(const PrintJobSettings &settings)
{
    if (settings.mediaName && !settings.mediaName->isEmpty())
        return *settings.mediaName;
    // PWG sizes are whole hundredths of a millimetre, so the points are converted first. Without a
    // match the result is empty and no media option is sent.
    const pwg_media_t *media =
        pwgMediaForSize(PWG_FROM_POINTS(settings.paperSize.width), PWG_FROM_POINTS(settings.paperSize.height));
    return media ? QString::fromUtf8(media->pwg) : QString();
}

// Page numbers count the pages that are printed: the non-empty sheets.
std::vector<Sheet> nonEmpty(const std::vector<Sheet> &sheets)
{
    std::vector<Sheet> pages;
    std::ranges::copy_if(sheets, std::back_inserter(pages), [](const Sheet &s) { return !s.items.empty(); });
    return pages;
}

} // namespace

std::optional<QString> submitPrintJob(const OutputJob &job, const PrintJobSettings &settings,
                                      const PrintOptions &options)
{
    if (!settings.printerName || settings.printerName->isEmpty())
        return Text::tr("No printer is set up.");
    if (options.copies < 1)
        return Text::tr("The number of copies must be at least 1.");

    OutputJob printed = job;
    printed.pages = nonEmpty(job.pages);
    printed.pageSize = settings.pageSize; // an oversized borderless paper, which the sheet covers
    if (options.pageRange) {
        const auto [first, last] = *options.pageRange;
        const int count = int(printed.pages.size());
        if (first < 1 || last < first || last > count)
            return Text::tr("The page range %1 to %2 is outside the %3 page(s).").arg(first).arg(last).arg(count);
        // The tail goes first, while the indexes still count from page 1. Of 5 pages with range 2
        // to 4, this drops index 4, then the next line drops index 0, leaving pages 2, 3 and 4.
        printed.pages.erase(printed.pages.begin() + last, printed.pages.end());
        printed.pages.erase(printed.pages.begin(), printed.pages.begin() + (first - 1));
    }

    QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/cartolo-print-XXXXXX.pdf"));
    if (!spool.open())
        return spool.errorString();
    if (std::optional<QString> error = writePDF(printed, spool))
        return error;
    // CUPS opens the file by name, so bytes still in Qt's buffer would be missing from the job.
    if (!spool.flush())
        return spool.errorString();

    CupsOptions cups;
    if (const QString media = mediaOption(settings); !media.isEmpty())
        cups.add("media", media);
    cups.add("print-scaling", QStringLiteral("none"));
    cups.add("copies", QString::number(options.copies));

    // The file is sent before this returns, so the temporary file may be deleted on leaving the
    // function. Job id 0 means failure.
    const int jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, settings.printerName->toUtf8().constData(),
                                     QFile::encodeName(spool.fileName()).constData(),
                                     job.title.toUtf8().constData(), cups.count, cups.list);
    if (jobId == 0)
        return QString::fromUtf8(cupsLastErrorString());
    return std::nullopt;
}

BitmapPtr renderPreviewPage(const OutputJob &job, int pageIndex, int maxPixelSize)
{
    // The index counts from 0 over the non-empty sheets, so index 0 is page 1 of a print range.
    const std::vector<Sheet> pages = nonEmpty(job.pages);
    if (pageIndex < 0 || pageIndex >= int(pages.size()))
        return nullptr;
    PreviewImages images;
    return SheetRenderer::renderBitmap(pages[size_t(pageIndex)].items, job.sheetSize, maxPixelSize,
                                       SheetRenderer::RenderQuality::full, &images, job.cropMarks);
}

} // namespace cartolo
