#include "sources/PdfDocument.h"

#include "sources/LocalFiles.h"
#include "sources/PdfCropBoxes.h"

#include <QByteArrayView>
#include <QFileInfo>

#include <cairo.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace cartolo {

namespace {

struct PageRef {
    PopplerPage *page;
    explicit PageRef(PopplerDocument *document, int index)
        : page(index >= 0 && index < poppler_document_get_n_pages(document) ? poppler_document_get_page(document, index)
                                                                           : nullptr)
    {
    }
    ~PageRef()
    {
        if (page)
            g_object_unref(page);
    }
    PageRef(const PageRef &) = delete;
    PageRef &operator=(const PageRef &) = delete;
};

// Integer part of a pixel extent that should be whole, without letting
// 1999.9999999 (from 841.89 * (2000 / 841.89)) lose a pixel.
int wholePixels(double extent) { return std::max(1, int(std::floor(extent + 1e-6))); }

// A file that poppler reads through its descriptor costs a system call per
// 256 bytes, every page again; one below this size is read into memory.
constexpr qint64 kInMemoryLimit = qint64(64) << 20;

// The whole file when it is small enough and reads completely, else null.
GBytes *wholeFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0 || info.st_size > kInMemoryLimit)
        return nullptr;
    const auto size = std::size_t(info.st_size);
    auto *data = static_cast<char *>(g_try_malloc(size));
    if (!data)
        return nullptr;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    if (done != size) {
        g_free(data);
        return nullptr;
    }
    return g_bytes_new_take(data, size);
}

} // namespace

PdfDocument::PdfDocument(PopplerDocument *document, QString path, std::vector<bool> emptyCropBoxes)
    : m_document(document)
    , m_path(std::move(path))
    , m_emptyCropBoxes(std::move(emptyCropBoxes))
{
}

PdfDocument::~PdfDocument() { g_object_unref(m_document); }

std::shared_ptr<PdfDocument> PdfDocument::open(const QString &path, LoadFailure *why)
{
    LoadFailure failure = LoadFailure::none;
    std::shared_ptr<PdfDocument> opened = openDocument(path, failure);
    if (why)
        *why = failure;
    return opened;
}

std::shared_ptr<PdfDocument> PdfDocument::openDocument(const QString &path, LoadFailure &why)
{
    files::ReadableFile file(path);
    if (!file.isOpen()) {
        why = file.error();
        return nullptr;
    }
    // poppler looks for the header within the first kilobyte, as readers do.
    char head[1024];
    const ssize_t headLength = ::pread(file.descriptor(), head, sizeof head, 0);
    const bool hasHeader = headLength > 0 && QByteArrayView(head, headLength).contains("%PDF-");
    GError *error = nullptr;
    // Documents that need a user password fail here with POPPLER_ERROR_ENCRYPTED;
    // owner-password-only documents open with the empty password. That is
    // null here: "" makes poppler 22 report an encrypted document as damaged.
    PopplerDocument *document = nullptr;
    if (GBytes *bytes = wholeFile(file.descriptor())) {
        document = poppler_document_new_from_bytes(bytes, nullptr, &error);
        g_bytes_unref(bytes);
    } else {
        // poppler takes the descriptor over; a dup keeps `file`'s own for it to close.
        const int fd = ::dup(file.descriptor());
        if (fd < 0) {
            why = LoadFailure::damaged;
            return nullptr;
        }
        document = poppler_document_new_from_fd(fd, nullptr, &error);
    }
    if (!document) {
        why = !hasHeader                                                       ? LoadFailure::notPictureOrPdf
              : error && g_error_matches(error, POPPLER_ERROR, POPPLER_ERROR_ENCRYPTED) ? LoadFailure::passwordProtected
                                                                                       : LoadFailure::damaged;
        g_clear_error(&error);
        return nullptr;
    }
    g_clear_error(&error);
    const int qpdfFd = ::dup(file.descriptor());
    std::vector<bool> empty = qpdfFd >= 0 ? pdfboxes::emptyCropBoxes(qpdfFd) : std::vector<bool>();
    if (qsizetype(empty.size()) != poppler_document_get_n_pages(document))
        empty.clear(); // the two readers disagree on the pages: poppler's boxes decide
    return std::shared_ptr<PdfDocument>(
        new PdfDocument(document, QFileInfo(path).absoluteFilePath(), std::move(empty)));
}

int PdfDocument::pageCount() const
{
    std::lock_guard lock(m_mutex);
    return poppler_document_get_n_pages(m_document);
}

Size PdfDocument::cropBoxSize(int pageIndex) const
{
    if (pageIndex >= 0 && std::size_t(pageIndex) < m_emptyCropBoxes.size() && m_emptyCropBoxes[std::size_t(pageIndex)])
        return {};
    std::lock_guard lock(m_mutex);
    PageRef ref(m_document, pageIndex);
    PopplerRectangle box{0, 0, 0, 0};
    if (ref.page)
        poppler_page_get_crop_box(ref.page, &box);
    return {std::abs(box.x2 - box.x1), std::abs(box.y2 - box.y1)};
}

Size PdfDocument::displayedSize(int pageIndex) const
{
    std::lock_guard lock(m_mutex);
    PageRef ref(m_document, pageIndex);
    // The crop box's size, its sides swapped for a rotation of 90 or 270.
    Size size;
    if (ref.page)
        poppler_page_get_size(ref.page, &size.width, &size.height);
    return size;
}

int PdfDocument::rotation(int pageIndex) const
{
    const Size crop = cropBoxSize(pageIndex);
    const Size shown = displayedSize(pageIndex);
    return crop != shown && crop == shown.transposed() ? 90 : 0;
}

Size PdfDocument::previewSize(Size naturalSize, int maxPixelSize)
{
    if (!(naturalSize.width > 0) || !(naturalSize.height > 0))
        return {};
    const double scale = std::min(std::max(1, maxPixelSize) / std::max(naturalSize.width, naturalSize.height), 4.0);
    return {double(wholePixels(naturalSize.width * scale)), double(wholePixels(naturalSize.height * scale))};
}

BitmapPtr PdfDocument::renderPreview(int pageIndex, Size naturalSize, int maxPixelSize, Rendering rendering) const
{
    return render(pageIndex, naturalSize, previewSize(naturalSize, maxPixelSize), rendering);
}

BitmapPtr PdfDocument::render(int pageIndex, Size naturalSize, Size pixels, Rendering rendering) const
{
    if (!(naturalSize.width > 0) || !(naturalSize.height > 0) || !(pixels.width >= 1) || !(pixels.height >= 1))
        return nullptr;
    const int width = int(pixels.width);
    const int height = int(pixels.height);
    auto bitmap = Bitmap::create(width, height);
    if (!bitmap)
        return nullptr;
    cairo_t *cr = cairo_create(bitmap->surface());
    cairo_scale(cr, width / naturalSize.width, height / naturalSize.height);
    drawPage(pageIndex, cr, rendering);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(bitmap->surface());
    return ok ? bitmap : nullptr;
}

void PdfDocument::drawPage(int pageIndex, cairo_t *cr, Rendering rendering) const
{
    std::lock_guard lock(m_mutex);
    PageRef ref(m_document, pageIndex);
    if (!ref.page)
        return;
    double width = 0, height = 0;
    poppler_page_get_size(ref.page, &width, &height);
    cairo_save(cr);
    // poppler clips to the crop box itself; this keeps the promise whatever it does.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    if (rendering == Rendering::print)
        poppler_page_render_for_printing(ref.page, cr);
    else
        poppler_page_render(ref.page, cr);
    cairo_restore(cr);
}

} // namespace cartolo
