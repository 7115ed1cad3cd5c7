/*
 * Checks what loading an image file yields: its size in pixels and points, its resolution, its
 * orientation and its colours. Most tests load a fixture and compare the resulting ItemSource, its
 * thumbnail, its preview and its full image with known values. Sizes in a source are those of the
 * picture as displayed, after the EXIF orientation, whereas jpegInfo() reports the stored size
 * with the orientation beside it. Two further tests look at libvips directly: one shows the
 * resolutions it makes up, the other that its run-time SIMD is off.
 */
#include "sources/ItemSources.h"

#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ostream>
#include <vips/vips.h>
#include <vips/vector.h>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// The two axes are resolved separately, but only the horizontal dpi is reported, so a differing
// vertical one shows only in the height. For res-exif-y150.jpg the width is 40 points at 72 dpi
// and the height 30 / 150 * 72 = 14.4.
struct ResolutionCase {
    const char *file;
    double dpi;        // along the displayed width
    Size naturalSize;  // points, for a 40 x 30 pixel picture
};

// Names the case in test names (the default prints its bytes).
[[maybe_unused]] void PrintTo(const ResolutionCase &c, std::ostream *os) { *os << c.file; }

// Each file states exactly the tags its name says; libvips reports its own
// default (72, 71.98 or 25.4 dpi) for the absent ones, which must not leak in.
const ResolutionCase kResolutionCases[] = {
    {"res-none-no-app.jpg", 72, {40, 30}},
    {"res-none-jfif-aspect.jpg", 72, {40, 30}},
    {"res-none.png", 72, {40, 30}},
    {"res-phys-aspect.png", 72, {40, 30}},
    {"res-none.tif", 72, {40, 30}},
    {"res-jfif-300dpi.jpg", 300, {9.6, 7.2}},
    {"res-jfif-118dpcm.jpg", 299.72, {40 / 299.72 * 72, 30 / 299.72 * 72}},
    {"res-exif-200.jpg", 200, {14.4, 10.8}},
    {"res-exif-over-jfif.jpg", 240, {12, 9}},
    {"res-exif-cm.jpg", 254, {40 / 254.0 * 72, 30 / 254.0 * 72}},
    {"res-phys-300dpi.png", 11811 * 0.0254, {40 / (11811 * 0.0254) * 72, 30 / (11811 * 0.0254) * 72}},
    {"res-phys-exif.png", 150, {19.2, 14.4}},
    {"res-tiff-150dpi.tif", 150, {19.2, 14.4}},
    {"res-tiff-40dpcm.tif", 101.6, {40 / 101.6 * 72, 30 / 101.6 * 72}},
    // horizontal only: the vertical copies it
    {"res-exif-x300.jpg", 300, {9.6, 7.2}},
    {"res-tiff-x200.tif", 200, {14.4, 10.8}},
    // vertical only: the horizontal is 72, not borrowed from the vertical
    {"res-exif-y150.jpg", 72, {40, 30 / 150.0 * 72}},
    // horizontal below 1 becomes 72; the vertical keeps its own value
    {"res-exif-x05-y200.jpg", 72, {40, 30 / 200.0 * 72}},
    // vertical 0 copies the horizontal
    {"res-exif-x300-y0.jpg", 300, {9.6, 7.2}},
    // broken fields count as absent: finer than 100,000 dpi, or a side under 1 pt
    {"res-exif-1e9.jpg", 72, {40, 30}},
    {"res-phys-max.png", 72, {40, 30}},
    {"res-exif-x5000-y200.jpg", 72, {40, 10.8}},
};

class Resolution : public ::testing::TestWithParam<ResolutionCase> {};

} // namespace

// Points are pixels / dpi * 72, so 40 pixels at 300 dpi are 9.6. In res-exif-x5000-y200.jpg the
// width would be 40 / 5000 * 72 = 0.576 points, under the minimum of 1, so that axis falls back to
// 72 dpi while the height keeps its 200 dpi and is 10.8.
TEST_P(Resolution, GivesNaturalSizeAndDpi)
{
    const ResolutionCase &c = GetParam();
    const ItemSourcePtr source = ItemSources::loadImage(fixture(c.file));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name, QLatin1String(c.file));
    EXPECT_EQ(source->pixelSize, (Size{40, 30}));
    ASSERT_TRUE(source->dpi);
    EXPECT_NEAR(*source->dpi, c.dpi, 1e-6);
    EXPECT_NEAR(source->naturalSize.width, c.naturalSize.width, 1e-6);
    EXPECT_NEAR(source->naturalSize.height, c.naturalSize.height, 1e-6);
    // A loaded file is referred to by its path and carries no embedded pixels, the reverse of a
    // pasted picture.
    const auto *image = std::get_if<ItemSource::Image>(&source->content);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path, fixture(c.file));
    EXPECT_FALSE(image->embedded);
}

