/*
 * Checks how bitmaps are shrunk, how pasted pictures become item sources, and what makeFullImage()
 * gives for content without a file. halves() paints a two-coloured bitmap of any size, which the
 * tests send through ItemSources and then compare by size, by pixel or by pointer. Equal pointers
 * matter: a picture that already fits its limit has to come back as the same object, not as a
 * copy. The limits met here are 200 pixels on the longer side for a thumbnail and 2048 for a
 * preview.
 */
#include "sources/ItemSources.h"

#include "SourceTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Left half opaque red, right half opaque blue.
BitmapPtr halves(int width, int height)
{
    auto bitmap = Bitmap::create(width, height);
    unsigned char *data = bitmap->mutableData();
    for (int y = 0; y < height; ++y) {
        // Rows are found through stride(), so the code does not depend on rows being packed at
        // width * 4 bytes.
        auto *row = reinterpret_cast<uint32_t *>(data + std::size_t(y) * bitmap->stride());
        for (int x = 0; x < width; ++x)
            row[x] = x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
    }
    return bitmap;
}

} // namespace

TEST(Downscaled, TruncatesEachSideAndNeverEnlarges)
{
    struct Case {
        int width, height, limit;
        int expectedWidth, expectedHeight;
    };
    // The longer side becomes the limit and the other is cut to a whole number: 1999 * 2048 / 3000
    // = 1364.65 gives 1364, where rounding would give 1365. For 3000 x 2 the short side works out
    // at 0.13 and is held at 1.
    const Case cases[] = {
        {2048, 1365, 200, 200, 133},
        {1365, 2048, 200, 133, 200},
        {3000, 2, 200, 200, 1}, // a side never drops to 0
        {3000, 1999, 2048, 2048, 1364},
        {4000, 3000, 2048, 2048, 1536},
    };
    for (const Case &c : cases) {
        const BitmapPtr result = ItemSources::downscaled(halves(c.width, c.height), c.limit);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(result->height(), c.expectedHeight) << c.width << "x" << c.height;
    }
    // 200 equals the longer side, so this also covers the exact boundary.
    for (int limit : {200, 201, 5000}) {
        const BitmapPtr small = halves(200, 150);
        EXPECT_EQ(ItemSources::downscaled(small, limit), small) << limit;
    }
    EXPECT_FALSE(ItemSources::downscaled(nullptr, 200));
}

TEST(Downscaled, KeepsColoursAndEdgesOpaque)
{
    const BitmapPtr result = ItemSources::downscaled(halves(2048, 1365), 200);
    ASSERT_TRUE(result);
    // The result is 200 x 133, so these are the first, middle and last rows at the outermost
    // columns. A filter that mixed in transparent pixels from beyond the border would lower the
    // alpha here and fail the exact comparison.
    for (int y : {0, 66, 132}) {
        EXPECT_EQ(pixel(*result, 0, y), 0xFFFF0000u) << y;
        EXPECT_EQ(pixel(*result, 199, y), 0xFF0000FFu) << y;
    }
}

TEST(FromImage, PastedBitmapIsTakenAt72PixelsPerInch)
{
    const BitmapPtr bitmap = halves(640, 480);
    const ItemSourcePtr source = ItemSources::fromImage(bitmap, QStringLiteral("Pasted Image"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name, QStringLiteral("Pasted Image"));
    // At 72 pixels per inch a pixel is one point, so the size in points equals the size in pixels;
    // 640 / 72 * 25.4 = 225.78 mm.
    EXPECT_EQ(source->naturalSize, (Size{640, 480}));
    EXPECT_NEAR(source->naturalSize.width / kPointsPerMM, 225.78, 0.005);
    EXPECT_NEAR(source->naturalSize.height / kPointsPerMM, 169.33, 0.005);
    EXPECT_EQ(source->pixelSize, (Size{640, 480}));
    EXPECT_EQ(source->dpi, 72.0);
    EXPECT_EQ(previewOf(source), bitmap);
    ASSERT_TRUE(source->thumbnail);
    EXPECT_EQ(source->thumbnail->width(), 200);
    EXPECT_EQ(source->thumbnail->height(), 150);

    const auto &image = std::get<ItemSource::Image>(source->content);
    EXPECT_FALSE(image.path);
    EXPECT_EQ(image.embedded, bitmap);
    EXPECT_EQ(ItemSources::makeFullImage(*source), bitmap);
    EXPECT_FALSE(ItemSources::fromImage(BitmapPtr(), QStringLiteral("x")));
}

TEST(FromImage, QImageIsConvertedToPremultipliedPixels)
{
    // 3000 pixels is over the preview limit, so the embedded bitmap and the preview must differ in
    // size: 10 * 2048 / 3000 = 6.83 is cut to 6.
    QImage image(3000, 10, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0, 128));
    const ItemSourcePtr source = ItemSources::fromImage(image, QStringLiteral("Pasted Image"));
    ASSERT_TRUE(source);
    const auto &embedded = std::get<ItemSource::Image>(source->content).embedded;
    ASSERT_TRUE(embedded);
    // The last pixel of the last row exists only if the bitmap is embedded at full size. Its red
    // is 255 * 128 / 255 = 128; without premultiplying it would still be 255.
    const uint32_t p = pixel(*embedded, 2999, 9);
    EXPECT_EQ(alpha(p), 128);
    EXPECT_EQ(red(p), 128);
    const BitmapPtr preview = previewOf(source);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width(), 2048);
    EXPECT_EQ(preview->height(), 6);
    EXPECT_EQ(source->previewSize, (Size{2048, 6}));
    EXPECT_FALSE(ItemSources::fromImage(QImage(), QStringLiteral("x")));
}

TEST(MakeFullImage, PdfPagesHaveNoneAndFilelessImagesUseTheThumbnail)
{
    const auto pages = ItemSources::loadPDF(fixture("flyer.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(ItemSources::makeFullImage(*pages[0]));

    ItemSource fileless;
    // With neither a path nor embedded pixels, the thumbnail is the only picture left to return.
    fileless.content = ItemSource::Image{};
    fileless.thumbnail = halves(10, 10);
    EXPECT_EQ(ItemSources::makeFullImage(fileless), fileless.thumbnail);

    // no orientation: decoded as stored, at full size
    const ItemSourcePtr plain = ItemSources::loadImage(fixture("res-tiff-150dpi.tif"));
    ASSERT_TRUE(plain);
    const BitmapPtr full = ItemSources::makeFullImage(*plain);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 40);
    EXPECT_EQ(full->height(), 30);
    EXPECT_EQ(pixel(*full, 3, 3), 0xFF1E3C5Au);
}
