#include "sources/ItemSources.h"

#include "sources/ColourProfiles.h"
#include "sources/ImageMetadata.h"
#include "sources/JpegDecoder.h"
#include "sources/LocalFiles.h"
#include "sources/PdfDocument.h"
#include "sources/PreviewCache.h"
#include "sources/QtImages.h"
#include "sources/ReadableTypes.h"
#include "sources/VipsSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>

#include <cairo.h>
#include <vips/vips.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace cartolo::ItemSources {

namespace {

// The picture's own EXIF block, for formats whose container is not parsed here.
QByteArray exifBlob(VipsImage *image)
{
    const void *data = nullptr;
    size_t length = 0;
    if (vips_image_get_typeof(image, VIPS_META_EXIF_NAME) == 0
        || vips_image_get_blob(image, VIPS_META_EXIF_NAME, &data, &length) != 0) {
        vips::clearError();
        return {};
    }
    return QByteArray(static_cast<const char *>(data), qsizetype(length));
}

// A GIF's decoder holds its whole canvas at 4 bytes a pixel, however small the
// thumbnail: a 78-byte file claiming 43577 x 14407 took 3.5 GB and half a
// minute. No real GIF comes near this.
constexpr double kMaxGifPixels = 64e6;

bool isHostileSize(int width, int height, const QString &loader)
{
    const double limit = loader.startsWith(QLatin1String("gifload")) ? kMaxGifPixels : vips::kMaxImagePixels;
    return double(width) * height > limit;
}

// The opened file's bytes: from memory when it was read there, else from the
// disk; null when the file no longer opens.
std::unique_ptr<QIODevice> fileBytes(const vips::OpenedImage &opened, const QString &path)
{
    if (const QByteArray bytes = opened.bytes(); !bytes.isEmpty()) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    auto file = std::make_unique<QFile>();
    if (!files::openForReading(*file, path))
        return nullptr;
    return file;
}

Size imagePreviewSize(Size pixels, int limit);
BitmapPtr resized(const BitmapPtr &bitmap, Size size);

// libvips' pipeline costs milliseconds a picture whatever its size, more than
// a small PNG takes to decode: those go through Qt's reader.
constexpr double kSmallPicturePixels = 1 << 20;

// A small upright PNG, whole, resized as libvips' thumbnail would; null when
// it is none of these or is cut short or damaged (libvips then decides).
BitmapPtr smallPng(const QString &path, const vips::OpenedImage &opened, int limit)
{
    const VipsImage *header = opened.image.get();
    // A tagged one goes through libvips, which converts it as output sees it.
    if (!opened.loader.startsWith(QLatin1String("pngload")) || vips::orientation(opened.image.get()) != 1
        || double(header->Xsize) * header->Ysize > kSmallPicturePixels || colour::profileOf(opened.image.get()))
        return nullptr;
    const std::unique_ptr<QIODevice> file = fileBytes(opened, path);
    if (!file || file->size() < 20 || !file->seek(file->size() - 8)
        || file->read(8) != QByteArray("IEND\xae\x42\x60\x82", 8) || !file->seek(0))
        return nullptr;
    QImageReader reader(file.get(), "png");
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.width() != header->Xsize || image.height() != header->Ysize)
        return nullptr;
    // Untagged as far as output goes: Qt's reading of gAMA, cHRM or a profile
    // Little CMS refused must not change the colours on screen alone.
    image.setColorSpace(QColorSpace());
    return resized(qtimages::toBitmap(image), imagePreviewSize({double(image.width()), double(image.height())}, limit));
}

// The decoding below holds the whole shrunk picture at once, where libvips
// streams it through the resize: only for pictures up to this many pixels
// after the shrink (a thumbnail, a small photo's preview).
constexpr double kScaledDecodePixels = 1 << 22;

