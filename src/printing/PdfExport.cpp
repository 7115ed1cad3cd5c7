#include "PdfExport.h"

#include "printing/FullImageCache.h"
#include "printing/SheetRenderer.h"
#include "sources/PdfDocument.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QSaveFile>
#include <QSet>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace cartolo {

namespace {

cairo_status_t writeToDevice(void *closure, const unsigned char *data, unsigned int length)
{
    auto *device = static_cast<QIODevice *>(closure);
    return device->write(reinterpret_cast<const char *>(data), length) == qint64(length)
        ? CAIRO_STATUS_SUCCESS
        : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t discard(void *, const unsigned char *, unsigned int) { return CAIRO_STATUS_SUCCESS; }

struct Rendered {
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    size_t failedSheet = 0; // where the surface went into an error state
};

Rendered render(const OutputJob &job, QIODevice &device, const QSet<const ItemSource *> &rasterized)
{
    // Outlives the PDF surface, which refers to the pass-through images until
    // it is finished and copies what is destroyed before.
    FullImageCache images(FullImageCache::Mode::passThroughJpeg);
    images.rasterize(rasterized);

    Rendered result;
    const Size size = job.sheetSize;
    cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(writeToDevice, &device, size.width, size.height);
    cairo_t *cr = cairo_create(pdf);
    for (; result.failedSheet < job.pages.size(); ++result.failedSheet) {
        const Sheet &sheet = job.pages[result.failedSheet];
        if (sheet.items.empty())
            continue; // an empty sheet is no page
        images.beginPage();
        cairo_save(cr);
        if (job.cropMarks)
            SheetRenderer::drawCropMarks(cr, sheet.items);
        SheetRenderer::drawItems(cr, sheet.items, SheetRenderer::RenderQuality::full, &images);
        cairo_restore(cr);
        cairo_show_page(cr);
        // Once the output failed, cairo leaks what it is still asked to draw.
        if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS)
            break;
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    result.status = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    return result;
}

// The PDF pages on the sheets from `first` on that cairo fails to write as
// vectors: a few pages with unusual content put the whole PDF surface into an
// error state. The sheets before the failure were written fine. The pages
// known so far are odd images, so those with images are tried first: finding
// out whether a page has any costs far less than writing it.
QSet<const ItemSource *> pagesWithoutVectors(const OutputJob &job, size_t first, bool onlyPagesWithImages)
{
    QSet<const ItemSource *> tried, failed;
    for (size_t i = first; i < job.pages.size(); ++i) {
        for (const PlacedItem &item : job.pages[i].items) {
            const ItemSource *source = item.source.get();
            if (!source || !source->isPdfPage() || tried.contains(source))
                continue;
            tried.insert(source);
            const auto &page = std::get<ItemSource::PdfPage>(source->content);
            if (!page.document || (onlyPagesWithImages && !page.document->hasImages(page.pageIndex)))
                continue;
            cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(discard, nullptr, source->naturalSize.width,
                                                                       source->naturalSize.height);
            cairo_t *cr = cairo_create(pdf);
            page.document->drawPage(page.pageIndex, cr, PdfDocument::Rendering::print);
            cairo_show_page(cr);
            cairo_destroy(cr);
            cairo_surface_finish(pdf);
            if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS)
                failed.insert(source);
            cairo_surface_destroy(pdf);
        }
    }
    return failed;
}

bool rewind(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    return file && file->seek(0) && file->resize(0);
}

} // namespace

std::optional<QString> writePDF(const OutputJob &job, QIODevice &device)
{
    const Size size = job.sheetSize;
    if (!(size.width > 0) || !(size.height > 0))
        return QCoreApplication::translate("PdfExport", "The sheet has no size.");
    if (std::ranges::all_of(job.pages, [](const Sheet &sheet) { return sheet.items.empty(); }))
        return QCoreApplication::translate("LayoutModel", "The sheet is empty: add an image or a PDF first.");

    const Rendered rendered = render(job, device, {});
    cairo_status_t status = rendered.status;
    // Rather a page as pixels than no PDF at all. A failure while finishing
    // the document could come from any sheet.
    const size_t first = rendered.failedSheet < job.pages.size() ? rendered.failedSheet : 0;
    for (const bool onlyPagesWithImages : {true, false}) {
        if (status == CAIRO_STATUS_SUCCESS || status == CAIRO_STATUS_WRITE_ERROR)
            break;
        const QSet<const ItemSource *> rasterized = pagesWithoutVectors(job, first, onlyPagesWithImages);
        if (!rasterized.isEmpty() && rewind(device))
            status = render(job, device, rasterized).status;
    }
    if (status == CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    if (status == CAIRO_STATUS_WRITE_ERROR && !device.errorString().isEmpty())
        return device.errorString();
    return QString::fromUtf8(cairo_status_to_string(status));
}

std::optional<QString> writePDF(const OutputJob &job, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (std::optional<QString> error = writePDF(job, file)) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace cartolo
