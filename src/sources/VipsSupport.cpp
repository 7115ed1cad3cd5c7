/*
 * Opens raster pictures through libvips and evaluates them into premultiplied ARGB32 bitmaps. The
 * open functions start libvips, then go through openSource, which lets libvips choose a loader
 * from the content, refuses one that is not for raster pictures and hands back an image of which
 * only the header has been read. openInMemory also keeps the file's bytes, so that reopen can
 * start again without the disk. toBitmap first lets toSrgb8 build the conversion pipeline; the
 * pixels are decoded only when the sink pulls strips through writeStrip.
 */
#include "sources/VipsSupport.h"

#include "sources/ColourProfiles.h"
#include "sources/ImageMetadata.h"
#include "sources/LocalFiles.h"

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>

#include <vips/vips.h>
#include <vips/vector.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

Q_LOGGING_CATEGORY(lcVips, "cartolo.sources.vips", QtWarningMsg)

namespace cartolo::vips {

namespace {

// Loaders for raster pictures. Anything else libvips might sniff (pdfload,
// csvload, matrixload, vipsload, ...) would turn a document into one picture.
constexpr std::array kRasterLoaders = {"jpegload", "pngload", "webpload", "tiffload", "gifload",
                                       "heifload", "jp2kload", "jxlload", "ppmload"};
// The untrusted loaders that picture formats need (JPEG 2000, JPEG XL, PNM);
// the others (ImageMagick, SVG, FITS, ...) stay blocked.
constexpr std::array kUnblockedLoaders = {"VipsForeignLoadJp2k", "VipsForeignLoadJxl", "VipsForeignLoadPpm"};

// Compares prefixes because a nickname ends in the kind of input: "jpegload_source" matches
// "jpegload". Null, when no loader recognises the content, counts as not raster.
bool isRasterLoader(const char *nickname)
{
    if (!nickname)
        return false;
    for (const char *prefix : kRasterLoaders) {
        if (std::strncmp(nickname, prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

// GLib calls this for the warnings and messages of libvips; they go out at debug level, below the
// category's default threshold, so they show only when the category is turned up.
void logToCategory(const gchar *, GLogLevelFlags, const gchar *message, gpointer)
{
    qCDebug(lcVips, "%s", message);
}

// Rows arrive top to bottom from libvips' worker threads, one strip at a time.
struct SinkTarget {
    unsigned char *pixels;
    int stride;
    // 3 or 4, as toSrgb8 leaves it; only with 4 does a pixel have an alpha byte to read.
    int bands;
};

int writeStrip(VipsRegion *region, VipsRect *area, void *context)
{
    const auto *target = static_cast<SinkTarget *>(context);
    for (int y = area->top; y < area->top + area->height; ++y) {
        const auto *in = reinterpret_cast<const unsigned char *>(VIPS_REGION_ADDR(region, area->left, y));
        auto *out = reinterpret_cast<uint32_t *>(target->pixels + std::size_t(y) * target->stride) + area->left;
        for (int x = 0; x < area->width; ++x, in += target->bands) {
            const uint32_t a = target->bands == 4 ? in[3] : 255;
            uint32_t r = in[0], g = in[1], b = in[2];
            // Premultiplies, with 127 added so that the division rounds to the nearest value: 150
            // at alpha 100 gives 15127 / 255 = 59, where plain truncation would give 58. Opaque
            // pixels would come out unchanged and skip the work.
            if (a != 255) {
                r = (r * a + 127) / 255;
                g = (g * a + 127) / 255;
                b = (b * a + 127) / 255;
            }
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return 0;
}

// Replaces `image` by the result of `step` unless the step fails.
template<typename Step>
bool apply(ImagePtr &image, Step step)
{
    VipsImage *out = nullptr;
    if (step(image.get(), &out) != 0)
        return false;
    // Dropping the old image here is fine because the result holds its own reference to its input.
    // After a failed step `image` still has its former value.
    image.reset(out);
    return true;
}

} // namespace

void Unref::operator()(void *object) const
{
    if (object)
        g_object_unref(object);
}

void ensureStarted()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (VIPS_INIT("cartolo") != 0)
            qCWarning(lcVips, "libvips failed to start: %s", vips_error_buffer());
        // The blanket block has to come before the exceptions: set afterwards, it would block
        // these loaders again.
        vips_block_untrusted_set(TRUE);
        for (const char *loader : kUnblockedLoaders)
            vips_operation_block_set(loader, FALSE);
        // liborc's generated code crashed on pooled import threads (about 1
        // run in 50 over 1,000 small PNGs); the plain C paths cost little here.
        vips_vector_set_enabled(FALSE);
        vips_cache_set_max(0);
        g_log_set_handler("VIPS", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE), logToCategory,
                          nullptr);
    });
}

void clearError() { vips_error_clear(); }

namespace {

// Opens `source` with a raster loader; `isPngWhole` checks that a PNG's
// chunks before its image data fit in the file.
template<typename PngCheck>
OpenedImage openSource(VipsSource *source, int shrink, PngCheck isPngWhole)
{
    OpenedImage opened;
    if (!source) {
        clearError();
        opened.failure = LoadFailure::damaged;
        return opened;
    }
    const char *typeName = vips_foreign_find_load_source(source);
    const char *nickname = typeName ? vips_nickname_find(g_type_from_name(typeName)) : nullptr;
    if (!isRasterLoader(nickname)) {
        clearError();
        opened.failure = LoadFailure::notPictureOrPdf;
        return opened;
    }
    // From here on the content is known to be a picture, so each early return below reports
    // damage; only an opened image resets this.
    opened.failure = LoadFailure::damaged;
    // The check reads through the path or a buffer of its own, so the position of `source` stays
    // untouched for the loader.
    if (qstrncmp(nickname, "pngload", 7) == 0 && !isPngWhole())
        return opened;
    VipsImage *image = nullptr;
    // The option is named only when it is wanted, since a loader without it, such as the PNG one,
    // would fail the whole call.
    if (shrink > 1) {
        image = vips_image_new_from_source(source, "", "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                           VIPS_FAIL_ON_NONE, "shrink", shrink, nullptr);
    } else {
        // Sequential access allows a single pass from top to bottom; another decoding needs the
        // file opened again.
        image = vips_image_new_from_source(source, "", "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                           VIPS_FAIL_ON_NONE, nullptr);
    }
    if (!image) {
        clearError();
        return opened;
    }
    opened.failure = LoadFailure::none;
    opened.loader = QString::fromLatin1(nickname);
    opened.image.reset(image);
    return opened;
}

// The blob's bytes, not copied.
QByteArray bytesOf(VipsBlob *blob)
{
    size_t length = 0;
    const void *data = vips_blob_get(blob, &length);
    // The array points into the blob, so it must not be used after the last reference to the blob
    // is gone.
    return QByteArray::fromRawData(static_cast<const char *>(data), qsizetype(length));
}

OpenedImage openBlob(BlobPtr blob, int shrink)
{
    const SourcePtr source(vips_source_new_from_blob(blob.get()));
    OpenedImage opened = openSource(source.get(), shrink, [&blob] {
        QByteArray bytes = bytesOf(blob.get());
        QBuffer buffer(&bytes);
        return buffer.open(QIODevice::ReadOnly) && metadata::pngHeaderFits(buffer);
    });
    // Moved only now, because the PNG check above reads through `blob`. When opening failed, the
    // parameter's reference is dropped on return and the result carries no bytes.
    if (opened.image)
        opened.blob = std::move(blob);
    return opened;
}

OpenedImage failed(LoadFailure why)
{
    OpenedImage opened;
    opened.failure = why;
    return opened;
}

OpenedImage openFile(const files::ReadableFile &file, const QString &path, int shrink)
{
    if (!file.isOpen())
        return failed(file.error());
    // A source reads the descriptor; file-name based calls would read
    // "[option=value]" suffixes in names as loader options.
    const SourcePtr source(vips_source_new_from_descriptor(file.descriptor()));
    // libvips duplicates the descriptor, so the lazy image can go on reading after `file` has
    // closed its own.
    return openSource(source.get(), shrink, [&path] { return metadata::pngHeaderFits(path); });
}

} // namespace

void BlobUnref::operator()(VipsBlob *blob) const
{
    if (blob)
        vips_area_unref(VIPS_AREA(blob));
}

QByteArray OpenedImage::bytes() const { return blob ? bytesOf(blob.get()) : QByteArray(); }

OpenedImage open(const QString &path, int shrink)
{
    ensureStarted();
    return openFile(files::ReadableFile(path), path, shrink);
}

OpenedImage openInMemory(const QString &path)
{
    ensureStarted();
    const files::ReadableFile file(path);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0 || status.st_size > kInMemoryBytes)
        return openFile(file, path, 1);
    // Read to the end, whatever the size said: the file may be growing or shrinking.
    size_t capacity = size_t(status.st_size) + 1;
    // The extra byte of capacity lets the loop see the end of the file without growing the buffer:
    // 1000 bytes get 1001, the first read returns 1000, and the second asks for 1 and gets 0.
    size_t length = 0;
    auto *data = static_cast<char *>(g_try_malloc(capacity));
    while (data) {
        const ssize_t got = ::read(file.descriptor(), data + length, capacity - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0) {
                g_free(data);
                data = nullptr;
            }
            break;
        }
        length += size_t(got);
        if (length == capacity) {
            // A full buffer means that the file is longer than it was. One of 40 MiB doubles once
            // to about 80 MiB; if that fills too, the limit is passed and the bytes are dropped.
            // The descriptor must then go back to the start, or the loader would begin where
            // reading stopped.
            if (capacity > size_t(kInMemoryBytes)) { // grown past the limit: read from the disk
                g_free(data);
                ::lseek(file.descriptor(), 0, SEEK_SET);
                return openFile(file, path, 1);
            }
            capacity *= 2;
            auto *larger = static_cast<char *>(g_try_realloc(data, capacity));
            // A failed realloc leaves the old block allocated, so it is freed here; the null
            // `data` then ends the loop.
            if (!larger)
                g_free(data);
            data = larger;
        }
    }
    if (!data)
        return failed(LoadFailure::outOfMemory);
    // The blob takes over `data` and frees it with g_free, which is why the buffer comes from
    // GLib's allocator.
    return openBlob(BlobPtr(vips_blob_new(reinterpret_cast<VipsCallbackFn>(vips_area_free_cb), data, length)), 1);
}

OpenedImage reopen(const OpenedImage &opened, const QString &path, int shrink)
{
    if (!opened.blob)
        return open(path, shrink);
    // Adds a reference, not a copy of the bytes; the new BlobPtr owns that reference, so `opened`
    // and the result can go in either order.
    vips_area_copy(VIPS_AREA(opened.blob.get()));
    return openBlob(BlobPtr(opened.blob.get()), shrink);
}

int orientation(VipsImage *image) { return vips_image_get_orientation(image); }

ImagePtr toSrgb8(VipsImage *input)
{
    if (!input)
        return nullptr;
    // ImagePtr releases one reference at the end, so it needs one of its own; the caller keeps its
    // reference to `input`.
    g_object_ref(input);
    ImagePtr image(input);

    // A picture with its own profile is converted from it; one without, or
    // with a profile that is unusable, is taken as sRGB.
    if (const ColourProfilePtr profile = colour::profileOf(image.get())) {
        if (VipsImage *converted = colour::toSrgb(image.get(), *profile))
            image.reset(converted);
    }
    const VipsInterpretation interpretation = vips_image_guess_interpretation(image.get());
    // An interpretation that libvips cannot convert from is passed on as it is, for the band steps
    // below to bring into shape.
    if (interpretation != VIPS_INTERPRETATION_sRGB && vips_colourspace_issupported(image.get())
        && !apply(image, [](VipsImage *in, VipsImage **out) {
               return vips_colourspace(in, out, VIPS_INTERPRETATION_sRGB, nullptr);
           })) {
        clearError();
        return nullptr;
    }
    bool ok = true;
    // The cast clips to 0..255 and does not rescale.
    if (image->BandFmt != VIPS_FORMAT_UCHAR)
        ok = apply(image, [](VipsImage *in, VipsImage **out) { return vips_cast_uchar(in, out, nullptr); });
    if (ok && image->Bands < 3) // grey (with alpha) that the colourspace step did not know
        ok = apply(image, [](VipsImage *in, VipsImage **out) {
            VipsImage *grey = nullptr;
            if (vips_extract_band(in, &grey, 0, nullptr) != 0)
                return -1;
            // The holders release the single bands when the step ends, the joined image having its
            // own references. One band becomes three, two become four with the second as alpha.
            ImagePtr keep(grey);
            VipsImage *alpha = nullptr;
            if (in->Bands == 2 && vips_extract_band(in, &alpha, 1, nullptr) != 0)
                return -1;
            ImagePtr keepAlpha(alpha);
            VipsImage *bands[4] = {grey, grey, grey, alpha};
            return vips_bandjoin(bands, out, alpha ? 4 : 3, nullptr);
        });
    // Keeps the first four bands, the last of them being read as alpha in writeStrip.
    if (ok && image->Bands > 4)
        ok = apply(image, [](VipsImage *in, VipsImage **out) { return vips_extract_band(in, out, 0, "n", 4, nullptr); });
    if (!ok) {
        clearError();
        return nullptr;
    }
    return image;
}

BitmapPtr toBitmap(VipsImage *input)
{
    const ImagePtr image = toSrgb8(input);
    if (!image)
        return nullptr;
    const int width = vips_image_get_width(image.get());
    const int height = vips_image_get_height(image.get());
    // Multiplied as double, since 50000 x 50000 would overflow an int. Checked before memory is
    // allocated or a pixel decoded.
    if (double(width) * height > kMaxBitmapPixels)
        return nullptr;
    auto bitmap = Bitmap::create(width, height);
    if (!bitmap)
        return nullptr;
    SinkTarget target{bitmap->mutableData(), bitmap->stride(), image->Bands};
    // Runs the whole pipeline and returns when the last strip is written, so `target` may live on
    // the stack. On failure the partly filled bitmap is dropped.
    if (vips_sink_disc(image.get(), writeStrip, &target) != 0) {
        clearError();
        return nullptr;
    }
    return bitmap;
}

} // namespace cartolo::vips