// `opened` decoded at 1/shrink by libjpeg-turbo from its bytes in memory,
// with the header's orientation and profile; null when that is not done
// here (then libvips decodes it).
vips::ImagePtr decodeJpegScaled(const vips::OpenedImage &opened, int shrink)
{
    const QByteArray bytes = opened.bytes();
    const VipsImage *stored = opened.image.get();
    if (bytes.isEmpty() || double(stored->Xsize / shrink) * (stored->Ysize / shrink) > kScaledDecodePixels)
        return nullptr;
    vips::ImagePtr decoded = jpeg::decodeScaled(bytes, shrink);
    if (!decoded)
        return nullptr;
    VipsImage *header = opened.image.get();
    if (vips_image_get_typeof(header, VIPS_META_ORIENTATION) != 0)
        vips_image_set_int(decoded.get(), VIPS_META_ORIENTATION, vips::orientation(header));
    const void *icc = nullptr;
    size_t length = 0;
    if (vips_image_get_typeof(header, VIPS_META_ICC_NAME) != 0
        && vips_image_get_blob(header, VIPS_META_ICC_NAME, &icc, &length) == 0)
        vips_image_set_blob_copy(decoded.get(), VIPS_META_ICC_NAME, icc, length);
    vips::clearError();
    return decoded;
}

// The decoded picture, shrunk on load where the JPEG decoder can do it and the
// result stays at least `limit` pixels long, then resized and turned upright.
// `opened` is the file opened already (its header read), when at hand.
BitmapPtr decodeUpright(const QString &path, int limit, vips::OpenedImage opened = {})
{
    if (!opened.image)
        opened = vips::openInMemory(path);
    if (!opened.image)
        return opened.failure == LoadFailure::notPictureOrPdf ? qtimages::decode(path, limit) : nullptr;
    const int longest = std::max(opened.image->Xsize, opened.image->Ysize);
    if (isHostileSize(opened.image->Xsize, opened.image->Ysize, opened.loader))
        return nullptr;
    if (BitmapPtr small = smallPng(path, opened, limit))
        return small;
    int shrink = 1;
    if (opened.isJpeg()) {
        while (shrink < 8 && longest / (shrink * 2) >= limit)
            shrink *= 2;
    }
    if (shrink > 1) {
        if (vips::ImagePtr decoded = decodeJpegScaled(opened, shrink)) {
            opened.image = std::move(decoded);
        } else {
            opened = vips::reopen(opened, path, shrink);
            if (!opened.image)
                return nullptr;
        }
    }
    // libvips' thumbnail converts CMYK by its own rules, a few levels off
    // what the profile says, and cuts 16 bits to 8 by dropping the low byte:
    // such pictures are converted before, as output will see them.
    VipsImage *input = opened.image.get();
    vips::ImagePtr converted;
    if (const ColourProfilePtr profile = colour::profileOf(input)) {
        if (profile->space == ColourProfile::Space::cmyk)
            converted.reset(colour::toSrgb(input, *profile));
        else if (input->BandFmt != VIPS_FORMAT_UCHAR)
            converted.reset(colour::eightBits(input));
        if (converted)
            input = converted.get();
    }
    VipsImage *resized = nullptr;
    if (vips_thumbnail_image(input, &resized, limit, "height", limit, "size", VIPS_SIZE_DOWN, nullptr)
        != 0) {
        vips::clearError();
        return nullptr;
    }
    vips::ImagePtr keep(resized);
    return vips::toBitmap(resized);
}

// Each side scaled by the same integer ratio and truncated, at least 1, so
// that the longer side gets exactly `limit`; unchanged when small enough.
Size reducedSize(Size pixels, int limit)
{
    const qint64 w = qint64(pixels.width);
    const qint64 h = qint64(pixels.height);
    const qint64 m = std::max(w, h);
    if (limit >= m)
        return pixels;
    const qint64 l = std::max(0, limit);
    return {double(std::max<qint64>(1, w * l / m)), double(std::max<qint64>(1, h * l / m))};
}

// What libvips' thumbnail gives a picture: the longer side at the limit, the
// other rounded.
Size imagePreviewSize(Size pixels, int limit)
{
    const double m = std::max(pixels.width, pixels.height);
    if (limit >= m)
        return pixels;
    const double scale = limit / m;
    if (pixels.width >= pixels.height)
        return {double(limit), std::max(1.0, std::rint(pixels.height * scale))};
    return {std::max(1.0, std::rint(pixels.width * scale)), double(limit)};
}

