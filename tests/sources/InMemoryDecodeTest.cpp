// Import reads a picture file once into memory and decodes JPEGs there at the
// thumbnail's scale itself: the pixels must be libvips' own, and what is read
// of the header (sizes, resolution, orientation, profile) what reading the
// file gives.

#include "ColourFixtures.h"
#include "SourceTestSupport.h"

#include "sources/JpegDecoder.h"
#include "sources/VipsSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <vips/vips.h>

#include <gtest/gtest.h>

#include <vector>

namespace cartolo {
namespace {

using namespace test;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Detail at every frequency, so that every coefficient matters; sides that
// no shrink divides, so that the last partial block is cut as libvips cuts it.
vips::ImagePtr pattern(int bands)
{
    constexpr int width = 203;
    constexpr int height = 131;
    std::vector<unsigned char> pixels(size_t(width) * height * bands);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int b = 0; b < bands; ++b)
                pixels[(size_t(y) * width + x) * bands + b] = uchar(x * 7 + y * 13 + (x * y) % 31 * 5 + b * 50);
        }
    }
    vips::ImagePtr image(
        vips_image_new_from_memory_copy(pixels.data(), pixels.size(), width, height, bands, VIPS_FORMAT_UCHAR));
    image->Type = bands == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB;
    return image;
}

QByteArray jpeg(int bands, bool progressive, bool subsampled)
{
    vips::ensureStarted();
    void *data = nullptr;
    size_t length = 0;
    if (vips_jpegsave_buffer(pattern(bands).get(), &data, &length, "interlace", progressive, "subsample_mode",
                             subsampled ? VIPS_FOREIGN_SUBSAMPLE_ON : VIPS_FOREIGN_SUBSAMPLE_OFF, nullptr)
        != 0)
        return {};
    QByteArray bytes(static_cast<const char *>(data), qsizetype(length));
    g_free(data);
    return bytes;
}

// What libvips' JPEG loader makes of `data` at 1/shrink, as bytes.
QByteArray libvipsPixels(const QByteArray &data, int shrink, VipsImage **header = nullptr)
{
    VipsImage *image = nullptr;
    if (vips_jpegload_buffer(const_cast<char *>(data.constData()), size_t(data.size()), &image, "shrink", shrink,
                             "fail_on", VIPS_FAIL_ON_NONE, nullptr)
        != 0) {
        vips_error_clear();
        return {};
    }
    const vips::ImagePtr keep(image);
    size_t length = 0;
    void *pixels = vips_image_write_to_memory(image, &length);
    QByteArray bytes(static_cast<const char *>(pixels), qsizetype(length));
    g_free(pixels);
    if (header) {
        g_object_ref(image);
        *header = image;
    }
    return bytes;
}

struct JpegCase {
    const char *name;
    QByteArray data;
    bool pruned; // at 1/8: progressive scans that only the full size needs are left out
};

std::vector<JpegCase> jpegCases()
{
    const QByteArray progressive = jpeg(3, true, true);
    return {
        {"baseline 4:2:0", jpeg(3, false, true), false},
        {"progressive 4:2:0", progressive, true},
        {"progressive 4:4:4", jpeg(3, true, false), true},
        {"progressive grey", jpeg(1, true, false), true},
        // cut short: the progression is not whole, so every scan is decoded as libvips does
        {"progressive cut short", progressive.left(progressive.size() * 2 / 3), false},
        {"grey, orientation 3", readAll(fixture("grey.jpg")), false},
        {"orientation 6", readAll(fixture("photo-orientation6-300dpi.jpg")), false},
        {"cut short", readAll(fixture("truncated.jpg")), false},
        {"no end marker", readAll(fixture("no-end-marker.jpg")), false},
    };
}

TEST(InMemoryDecode, JpegAtEachShrinkIsWhatLibvipsDecodes)
{
    for (const JpegCase &c : jpegCases()) {
        ASSERT_FALSE(c.data.isEmpty()) << c.name;
        for (const int shrink : {2, 4, 8}) {
            const vips::ImagePtr decoded = jpeg::decodeScaled(c.data, shrink);
            ASSERT_TRUE(decoded) << c.name << " at 1/" << shrink;
            VipsImage *header = nullptr;
            const QByteArray expected = libvipsPixels(c.data, shrink, &header);
            ASSERT_TRUE(header) << c.name;
            const vips::ImagePtr keep(header);
            EXPECT_EQ(decoded->Xsize, header->Xsize) << c.name << " at 1/" << shrink;
            EXPECT_EQ(decoded->Ysize, header->Ysize) << c.name << " at 1/" << shrink;
            EXPECT_EQ(vips_image_guess_interpretation(decoded.get()), vips_image_guess_interpretation(header))
                << c.name;
            size_t length = 0;
            void *pixels = vips_image_write_to_memory(decoded.get(), &length);
            const QByteArray actual(static_cast<const char *>(pixels), qsizetype(length));
            g_free(pixels);
            EXPECT_TRUE(actual == expected) << c.name << " at 1/" << shrink;
        }
        const QByteArray shorter = jpeg::withoutUnreadScans(c.data, 8);
        EXPECT_EQ(!shorter.isEmpty(), c.pruned) << c.name;
        if (!shorter.isEmpty()) {
            EXPECT_LT(shorter.size(), c.data.size() * 3 / 4) << c.name;
        }
        // At 1/2 every IDCT reads AC coefficients.
        EXPECT_TRUE(jpeg::withoutUnreadScans(c.data, 2).isEmpty()) << c.name;
    }
}

