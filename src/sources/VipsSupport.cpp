#include "sources/VipsSupport.h"

#include "sources/ColourProfiles.h"
#include "sources/ImageMetadata.h"
#include "sources/LocalFiles.h"

#include <QFile>
#include <QLoggingCategory>

#include <vips/vips.h>
#include <vips/vector.h>

#include <array>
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

void logToCategory(const gchar *, GLogLevelFlags, const gchar *message, gpointer)
{
    qCDebug(lcVips, "%s", message);
}

// Rows arrive top to bottom from libvips' worker threads, one strip at a time.
struct SinkTarget {
    unsigned char *pixels;
    int stride;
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

OpenedImage open(const QString &path, int shrink)
{
    ensureStarted();
    OpenedImage opened;
    // A source reads the descriptor; file-name based calls would read
    // "[option=value]" suffixes in names as loader options.
    const files::ReadableFile file(path);
    if (!file.isOpen()) {
        opened.failure = file.error();
        return opened;
    }
    SourcePtr source(vips_source_new_from_descriptor(file.descriptor()));
    if (!source) {
        clearError();
        opened.failure = LoadFailure::damaged;
        return opened;
    }
    const char *typeName = vips_foreign_find_load_source(source.get());
    const char *nickname = typeName ? vips_nickname_find(g_type_from_name(typeName)) : nullptr;
    if (!isRasterLoader(nickname)) {
        clearError();
        opened.failure = LoadFailure::notPictureOrPdf;
        return opened;
    }
    opened.failure = LoadFailure::damaged;
    if (qstrncmp(nickname, "pngload", 7) == 0 && !metadata::pngHeaderFits(path))
        return opened;
    VipsImage *image = nullptr;
    if (shrink > 1) {
        image = vips_image_new_from_source(source.get(), "", "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                           VIPS_FAIL_ON_NONE, "shrink", shrink, nullptr);
    } else {
        image = vips_image_new_from_source(source.get(), "", "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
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

int orientation(VipsImage *image) { return vips_image_get_orientation(image); }

ImagePtr toSrgb8(VipsImage *input)
{
    if (!input)
        return nullptr;
    g_object_ref(input);
    ImagePtr image(input);

    // A picture with its own profile is converted from it; one without, or
    // with a profile that is unusable, is taken as sRGB.
    if (const ColourProfilePtr profile = colour::profileOf(image.get())) {
        if (VipsImage *converted = colour::toSrgb(image.get(), *profile))
            image.reset(converted);
    }
    const VipsInterpretation interpretation = vips_image_guess_interpretation(image.get());
    if (interpretation != VIPS_INTERPRETATION_sRGB && vips_colourspace_issupported(image.get())
        && !apply(image, [](VipsImage *in, VipsImage **out) {
               return vips_colourspace(in, out, VIPS_INTERPRETATION_sRGB, nullptr);
           })) {
        clearError();
        return nullptr;
    }
    bool ok = true;
    if (image->BandFmt != VIPS_FORMAT_UCHAR)
        ok = apply(image, [](VipsImage *in, VipsImage **out) { return vips_cast_uchar(in, out, nullptr); });
    if (ok && image->Bands < 3) // grey (with alpha) that the colourspace step did not know
        ok = apply(image, [](VipsImage *in, VipsImage **out) {
            VipsImage *grey = nullptr;
            if (vips_extract_band(in, &grey, 0, nullptr) != 0)
                return -1;
            ImagePtr keep(grey);
            VipsImage *alpha = nullptr;
            if (in->Bands == 2 && vips_extract_band(in, &alpha, 1, nullptr) != 0)
                return -1;
            ImagePtr keepAlpha(alpha);
            VipsImage *bands[4] = {grey, grey, grey, alpha};
            return vips_bandjoin(bands, out, alpha ? 4 : 3, nullptr);
        });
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
    if (double(width) * height > kMaxBitmapPixels)
        return nullptr;
    auto bitmap = Bitmap::create(width, height);
    if (!bitmap)
        return nullptr;
    SinkTarget target{bitmap->mutableData(), bitmap->stride(), image->Bands};
    if (vips_sink_disc(image.get(), writeStrip, &target) != 0) {
        clearError();
        return nullptr;
    }
    return bitmap;
}

} // namespace cartolo::vips