// `bitmap` drawn over exactly `size` pixels; the same object when it has that size.
BitmapPtr resized(const BitmapPtr &bitmap, Size size)
{
    if (!bitmap)
        return nullptr;
    const int w = bitmap->width();
    const int h = bitmap->height();
    const int nw = int(size.width);
    const int nh = int(size.height);
    if (nw == w && nh == h)
        return bitmap;
    auto result = Bitmap::create(nw, nh);
    if (!result)
        return nullptr;
    cairo_t *cr = cairo_create(result->surface());
    cairo_scale(cr, double(nw) / w, double(nh) / h);
    cairo_set_source_surface(cr, bitmap->surface(), 0, 0);
    cairo_pattern_t *pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD); // no transparent fringe at the edges
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(result->surface());
    return ok ? BitmapPtr(result) : nullptr;
}

// A stated resolution that would make a side shorter than a point, or finer
// than any scanner, is a broken field: it counts as absent.
std::optional<double> plausibleDpi(std::optional<double> dpi, int pixels)
{
    if (!dpi || !(*dpi <= kMaxPlausibleDpi) || !(pixels / *dpi * 72 >= 1))
        return std::nullopt;
    return dpi;
}

// What loading needs of a picture's header, from libvips or else Qt's readers.
struct PictureHeader {
    int width = 0;
    int height = 0;
    int orientation = 1;
    metadata::Resolution stated;
    LoadFailure failure = LoadFailure::none;
    vips::OpenedImage opened; // when libvips read it
};

// `inMemory`: the file is read once into memory, for decoding after the header.
PictureHeader readHeader(const QString &path, bool inMemory)
{
    PictureHeader header;
    header.opened = inMemory ? vips::openInMemory(path) : vips::open(path);
    if (VipsImage *image = header.opened.image.get()) {
        header.width = vips_image_get_width(image);
        header.height = vips_image_get_height(image);
        header.orientation = vips::orientation(image);
        if (const std::unique_ptr<QIODevice> file = fileBytes(header.opened, path))
            header.stated = metadata::readResolution(*file, header.opened.loader, exifBlob(image));
        else
            header.stated = metadata::readResolution(path, header.opened.loader, exifBlob(image));
        return header;
    }
    header.failure = header.opened.failure;
    if (header.failure != LoadFailure::notPictureOrPdf)
        return header;
    const qtimages::Header read = qtimages::readHeader(path);
    header.width = read.width;
    header.height = read.height;
    header.stated = read.resolution;
    header.failure = read.failure;
    return header;
}

Loaded imageSource(const QString &path, const LoadOptions &options)
{
    PictureHeader header = readHeader(path, options.thumbnails);
    if (header.failure != LoadFailure::none)
        return {{}, header.failure};
    const int pw = header.width;
    const int ph = header.height;
    if (pw <= 0 || ph <= 0)
        return {{}, LoadFailure::damaged};
    if (isHostileSize(pw, ph, header.opened.loader))
        return {{}, LoadFailure::tooLarge};
    const bool swap = header.orientation >= 5 && header.orientation <= 8;

    const metadata::Resolution &stated = header.stated;
    double dpiX = plausibleDpi(stated.x, pw).value_or(72.0);
    double dpiY = plausibleDpi(stated.y, ph).value_or(dpiX);
    if (!(dpiX >= 1))
        dpiX = 72;
    if (!(dpiY >= 1))
        dpiY = dpiX;

    auto source = std::make_shared<ItemSource>();
    source->content = ItemSource::Image{path, nullptr};
    source->name = files::displayFileName(path);
    source->profile = colour::profileOf(header.opened.image.get());
    if (swap) {
        source->naturalSize = {ph / dpiY * 72, pw / dpiX * 72};
        source->pixelSize = Size{double(ph), double(pw)};
        source->dpi = dpiY;
    } else {
        source->naturalSize = {pw / dpiX * 72, ph / dpiY * 72};
        source->pixelSize = Size{double(pw), double(ph)};
        source->dpi = dpiX;
    }
    source->previewSize = imagePreviewSize(*source->pixelSize, kImagePreviewPixels);
    if (!options.thumbnails)
        return {{source}};
    // A header that reads makes a source: a file cut short shows what decodes,
    // and one whose data decodes not at all has no thumbnail.
    source->thumbnail =
        resized(decodeUpright(path, kThumbnailPixels, std::move(header.opened)), thumbnailSize(*source));
    return {{source}};
}

