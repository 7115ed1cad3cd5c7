/*
 * Renders sheets to bitmaps and samples single pixels to see what was drawn where. Most sources
 * point to files that do not exist, so whatever appears must come from a thumbnail or picture in
 * memory; the last test writes a real PDF and loads it. The sheet and bitmap sizes give simple
 * scales, which makes each sampled pixel easy to trace back to a point on the sheet. PreviewImages
 * is tested alone and then as the picture source of a full-quality rendering.
 */
#include "printing/PreviewImages.h"
#include "printing/SheetRenderer.h"

#include "PrintingFixtures.h"

#include "sources/ItemSources.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>


namespace cartolo {
namespace {

using namespace test;

// The longer side gets the full number of pixels and the shorter one is scaled and cut to a whole
// number: 240 x 595.28 / 841.89 = 169.7 gives 169. The last sheet would come to 0.1 pixel and is
// raised to 1.
TEST(SheetRenderer, ThumbnailSizeFollowsTheLongerSide)
{
    struct Case {
        Size sheet;
        int maxPixels;
        int width, height;
    };
    const Case cases[] = {
        {{595.28, 841.89}, 240, 169, 240},
        {{432, 288}, 200, 200, 133},
        {{1000, 1}, 100, 100, 1}, // never thinner than a pixel
    };
    for (const Case &c : cases) {
        const BitmapPtr thumb = SheetRenderer::thumbnail(Sheet::make(), c.sheet, c.maxPixels);
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->width(), c.width);
        EXPECT_EQ(thumb->height(), c.height);
        // An empty sheet is plain opaque white.
        const QImage image = Bitmap::toImage(thumb);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), 0xffffffffu) << x << ", " << y;
    }
    // A sheet without any extent has no proportions to follow, so the result is null.
    EXPECT_FALSE(SheetRenderer::thumbnail(Sheet::make(), {0, 0}, 100));
}

TEST(SheetRenderer, ThumbnailDrawsSourceThumbnailsTurnedAndStacked)
{
    // The photo's file does not exist: a thumbnail must not need it.
    const ItemSourcePtr photo = imageSource(QStringLiteral("/nonexistent/photo.jpg"), {400, 300}, quadrantBitmap(40, 30));
    const PlacedItem turned = itemAt(photo, {150, 200}, 200, 1); // frame (75, 100, 150, 200)
    const PlacedItem below = itemAt(photo, {400, 100}, 200);     // frame (300, 25, 200, 150)
    const PlacedItem above = itemAt(photo, {500, 175}, 200);     // covers below's bottom right
    // The sheet is 600 pt wide and drawn 600 pixels wide, so sheet points and pixels are the same.
    // Items later in the list are drawn over earlier ones.
    const BitmapPtr thumb = SheetRenderer::thumbnail(sheetOf({turned, below, above}), {600, 300}, 600);
    ASSERT_TRUE(thumb);
    const QImage image = Bitmap::toImage(thumb);
    const auto at = [&](int x, int y) { return colorName(image.pixelColor(x, y)); };

    // A quarter turn clockwise: the picture's top edge runs down the right side.
    EXPECT_EQ(at(100, 140), 'B');
    EXPECT_EQ(at(200, 140), 'R');
    EXPECT_EQ(at(100, 260), 'Y');
    EXPECT_EQ(at(200, 260), 'G');
    EXPECT_EQ(at(320, 50), 'R');
    EXPECT_EQ(at(480, 150), 'R'); // above's top left, not below's bottom right
    EXPECT_EQ(at(50, 50), 'W');
}

// A late thumbnail has three states that must look different: grey while it is awaited, the
// picture once it has come, and nothing drawn if it settled to null.
TEST(SheetRenderer, ALateThumbnailIsGreyUntilItComes)
{
    struct Case {
        const char *what;
        std::optional<BitmapPtr> settled; // absent: still to come
        char expected;
    };
    const Case cases[] = {
        {"to come", std::nullopt, 'g'},
        {"come", quadrantBitmap(40, 30), 'R'},
        {"failed", BitmapPtr(), 'W'},
    };
    for (const Case &c : cases) {
        // The source is copied into one that can be changed, since the late thumbnail is set
        // afterwards. It has no ordinary thumbnail that could be drawn instead.
        auto source = std::make_shared<ItemSource>(*imageSource(QStringLiteral("/nonexistent/page.pdf"), {400, 300}));
        source->lateThumbnail = std::make_shared<LateThumbnail>();
        if (c.settled)
            source->lateThumbnail->settle(*c.settled);
        const BitmapPtr thumb = SheetRenderer::thumbnail(sheetOf({itemAt(source, {300, 150}, 400)}), {600, 300}, 600);
        ASSERT_TRUE(thumb) << c.what;
        const QImage image = Bitmap::toImage(thumb);
        const QColor inside = image.pixelColor(150, 50); // the top-left quarter
        // Grey has to be tested before colorName, which would call it white: the placeholder lies
        // between 200 and 240, and colorName takes anything above 170 as high.
        const bool grey = inside.red() == inside.green() && inside.green() == inside.blue() && inside.red() > 200
                          && inside.red() < 240;
        const char seen = grey ? 'g' : colorName(inside);
        EXPECT_EQ(seen, c.expected) << c.what;
        EXPECT_EQ(colorName(image.pixelColor(50, 50)), 'W') << c.what; // beside the item
    }
}