INSTANTIATE_TEST_SUITE_P(Files, Resolution, ::testing::ValuesIn(kResolutionCases),
                         [](const auto &info) {
                             std::string name = info.param.file;
                             // Test names may hold only letters, digits and underscores, so
                             // res-none.png becomes res_none_png. Two files differing only in
                             // punctuation would end up with the same name, which GoogleTest
                             // refuses. The cast matters because isalnum() is undefined for
                             // negative values.
                             for (char &ch : name)
                                 if (!isalnum(uchar(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(ImageSource, OrientationsFiveToEightSwapTheAxes)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString file = fixture("orientation-") + QString::number(orientation) + QStringLiteral(".jpg");
        const ItemSourcePtr source = ItemSources::loadImage(file);
        ASSERT_TRUE(source) << orientation;
        // EXIF orientations 5 to 8 include a quarter turn, so the stored 40 x 30 is shown as 30 x
        // 40. Values 1 to 4 only mirror the picture or turn it by half, which keeps its sides.
        const bool swapped = orientation >= 5;
        const Size shown = swapped ? Size{30, 40} : Size{40, 30};
        EXPECT_EQ(source->pixelSize, shown) << orientation;
        // The same numbers serve for points, as these files give 72 dpi.
        EXPECT_EQ(source->naturalSize, shown) << orientation;
        const BitmapPtr preview = previewOf(source);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->width(), int(shown.width)) << orientation;
        EXPECT_EQ(preview->height(), int(shown.height)) << orientation;
        // small pictures are never enlarged: the thumbnail is the preview
        EXPECT_EQ(source->thumbnail, preview) << orientation;
    }
}

TEST(ImageSource, RotatedPhotoAt300Dpi)
{
    // Stored 4000 x 3000, left half red, right half blue, EXIF orientation 6.
    const ItemSourcePtr source = ItemSources::loadImage(fixture("photo-orientation6-300dpi.jpg"));
    ASSERT_TRUE(source);
    // The sizes below all follow from the turned picture: 3000 / 300 * 72 = 720 points wide, a
    // preview of 3000 * 2048 / 4000 = 1536 pixels and a thumbnail of 3000 * 200 / 4000 = 150.
    // Scaling before the turn was taken into account would swap the sides.
    EXPECT_EQ(source->pixelSize, (Size{3000, 4000}));
    EXPECT_NEAR(source->naturalSize.width, 720, 1e-9);
    EXPECT_NEAR(source->naturalSize.height, 960, 1e-9);
    EXPECT_EQ(source->dpi, 300.0);
    EXPECT_EQ(source->previewSize, (Size{1536, 2048}));
    const BitmapPtr preview = previewOf(source);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width(), 1536);
    EXPECT_EQ(preview->height(), 2048);
    ASSERT_TRUE(source->thumbnail);
    EXPECT_EQ(source->thumbnail->width(), 150);
    EXPECT_EQ(source->thumbnail->height(), 200);
    // Turned a quarter to the right, the stored left half is on top.
    for (const BitmapPtr &bitmap : {preview, source->thumbnail}) {
        // Sampled in the middle of each half, where scaling cannot have blended the two colours.
        const uint32_t top = pixel(*bitmap, bitmap->width() / 2, bitmap->height() / 4);
        const uint32_t bottom = pixel(*bitmap, bitmap->width() / 2, bitmap->height() * 3 / 4);
        EXPECT_GT(red(top), 200);
        EXPECT_LT(blue(top), 60);
        EXPECT_GT(blue(bottom), 200);
        EXPECT_LT(red(bottom), 60);
        EXPECT_EQ(alpha(top), 255);
    }

    // The full image is decoded separately from the preview, so its orientation needs a check of
    // its own. Rows 100 and 3900 lie near the two ends of the 4000.
    const BitmapPtr full = ItemSources::makeFullImage(*source);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 3000);
    EXPECT_EQ(full->height(), 4000);
    EXPECT_GT(red(pixel(*full, 1500, 100)), 200);
    EXPECT_GT(blue(pixel(*full, 1500, 3900)), 200);
}