Loaded pdfSources(const QString &path, const LoadOptions &options)
{
    Loaded loaded;
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(path, &loaded.failure);
    if (!document)
        return loaded;
    const int count = document->pageCount();
    const QString name = files::displayFileName(path);
    for (int index = 0; index < count; ++index) {
        const Size crop = document->cropBoxSize(index);
        if (!(crop.width > 0) || !(crop.height > 0))
            continue;
        auto source = std::make_shared<ItemSource>();
        source->content = ItemSource::PdfPage{document, index};
        source->name = count == 1 ? name
                                  : QCoreApplication::translate("ItemSources", "%1 — page %2")
                                        .arg(name)
                                        .arg(index + 1);
        source->naturalSize = document->displayedSize(index);
        source->previewSize = PdfDocument::previewSize(source->naturalSize, kPdfPreviewPixels);
        if (options.thumbnails && options.pdfThumbnailsLater)
            source->lateThumbnail = std::make_shared<LateThumbnail>();
        else if (options.thumbnails)
            source->thumbnail = makePageThumbnail(*source);
        loaded.sources.push_back(source);
    }
    if (loaded.sources.empty())
        loaded.failure = LoadFailure::noPages;
    return loaded;
}

} // namespace

Size thumbnailSize(const ItemSource &source) { return reducedSize(source.previewSize, kThumbnailPixels); }

BitmapPtr makePageThumbnail(const ItemSource &source)
{
    const auto *page = std::get_if<ItemSource::PdfPage>(&source.content);
    return page && page->document ? page->document->render(page->pageIndex, source.naturalSize, thumbnailSize(source))
                                  : nullptr;
}

Loaded loadFile(const QString &path, const LoadOptions &options)
{
    try {
        // The name decides, not the content: a JPEG saved as photo.pdf is refused.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        if (type.isValid() && type.inherits(QStringLiteral("application/pdf")))
            return pdfSources(path, options);
        Loaded image = imageSource(path, options);
        if (!image.sources.empty() || image.failure != LoadFailure::notPictureOrPdf)
            return image;
        return pdfSources(path, options);
    } catch (const std::bad_alloc &) {
        return {{}, LoadFailure::outOfMemory};
    }
}

std::vector<ItemSourcePtr> load(const QString &path, const LoadOptions &options)
{
    return loadFile(path, options).sources;
}

ItemSourcePtr loadImage(const QString &path, const LoadOptions &options)
{
    Loaded loaded = imageSource(path, options);
    return loaded.sources.empty() ? nullptr : loaded.sources.front();
}

std::vector<ItemSourcePtr> loadPDF(const QString &path, const LoadOptions &options)
{
    return pdfSources(path, options).sources;
}

ItemSourcePtr fromImage(BitmapPtr bitmap, const QString &name)
{
    if (!bitmap)
        return nullptr;
    auto source = std::make_shared<ItemSource>();
    const Size size{double(bitmap->width()), double(bitmap->height())};
    source->name = name;
    source->naturalSize = size;
    source->pixelSize = size;
    source->dpi = 72.0;
    source->previewSize = reducedSize(size, kImagePreviewPixels);
    source->thumbnail = resized(bitmap, thumbnailSize(*source));
    source->content = ItemSource::Image{std::nullopt, std::move(bitmap)};
    return source;
}

ItemSourcePtr fromImage(const QImage &image, const QString &name)
{
    return fromImage(qtimages::toBitmap(image), name);
}

BitmapPtr degraded(const ItemSource &source)
{
    const BitmapPtr preview = PreviewCache::shared().cached(source);
    return preview ? preview : source.thumbnail;
}

