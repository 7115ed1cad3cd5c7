/*
 * Loads PDF fixtures and checks the sources made of their pages: names, sizes, rotation and the
 * pixels of the previews. Each source holds a page index and the document that it shares with the
 * other pages, and the tests reach through it to draw directly. The pixel tests rely on fixtures
 * with plain coloured areas, so that probing a few points shows whether cropping, turning and
 * transparency are right. The last test draws from one document on several threads at once.
 */
#include "sources/ItemSources.h"
#include "sources/PdfDocument.h"

#include "SourceTestSupport.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <thread>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Keeps the order of the sources, so the comparisons below check the order of the pages as well.
std::vector<QString> names(const std::vector<ItemSourcePtr> &sources)
{
    std::vector<QString> result;
    for (const ItemSourcePtr &s : sources)
        result.push_back(s->name);
    return result;
}

} // namespace

TEST(PdfSource, NamesCarryThePageNumberOnlyForSeveralPages)
{
    EXPECT_EQ(names(ItemSources::loadPDF(fixture("flyer.pdf"))), std::vector<QString>{QStringLiteral("flyer.pdf")});
    EXPECT_EQ(names(ItemSources::loadPDF(fixture("report.pdf"))),
              (std::vector<QString>{QStringLiteral("report.pdf — page 1"), QStringLiteral("report.pdf — page 2"),
                                    QStringLiteral("report.pdf — page 3")}));
    // page 2's crop box is empty: skipped, and the numbers keep their gap
    const auto gapped = ItemSources::loadPDF(fixture("empty-crop.pdf"));
    EXPECT_EQ(names(gapped), (std::vector<QString>{QStringLiteral("empty-crop.pdf — page 1"),
                                                   QStringLiteral("empty-crop.pdf — page 3")}));
    ASSERT_EQ(gapped.size(), 2u);
    // The index counts from 0 and belongs to the document, not to the list: page 3 has index 2
    // although it is the second source.
    EXPECT_EQ(std::get<ItemSource::PdfPage>(gapped[1]->content).pageIndex, 2);
    // [0 0 0 0], which poppler replaces by the media box, is empty too,
    // also when the page inherits it
    EXPECT_EQ(names(ItemSources::loadPDF(fixture("zero-crop.pdf"))),
              (std::vector<QString>{QStringLiteral("zero-crop.pdf — page 1"), QStringLiteral("zero-crop.pdf — page 4")}));
    // the pages of one document share it
    EXPECT_EQ(std::get<ItemSource::PdfPage>(gapped[0]->content).document,
              std::get<ItemSource::PdfPage>(gapped[1]->content).document);
}

TEST(PdfSource, RotationSwapsTheCropBoxSides)
{
    // crop box 595 x 842 on a larger media box; rotations 0, 90, -90, 270, 180, -180
    const auto pages = ItemSources::loadPDF(fixture("rotations.pdf"));
    // Asserted first because the loop uses i both for `expected` and as the page index in the
    // document.
    ASSERT_EQ(pages.size(), 6u);
    const Size upright{595, 842};
    const Size turned{842, 595};
    const Size expected[] = {upright, turned, turned, turned, upright, upright};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->naturalSize, expected[i]) << i;
        // A page is not made of pixels, so it has neither a pixel size nor a resolution.
        EXPECT_FALSE(pages[i]->pixelSize) << i;
        EXPECT_FALSE(pages[i]->dpi) << i;
        const BitmapPtr preview = previewOf(pages[i]);
        ASSERT_TRUE(preview) << i;
        // The longer side becomes 2000. On a turned page that is the width, and the height is 2000
        // * 595 / 842 = 1413.3, cut to 1413.
        EXPECT_EQ(preview->height(), expected[i] == upright ? 2000 : 1413) << i;
        const auto &page = std::get<ItemSource::PdfPage>(pages[i]->content);
        // cropBoxSize is the size before turning, the same for all six pages, while naturalSize
        // above has the sides swapped. For rotation, 90, -90 and 270 all have to give 90, and the
        // half turns 0.
        EXPECT_EQ(page.document->cropBoxSize(int(i)), upright) << i;
        EXPECT_EQ(page.document->rotation(int(i)), expected[i] == upright ? 0 : 90) << i;
    }
}

