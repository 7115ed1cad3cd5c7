#include "FullImageCache.h"

#include "sources/ItemSources.h"
#include "sources/PdfDocument.h"
#include "sources/PreviewCache.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cartolo {

namespace {

// A surface over a shared bitmap's pixels: cairo may hang snapshots and
// user data on a surface it draws from, and the bitmap's own surface can be
// in use on another thread (the canvas shows the same previews).
cairo_surface_t *privateView(const Bitmap &bitmap)
{
    return cairo_image_surface_create_for_data(const_cast<unsigned char *>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                               bitmap.width(), bitmap.height(), bitmap.stride());
}

// The page as printed at up to 4 pixels per point, or `maxPixels` on the longer side.
BitmapPtr rasterizedPage(const ItemSource &source, std::optional<int> maxPixels = std::nullopt)
{
    const auto &page = std::get<ItemSource::PdfPage>(source.content);
    const double longer = std::max(source.naturalSize.width, source.naturalSize.height);
    if (!page.document || !(longer > 0))
        return ItemSources::degraded(source);
    BitmapPtr bitmap = page.document->renderPreview(page.pageIndex, source.naturalSize,
                                                    maxPixels.value_or(int(4 * longer)), PdfDocument::Rendering::print);
    return bitmap ? bitmap : ItemSources::degraded(source);
}

// The data ends with the end-of-image marker, give or take some padding. A
// truncated file would come out broken instead of from its preview, and
// data appended after the image (some cameras add a video) would bloat the
// output: both are decoded instead.
bool endsWithImage(const unsigned char *bytes, qint64 size)
{
    qint64 end = size;
    while (end > 2 && size - end < 16 && (bytes[end - 1] == 0 || bytes[end - 1] == '\n' || bytes[end - 1] == '\r'
                                          || bytes[end - 1] == ' '))
        --end;
    return end >= 4 && bytes[end - 2] == 0xFF && bytes[end - 1] == 0xD9;
}

} // namespace

FullImageCache::FullImageCache(Mode mode)
    : m_mode(mode)
{
}

FullImageCache::~FullImageCache()
{
    beginPage();
    for (const Entry &entry : std::as_const(m_document))
        cairo_surface_destroy(entry.image.surface);
}

void FullImageCache::beginPage()
{
    for (const Entry &entry : std::as_const(m_page))
        cairo_surface_destroy(entry.image.surface);
    m_page.clear();
}

cairo_matrix_t FullImageCache::exifOrientation(int orientation, Size stored)
{
    const double w = stored.width;
    const double h = stored.height;
    cairo_matrix_t m;
    // x' = xx·u + xy·v + x0, y' = yx·u + yy·v + y0 from stored (u, v) to displayed (x', y').
    switch (orientation) {
    case 2: cairo_matrix_init(&m, -1, 0, 0, 1, w, 0); break;   // mirrored
    case 3: cairo_matrix_init(&m, -1, 0, 0, -1, w, h); break;  // half turn
    case 4: cairo_matrix_init(&m, 1, 0, 0, -1, 0, h); break;   // flipped
    case 5: cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0); break;    // transposed
    case 6: cairo_matrix_init(&m, 0, 1, -1, 0, h, 0); break;   // quarter turn clockwise
    case 7: cairo_matrix_init(&m, 0, -1, -1, 0, h, w); break;  // transversed
    case 8: cairo_matrix_init(&m, 0, -1, 1, 0, 0, w); break;   // quarter turn counter-clockwise
    default: cairo_matrix_init_identity(&m); break;
    }
    return m;
}

std::optional<FullImageCache::Entry> FullImageCache::passThrough(const ItemSource &source) const
{
    const auto *image = std::get_if<ItemSource::Image>(&source.content);
    if (!image || !image->path || image->embedded)
        return std::nullopt;
    const std::optional<ItemSources::JpegInfo> info = ItemSources::jpegInfo(*image->path);
    // CMYK and YCCK data would need their inversion conventions guessed: decode those.
    if (!info || (info->components != 1 && info->components != 3) || info->width <= 0 || info->height <= 0)
        return std::nullopt;

    QFile file(*image->path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size <= 0)
        return std::nullopt;
    auto *bytes = static_cast<unsigned char *>(std::malloc(size_t(size)));
    if (!bytes || file.read(reinterpret_cast<char *>(bytes), size) != size || !endsWithImage(bytes, size)) {
        std::free(bytes);
        return std::nullopt;
    }

    // An empty recording of the JPEG's stored size: cairo writes the attached
    // bytes in its place, colour space from the JPEG data. An image surface
    // would do too, but cairo copies its whole buffer when it is destroyed.
    const cairo_rectangle_t extents{0, 0, double(info->width), double(info->height)};
    cairo_surface_t *surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG, bytes, (unsigned long)size, std::free,
                                       bytes)
            != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        std::free(bytes);
        return std::nullopt;
    }

    const Size stored{double(info->width), double(info->height)};
    const bool turned = info->orientation >= 5 && info->orientation <= 8;
    Entry entry;
    entry.image = {surface, exifOrientation(info->orientation, stored), turned ? stored.transposed() : stored};
    entry.passThrough = true;
    return entry;
}

const FullImageCache::Image *FullImageCache::image(const ItemSourcePtr &source)
{
    if (!source || (source->isPdfPage() && !isRasterized(*source)))
        return nullptr;
    const ItemSource *key = source.get();
    if (auto it = m_document.constFind(key); it != m_document.constEnd())
        return &it->image;
    if (auto it = m_page.constFind(key); it != m_page.constEnd())
        return &it->image;

    if (m_mode == Mode::passThroughJpeg && !m_decodedOnly.contains(key)) {
        if (std::optional<Entry> entry = passThrough(*source)) {
            m_keep.push_back(source);
            return &m_document.insert(key, *entry)->image;
        }
        m_decodedOnly.insert(key);
        m_keep.push_back(source);
    }

    BitmapPtr bitmap;
    if (m_mode == Mode::previews && source->isPdfPage()) {
        bitmap = rasterizedPage(*source, ItemSources::kPdfPreviewPixels);
    } else if (m_mode == Mode::previews) {
        const auto *image = std::get_if<ItemSource::Image>(&source->content);
        bitmap = image && image->embedded ? image->embedded : PreviewCache::shared().previewNow(source);
        if (!bitmap)
            bitmap = source->thumbnail;
    } else {
        ++m_decodes;
        bitmap = source->isPdfPage() ? rasterizedPage(*source) : ItemSources::makeFullImage(*source);
    }
    if (!bitmap)
        return nullptr; // not kept: the next item of this source tries again
    Entry entry;
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    entry.image = {privateView(*bitmap), identity, {double(bitmap->width()), double(bitmap->height())}};
    entry.bitmap = std::move(bitmap);
    return &m_page.insert(key, entry)->image;
}

} // namespace cartolo