TEST(ImageSource, PixelsAreSrgbPremultiplied)
{
    const ItemSourcePtr alpha = ItemSources::loadImage(fixture("alpha.png"));
    ASSERT_TRUE(alpha && previewOf(alpha));
    // Full red at alpha 128 is stored as 255 * 128 / 255 = 128 once premultiplied.
    const uint32_t p = pixel(*previewOf(alpha), 1, 1);
    // The qualified name is needed because the local variable alpha hides the function.
    EXPECT_EQ(cartolo::test::alpha(p), 128);
    EXPECT_EQ(red(p), 128);
    EXPECT_EQ(green(p), 0);

    // The 16-bit alpha 0x8000 becomes 0x80, which is 128 in 8 bits, and the green is scaled by it
    // like the red above.
    const ItemSourcePtr deep = ItemSources::loadImage(fixture("alpha-16bit.png")); // green, alpha 0x8000
    ASSERT_TRUE(deep && previewOf(deep));
    const uint32_t d = pixel(*previewOf(deep), 1, 1);
    EXPECT_EQ(cartolo::test::alpha(d), 128);
    EXPECT_EQ(green(d), 128);
    EXPECT_EQ(red(d), 0);

    const ItemSourcePtr greyAlpha = ItemSources::loadImage(fixture("grey-alpha.png"));
    ASSERT_TRUE(greyAlpha && previewOf(greyAlpha));
    // This pixel is opaque, so premultiplying leaves its grey of 0xC8 as it was, spread equally
    // over the three channels.
    EXPECT_EQ(pixel(*previewOf(greyAlpha), 2, 1), 0xFFC8C8C8u);

    const ItemSourcePtr grey = ItemSources::loadImage(fixture("grey.jpg")); // also orientation 3
    ASSERT_TRUE(grey && previewOf(grey));
    // Orientation 3 is a half turn, so the sides are not swapped.
    EXPECT_EQ(grey->pixelSize, (Size{40, 30}));
    const uint32_t g = pixel(*previewOf(grey), 5, 5);
    // JPEG compression may shift the grey a little, but the channels must stay exactly equal, or a
    // tint has crept in.
    EXPECT_NEAR(red(g), 90, 3);
    EXPECT_EQ(red(g), green(g));
    EXPECT_EQ(green(g), blue(g));

    // CMYK all ink 0 but black: comes out dark in sRGB, not as three bands of CMY
    const ItemSourcePtr cmyk = ItemSources::loadImage(fixture("cmyk.jpg"));
    ASSERT_TRUE(cmyk && previewOf(cmyk));
    const uint32_t k = pixel(*previewOf(cmyk), 5, 5);
    // A sum under 200 out of 765 allows for black ink alone not being pure black in sRGB. Alpha is
    // checked too, since the fourth channel of the file is ink and must not end up as
    // transparency.
    EXPECT_LT(red(k) + green(k) + blue(k), 200);
    EXPECT_EQ(cartolo::test::alpha(k), 255);
}