TEST(InMemoryDecode, LeavesCmykAndDamagedDataToLibvips)
{
    EXPECT_FALSE(jpeg::decodeScaled(readAll(fixture("cmyk.jpg")), 2));
    EXPECT_FALSE(jpeg::decodeScaled(readAll(fixture("empty.jpg")), 2));
    EXPECT_FALSE(jpeg::decodeScaled(QByteArray("\xff\xd8\xff\xdb\x00\x02garbage", 14), 2));
}

// A file read into memory gives the source that reading it from the disk
// (loading without thumbnails, which reads the header alone) gives.
TEST(InMemoryDecode, SourceMetadataIsWhatTheFileSays)
{
    QTemporaryDir dir;
    const ColourFixture tagged{"a98.jpg", "a98.icc", "a98.icc"};
    const ColourFixture deep{"rommrgb-16.png", "rommrgb.icc", "rommrgb.icc", true};
    ASSERT_TRUE(writeColourFixture(dir.path(), tagged));
    ASSERT_TRUE(writeColourFixture(dir.path(), deep));
    const QString files[] = {
        fixture("photo-orientation6-300dpi.jpg"), fixture("grey.jpg"),        fixture("cmyk.jpg"),
        fixture("res-exif-over-jfif.jpg"),        fixture("alpha-16bit.png"), fixture("alpha.png"),
        fixture("res-phys-300dpi.png"),           fixture("res-tiff-40dpcm.tif"),
        dir.filePath(QLatin1String(tagged.file)), dir.filePath(QLatin1String(deep.file)),
    };
    for (const QString &file : files) {
        const ItemSourcePtr loaded = ItemSources::loadImage(file);
        const ItemSourcePtr header = ItemSources::loadImage(file, {.thumbnails = false});
        ASSERT_TRUE(loaded && header) << qPrintable(file);
        EXPECT_TRUE(loaded->thumbnail) << qPrintable(file);
        EXPECT_EQ(loaded->pixelSize, header->pixelSize) << qPrintable(file);
        EXPECT_EQ(loaded->naturalSize, header->naturalSize) << qPrintable(file);
        EXPECT_EQ(loaded->previewSize, header->previewSize) << qPrintable(file);
        EXPECT_EQ(loaded->dpi, header->dpi) << qPrintable(file);
        ASSERT_EQ(bool(loaded->profile), bool(header->profile)) << qPrintable(file);
        if (loaded->profile) {
            EXPECT_EQ(loaded->profile->data, header->profile->data) << qPrintable(file);
        }
    }
}

// The thumbnail of a tagged photo large enough to be decoded at 1/8 here is
// converted from its profile, as libvips' decoding was.
TEST(InMemoryDecode, ScaledThumbnailOfTaggedJpegIsInSrgb)
{
    QTemporaryDir dir;
    const ColourFixture tagged{"a98.jpg", "a98.icc", "a98.icc"};
    ASSERT_TRUE(writeColourFixture(dir.path(), tagged));
    const QString small = dir.filePath(QLatin1String(tagged.file));
    const QString large = dir.filePath(QStringLiteral("a98-large.jpg"));
    VipsImage *image = vips_image_new_from_file(QFile::encodeName(small).constData(), nullptr);
    ASSERT_TRUE(image);
    const vips::ImagePtr keep(image);
    VipsImage *enlarged = nullptr;
    ASSERT_EQ(vips_resize(image, &enlarged, 25, "kernel", VIPS_KERNEL_NEAREST, nullptr), 0);
    const vips::ImagePtr keepEnlarged(enlarged);
    ASSERT_EQ(vips_jpegsave(enlarged, QFile::encodeName(large).constData(), "Q", 92, nullptr), 0);
    ASSERT_TRUE(jpeg::decodeScaled(readAll(large), 8)); // the path under test

    const ItemSourcePtr source = ItemSources::loadImage(large);
    ASSERT_TRUE(source && source->thumbnail && source->profile);
    const Bitmap &thumbnail = *source->thumbnail;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const std::optional<QColor> expected = referenceColour(small, "a98.icc", quadrant);
        ASSERT_TRUE(expected);
        const uint32_t p = pixel(thumbnail, (quadrant % 2) * thumbnail.width() / 2 + thumbnail.width() / 4,
                                 (quadrant / 2) * thumbnail.height() / 2 + thumbnail.height() / 4);
        EXPECT_LE(colourDistance(QColor(red(p), green(p), blue(p)), *expected), 4) << quadrant;
    }
}

} // namespace
} // namespace cartolo