TEST(PdfSource, PreviewSizeFollowsTheLongerSideAndTheScaleCap)
{
    struct Case {
        const char *file;
        int width, height;
    };
    // The flyer reaches 2000 on its longer side. The small pages stop at the cap of 4 pixels per
    // point: cropped.pdf measures 100 x 50 points and gives 400 x 200, where 2000 would take a
    // factor of 20.
    const Case cases[] = {{"flyer.pdf", 1414, 2000}, {"small-page.pdf", 400, 400}, {"cropped.pdf", 400, 200}};
    for (const Case &c : cases) {
        const auto pages = ItemSources::loadPDF(fixture(c.file));
        ASSERT_EQ(pages.size(), 1u) << c.file;
        // The size is announced when the page is loaded, and the bitmap rendered later must match
        // it exactly.
        EXPECT_EQ(pages[0]->previewSize, (Size{double(c.width), double(c.height)})) << c.file;
        const BitmapPtr preview = previewOf(pages[0]);
        ASSERT_TRUE(preview) << c.file;
        EXPECT_EQ(preview->width(), c.width) << c.file;
        EXPECT_EQ(preview->height(), c.height) << c.file;
        ASSERT_TRUE(pages[0]->thumbnail) << c.file;
        // The thumbnail has no such cap at this size: the 100 points of cropped.pdf are enlarged
        // to 200 pixels.
        EXPECT_EQ(std::max(pages[0]->thumbnail->width(), pages[0]->thumbnail->height()), 200) << c.file;
    }
}