BitmapPtr makeFullImage(const ItemSource &source)
{
    const auto *image = std::get_if<ItemSource::Image>(&source.content);
    if (!image)
        return nullptr;
    if (image->embedded)
        return image->embedded;
    const BitmapPtr fallback = degraded(source);
    if (!image->path)
        return fallback;
    const vips::OpenedImage opened = vips::open(*image->path);
    if (!opened.image) {
        if (opened.failure != LoadFailure::notPictureOrPdf || !source.pixelSize)
            return fallback;
        const BitmapPtr full =
            qtimages::decode(*image->path, int(std::max(source.pixelSize->width, source.pixelSize->height)));
        return full ? full : fallback;
    }
    const int width = opened.image->Xsize;
    const int height = opened.image->Ysize;
    const int longest = std::max(width, height);
    // A picture larger than one bitmap may be is output as large as one may be.
    const double fit = std::min({1.0, 32767.0 / longest, std::sqrt(vips::kMaxBitmapPixels / (double(width) * height))});
    const int imported = source.pixelSize ? int(std::max(source.pixelSize->width, source.pixelSize->height)) : longest;
    BitmapPtr full;
    if (fit < 1)
        full = orientedImage(*image->path, std::min(imported, int(longest * fit)));
    else if (vips::orientation(opened.image.get()) != 1)
        full = orientedImage(*image->path, imported);
    else
        full = vips::toBitmap(opened.image.get());
    return full ? full : fallback;
}

BitmapPtr orientedImage(const QString &path, int maxPixelSize)
{
    return decodeUpright(path, std::max(1, maxPixelSize));
}

BitmapPtr downscaled(const BitmapPtr &bitmap, int maxPixelSize)
{
    if (!bitmap)
        return nullptr;
    return resized(bitmap, reducedSize({double(bitmap->width()), double(bitmap->height())}, maxPixelSize));
}

BitmapPtr makePreview(const ItemSource &source)
{
    if (const auto *page = std::get_if<ItemSource::PdfPage>(&source.content))
        return page->document ? page->document->render(page->pageIndex, source.naturalSize, source.previewSize)
                              : nullptr;
    const auto &image = std::get<ItemSource::Image>(source.content);
    if (image.embedded)
        return resized(image.embedded, source.previewSize);
    if (!image.path)
        return nullptr;
    // A small picture's thumbnail is its preview.
    if (source.thumbnail && source.thumbnail->width() == int(source.previewSize.width)
        && source.thumbnail->height() == int(source.previewSize.height))
        return source.thumbnail;
    const int limit = int(std::max(source.previewSize.width, source.previewSize.height));
    return resized(orientedImage(*image.path, limit), source.previewSize);
}

QStringList readableMimeTypes()
{
    vips::ensureStarted();
    struct Loader {
        const char *nickname;
        std::initializer_list<const char *> types;
    };
    // image/heic is an alias of image/heif; some desktops know only the alias.
    const Loader loaders[] = {
        {"jpegload_source", {"image/jpeg"}},
        {"pngload_source", {"image/png"}},
        {"tiffload_source", {"image/tiff"}},
        {"webpload_source", {"image/webp"}},
        {"gifload_source", {"image/gif"}},
        {"heifload_source", {"image/heif", "image/heic", "image/avif"}},
        {"jp2kload_source", {"image/jp2", "image/x-jp2-codestream"}},
        {"jxlload_source", {"image/jxl"}},
        {"ppmload_source",
         {"image/x-portable-anymap", "image/x-portable-bitmap", "image/x-portable-graymap",
          "image/x-portable-pixmap"}},
    };
    QStringList types;
    for (const Loader &loader : loaders) {
        if (!vips_type_find("VipsOperation", loader.nickname))
            continue;
        for (const char *type : loader.types)
            types << QString::fromLatin1(type);
    }
    types << qtimages::mimeTypes() << QStringLiteral("application/pdf");
    return types;
}

std::optional<JpegInfo> jpegInfo(const QString &path)
{
    const std::optional<metadata::JpegHeader> header = metadata::readJpegHeader(path);
    if (!header || header->width <= 0 || header->height <= 0 || header->precision != 8)
        return std::nullopt;
    if (!metadata::jpegIsComplete(path))
        return std::nullopt;
    // Baseline, extended sequential and progressive Huffman: what PDF readers take.
    if (header->frameMarker < 0xC0 || header->frameMarker > 0xC2)
        return std::nullopt;
    if (header->components != 1 && header->components != 3 && header->components != 4)
        return std::nullopt;
    int orientation = metadata::parseTiff(header->exif).orientation.value_or(1);
    if (orientation < 1 || orientation > 8)
        orientation = 1;
    return JpegInfo{header->width, header->height, orientation, header->components,
                    header->components == 4 && header->adobe};
}

} // namespace cartolo::ItemSources