TEST(JpegInfo, ReportsWhatPdfPassThroughNeeds)
{
    struct Case {
        const char *file;
        std::optional<ItemSources::JpegInfo> expected;
    };
    // Width and height are as stored: the photo is 4000 x 3000 with orientation 6, although its
    // source reports 3000 x 4000. A file that states no orientation gives 1. The name does not
    // matter, as the JPEG without an extension is accepted, while a PNG, an empty file and a PDF
    // give no result.
    const Case cases[] = {
        {"photo-orientation6-300dpi.jpg", ItemSources::JpegInfo{4000, 3000, 6, 3}},
        {"grey.jpg", ItemSources::JpegInfo{40, 30, 3, 1}},
        {"exif-then-xmp.jpg", ItemSources::JpegInfo{40, 30, 6, 3}},
        {"res-none-no-app.jpg", ItemSources::JpegInfo{40, 30, 1, 3}},
        {"jpeg-without-extension", ItemSources::JpegInfo{40, 30, 1, 3}},
        {"cmyk.jpg", ItemSources::JpegInfo{40, 30, 1, 4, true}},
        {"res-none.png", std::nullopt},
        {"empty.jpg", std::nullopt},
        {"flyer.pdf", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto info = ItemSources::jpegInfo(fixture(c.file));
        // Once both sides agree on having a value, a missing info means a missing expected too, so
        // neither is dereferenced below when empty.
        ASSERT_EQ(info.has_value(), c.expected.has_value()) << c.file;
        if (!info)
            continue;
        EXPECT_EQ(info->width, c.expected->width) << c.file;
        EXPECT_EQ(info->height, c.expected->height) << c.file;
        EXPECT_EQ(info->orientation, c.expected->orientation) << c.file;
        EXPECT_EQ(info->components, c.expected->components) << c.file;
        EXPECT_EQ(info->invertedCmyk, c.expected->invertedCmyk) << c.file;
    }
}

TEST(ImageSource, FixturesWithoutResolutionAreOnesWhereLibvipsInventsOne)
{
    // What libvips reports (pixels per mm) for resolutions a file does not
    // state; the table above gets 72 dpi or the stated side for each.
    struct Case {
        const char *file;
        double vipsDpiX, vipsDpiY;
    };
    // For res-exif-x300.jpg libvips gives 72 on both axes although the table expects 300, and for
    // res-tiff-x200.tif it gives 0 vertically. Its numbers alone therefore cannot tell a stated
    // resolution from a default. If a libvips update changes these values, this test fails and the
    // fixtures need another look.
    const Case cases[] = {
        {"res-none.png", 71.9836, 71.9836},
        {"res-none.tif", 25.4, 25.4},
        {"res-tiff-x200.tif", 200, 0},
        {"res-exif-x300.jpg", 72, 72},
        {"res-exif-y150.jpg", 72, 72},
    };
    for (const Case &c : cases) {
        // The last argument ends the list of optional name and value pairs that this variadic
        // function takes.
        VipsImage *image = vips_image_new_from_file(fixture(c.file).toUtf8().constData(), nullptr);
        ASSERT_TRUE(image) << c.file;
        // libvips counts in pixels per mm, hence the factor 25.4.
        EXPECT_NEAR(vips_image_get_xres(image) * 25.4, c.vipsDpiX, 0.01) << c.file;
        EXPECT_NEAR(vips_image_get_yres(image) * 25.4, c.vipsDpiY, 0.01) << c.file;
        // The image returned by libvips belongs to the caller, who has to release it.
        g_object_unref(image);
    }
}

// Small PNGs skip libvips' pipeline: the same sizes, the picture's own pixels.
TEST(ImageSource, ASmallPngKeepsItsSizesAndPixels)
{
    QTemporaryDir dir;
    // In noise nearly every pixel differs from its neighbours, so a shift by one pixel or any
    // smoothing would change the values compared below.
    QImage noise(300, 201, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every run, which keeps a failure repeatable.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    const QString path = dir.filePath(QStringLiteral("noise.png"));
    ASSERT_TRUE(noise.save(path));
    const ItemSourcePtr source = ItemSources::loadImage(path);
    ASSERT_TRUE(source && source->thumbnail);
    EXPECT_EQ(source->previewSize, (Size{300, 201}));
    EXPECT_EQ(source->thumbnail->width(), 200);
    // 201 * 200 / 300 is exactly 134, so nothing is cut off here.
    EXPECT_EQ(source->thumbnail->height(), 134);
    const BitmapPtr preview = previewOf(source);
    ASSERT_TRUE(preview);
    // The first pixel, one inside and the last one. The picture is opaque, so premultiplied pixels
    // can be compared directly with QImage's values.
    for (const auto &[x, y] : {std::pair{0, 0}, {17, 9}, {299, 200}})
        EXPECT_EQ(pixel(*preview, x, y), noise.pixel(x, y)) << x << ", " << y;
}

TEST(ImageSource, LibvipsRunsWithoutRunTimeSimd)
{
    // Has to come first: the setting asked for below is only meaningful once libvips has been
    // started the way the loader does it.
    ASSERT_TRUE(ItemSources::loadImage(fixture("res-none.png"))); // starts libvips
    // liborc's generated code crashed now and then on pooled import threads
    EXPECT_FALSE(vips_vector_isenabled());
}