TEST(PdfSource, PreviewShowsOnlyTheCropBox)
{
    // Red everywhere on the media box, green in the crop box's lower half.
    const auto pages = ItemSources::loadPDF(fixture("cropped.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->naturalSize, (Size{100, 50}));
    const BitmapPtr made = previewOf(pages[0]);
    ASSERT_TRUE(made);
    const Bitmap &preview = *made;
    // The preview is 400 x 200 with its rows counted from the top, so y = 50 is the middle of the
    // upper half and y = 150 that of the lower.
    const uint32_t top = pixel(preview, 200, 50);
    const uint32_t bottom = pixel(preview, 200, 150);
    EXPECT_EQ(red(top), 255);
    EXPECT_EQ(green(top), 0);
    EXPECT_EQ(green(bottom), 255);
    EXPECT_EQ(red(bottom), 0);
}

TEST(PdfSource, DrawPageStaysInsideTheCropBoxWherePlaced)
{
    // As output draws it: placed at (50, 50) on a larger surface, in points.
    const auto pages = ItemSources::loadPDF(fixture("cropped.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    const auto &page = std::get<ItemSource::PdfPage>(pages[0]->content);
    auto surface = Bitmap::create(200, 150);
    cairo_t *cr = cairo_create(surface->surface());
    // drawPage draws under the transformation already set on the context. At one pixel per point
    // the 100 x 50 page then covers x from 50 to 150 and y from 50 to 100.
    cairo_translate(cr, 50, 50);
    page.document->drawPage(page.pageIndex, cr, PdfDocument::Rendering::print);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before its pixels are read directly.
    cairo_surface_flush(surface->surface());
    // The halves meet at y = 75, so 60 lies in the red one and 90 in the green one.
    EXPECT_EQ(red(pixel(*surface, 100, 60)), 255);
    EXPECT_EQ(green(pixel(*surface, 100, 90)), 255);
    // One point 5 pixels outside each edge: left, right, above, below. The media box is red there
    // too, so a missing clip would leave colour instead of 0.
    for (auto [x, y] : {std::pair{45, 75}, {155, 75}, {100, 45}, {100, 105}})
        EXPECT_EQ(pixel(*surface, x, y), 0u) << x << "," << y;
}

TEST(PdfSource, QuarterTurnedPageIsRenderedUpright)
{
    // A 200 x 100 page with /Rotate 90 whose left strip (x < 50) is green.
    const auto pages = ItemSources::loadPDF(fixture("rotated-90.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->naturalSize, (Size{100, 200}));
    const BitmapPtr made = previewOf(pages[0]);
    ASSERT_TRUE(made);
    const Bitmap &preview = *made;
    // 100 x 200 points at 4 pixels per point. The strip is 50 of the 200 points, so it fills the
    // top 200 of the 800 rows: y = 20 is inside it and y = 780 far below.
    ASSERT_EQ(preview.width(), 400);
    ASSERT_EQ(preview.height(), 800);
    EXPECT_EQ(green(pixel(preview, 200, 20)), 255);   // turned clockwise: the left strip is on top
    EXPECT_EQ(red(pixel(preview, 200, 780)), 255);
    EXPECT_EQ(green(pixel(preview, 200, 780)), 0);
}

TEST(PdfSource, UnpaintedAreasStayTransparent)
{
    // flyer.pdf paints only a 10 pt square at its lower left corner.
    const auto pages = ItemSources::loadPDF(fixture("flyer.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    const BitmapPtr made = previewOf(pages[0]);
    ASSERT_TRUE(made);
    const Bitmap &preview = *made;
    // 0 in all four channels, alpha included; a white page background would not pass.
    EXPECT_EQ(pixel(preview, preview.width() / 2, preview.height() / 2), 0u);
    // PDF counts y from the bottom and the bitmap from the top, so the lower left corner is found
    // near the last row.
    EXPECT_EQ(blue(pixel(preview, 5, preview.height() - 5)), 255);
}

TEST(PdfSource, PasswordsAndBrokenFiles)
{
    struct Case {
        const char *file;
        std::size_t pages;
    };
    const Case cases[] = {
        {"locked.pdf", 0},       // needs a user password
        {"owner-only.pdf", 1},   // opens with the empty password
        {"all-empty.pdf", 0},    // its only page has an empty crop box
        {"garbage.pdf", 0},
        {"broken-xref.pdf", 1},  // poppler rebuilds the cross-reference table
        {"photo.pdf", 0},        // a JPEG
        {"empty.jpg", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemSources::loadPDF(fixture(c.file)).size(), c.pages) << c.file;
    // open itself gives null for a file it cannot unlock and for a directory, just as loadPDF
    // gives an empty list.
    EXPECT_FALSE(PdfDocument::open(fixture("locked.pdf")));
    EXPECT_FALSE(PdfDocument::open(QStringLiteral(CARTOLO_TEST_DATA)));
}

TEST(PdfSource, PagesOfOneDocumentDrawFromSeveralThreads)
{
    const auto pages = ItemSources::loadPDF(fixture("report.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    const auto document = std::get<ItemSource::PdfPage>(pages[0]->content).document;
    // Rendered before any thread starts, so the reference comes from undisturbed drawing.
    const BitmapPtr reference = document->renderPreview(1, {595, 842}, 300);
    ASSERT_TRUE(reference);
    const std::size_t bytes = std::size_t(reference->stride()) * reference->height();

    // The threads only count. The one check is made on the test's own thread after they have
    // ended.
    std::atomic<int> mismatches = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run. The
        // rest is captured by reference and must outlive them.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round) {
                const BitmapPtr bitmap = document->renderPreview(1, {595, 842}, 300);
                if (!bitmap || std::memcmp(bitmap->data(), reference->data(), bytes) != 0)
                    ++mismatches;
                // and draw into a vector surface as output does
                cairo_surface_t *surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
                cairo_t *cr = cairo_create(surface);
                // Threads 0 and 3 draw page 0 and the others pages 1 and 2, while all of them also
                // render page 1, so equal and different pages meet in one document.
                document->drawPage(t % 3, cr, PdfDocument::Rendering::screen);
                cairo_destroy(cr);
                cairo_surface_destroy(surface);
            }
        });
    }
    // Joining must come before the count is read and before the captured locals go away;
    // destroying a thread that is still joinable would end the program.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}