TEST(SheetRenderer, CropMarksAreStrokedBeforeTheItemsWithoutACache)
{
    // At full quality with no cache image items stay blank, but their marks are drawn.
    const ItemSourcePtr photo = imageSource(QStringLiteral("/nonexistent/photo.jpg"), {300, 150}, quadrantBitmap(30, 15));
    // At half its width in height, the item covers (100, 200) to (400, 350).
    const std::vector<PlacedItem> items{itemAt(photo, {250, 275}, 300)};
    const BitmapPtr page = SheetRenderer::renderBitmap(items, {500, 500}, 2000, SheetRenderer::RenderQuality::full,
                                                       nullptr, true);
    ASSERT_TRUE(page);
    const QImage image = Bitmap::toImage(page);
    // The bitmap has four pixels per point. Both samples lie 10 pt outside the frame, level with
    // its top and its bottom edge, where marks for those edges run. The limit of 180 leaves room
    // for a thin, smoothed line.
    EXPECT_LT(image.pixelColor(90 * 4, 200 * 4).lightness(), 180);
    EXPECT_LT(image.pixelColor(410 * 4, 350 * 4).lightness(), 180);
    EXPECT_EQ(colorName(image.pixelColor(250 * 4, 275 * 4)), 'W');
}

// The two sizes tell where a picture came from: the photo claims 64 x 48 but its thumbnail has 32
// x 24, and that is what the preview must report.
TEST(PreviewImages, GivesAPictureFromWhatTheSourceHasInMemoryOncePerPage)
{
    // No file behind the photo: the preview falls back to its thumbnail.
    const ItemSourcePtr photo = imageSource(QStringLiteral("/nonexistent/photo.jpg"), {64, 48}, quadrantBitmap(32, 24));
    const ItemSourcePtr pasted = ItemSources::fromImage(quadrantBitmap(64, 48), QStringLiteral("pasted"));
    ASSERT_TRUE(pasted);
    struct Case {
        ItemSourcePtr source;
        Size pixels;
    };
    for (const Case &c : {Case{photo, {32, 24}}, Case{pasted, {64, 48}}}) {
        PreviewImages images;
        const PreviewImages::Image *first = images.image(c.source);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->size, c.pixels);
        // The same pointer shows that the second request was answered from the first one's
        // picture.
        EXPECT_EQ(images.image(c.source), first);
    }
    PreviewImages images;
    EXPECT_FALSE(images.image(imageSource(QStringLiteral("/nonexistent/none.jpg"), {64, 48})));
}

// A 100 pt page whose only content is a red square annotation marked not to
// print (/F 0): viewers show it, printers and exports must not.
QByteArray pageWithScreenOnlyAnnotation()
{
    const QByteArray square = "1 0 0 rg 0 0 100 100 re f";
    // An object's number is its place in this list plus one, and references such as 5 0 R rely on
    // that. Moving an entry means changing the references.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Annots [4 0 R] >>",
        "<< /Type /Annot /Subtype /Square /Rect [0 0 100 100] /F 0 /AP << /N 5 0 R >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Length " + QByteArray::number(square.size())
            + " >>\nstream\n" + square + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, as the cross-reference table needs
        // the byte where it begins. The first object starts at 9, right after the header line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count includes the free entry for object 0, so five objects give 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // A table entry must be exactly 20 bytes: ten digits of offset, then ten more characters, of
    // which the space before the line break is one.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(SheetRenderer, OutputLeavesOutWhatThePageDoesNotPrint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("annotated.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pageWithScreenOnlyAnnotation());
    // Closing writes out what is still buffered, so the loader sees the complete file.
    file.close();
    const auto pages = ItemSources::loadPDF(path);
    ASSERT_EQ(pages.size(), 1u);

    // On screen the annotation shows: the fixture holds what it should.
    const BitmapPtr screen = ItemSources::makePreview(*pages[0]);
    ASSERT_TRUE(screen);
    EXPECT_EQ(colorName(Bitmap::toImage(screen).pixelColor(200, 200)), 'R');

    // The print preview draws the page as printed.
    PreviewImages images;
    // The item covers (50, 50) to (150, 150) at two pixels per point, so pixel (200, 200) is the
    // middle of the page, where the annotation would be red.
    const BitmapPtr printed = SheetRenderer::renderBitmap({itemAt(pages[0], {100, 100}, 100)}, {200, 200}, 400,
                                                          SheetRenderer::RenderQuality::full, &images, false);
    ASSERT_TRUE(printed);
    EXPECT_EQ(colorName(Bitmap::toImage(printed).pixelColor(200, 200)), 'W');
}

} // namespace
} // namespace cartolo
