// Cropped items in every output: the PDF (rendered back with poppler) and
// the sheet renderer show the source's cropped region in the frame and
// nothing around it.
#include "printing/PdfExport.h"
#include "printing/SheetRenderer.h"

#include "PdfProbe.h"
#include "PrintingFixtures.h"

#include "sources/PdfDocument.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>

namespace cartolo {
namespace {

using namespace test;

// Mean difference per channel (0–255) of two images of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The frame's pixels of a page rendered at `ppp`, a pixel in from every edge
// where the antialiased border blends with the paper.
QImage frameOf(const QImage &page, const Rect &frame, double ppp)
{
    return page.copy(QRect(int(std::ceil(frame.x * ppp)) + 1, int(std::ceil(frame.y * ppp)) + 1,
                           int(frame.width * ppp) - 2, int(frame.height * ppp) - 2));
}

// `source`'s region `part` (0–1), scaled like frameOf's crop of a frame of `size` points.
QImage regionOf(const QImage &source, const Rect &part, Size size, double ppp)
{
    const QImage region = source.copy(QRectF(part.x * source.width(), part.y * source.height(),
                                             part.width * source.width(), part.height * source.height())
                                          .toRect());
    const QImage scaled = region.scaled(QSize(int(std::lround(size.width * ppp)), int(std::lround(size.height * ppp))),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.copy(1, 1, int(size.width * ppp) - 2, int(size.height * ppp) - 2);
}

bool whiteAround(const QImage &page, const Rect &f, double ppp)
{
    for (const Point p : {Point{f.minX() - 3, f.midY()}, Point{f.maxX() + 3, f.midY()}, Point{f.midX(), f.minY() - 3},
                          Point{f.midX(), f.maxY() + 3}}) {
        if (colorName(colorAt(page, p, ppp)) != 'W')
            return false;
    }
    return true;
}

QString makeSquarePdf(const QString &path)
{
    // 400 × 300: a blue square at (40, 120, 100, 100), a red bar at (200, 20, 150, 40).
    cairo_surface_t *surface = cairo_pdf_surface_create(QFile::encodeName(path).constData(), 400, 300);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 40, 120, 100, 100);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 200, 20, 150, 40);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return path;
}

TEST(CropOutput, PdfShowsTheCroppedRegionOfAJpegAndAPdfPage)
{
    QTemporaryDir dir;
    const QString jpegPath = dataFile("quadrants.jpg");
    const QString pdfPath = makeSquarePdf(dir.filePath(QStringLiteral("squares.pdf")));
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(pdfPath);
    ASSERT_TRUE(document);
    auto page = std::make_shared<ItemSource>();
    page->content = ItemSource::PdfPage{document, 0};
    page->naturalSize = document->displayedSize(0);

    // The top half of the quadrants from a quarter in (red, then green);
    // around the square and into the bar.
    PlacedItem photo = itemAt(imageSource(jpegPath, {64, 48}), {120, 100}, 160);
    photo.crop = Rect{0.25, 0, 0.75, 0.5}; // 160 × 80
    PlacedItem pdfPage = itemAt(page, {330, 300}, 200);
    pdfPage.crop = Rect{0.05, 0.05, 0.5, 0.75}; // 200 × 225
    for (const PlacedItem &item : {photo, pdfPage})
        EXPECT_NEAR(item.frame().width / item.frame().height, item.aspect(), 1e-9);

    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_FALSE(writePDF({{sheetOf({photo, pdfPage})}, {500, 500}, false, QStringLiteral("Crop")}, out));
    const QByteArray bytes = readFile(out);
    EXPECT_EQ(occurrences(bytes, readFile(jpegPath)), 1) << "the JPEG goes in whole, as it is";
    EXPECT_EQ(occurrences(openObjects(out), "/Subtype /Form"), 1) << "the page stays a form";
    EXPECT_TRUE(listImages(out).size() == 1);

    constexpr double ppp = 2;
    const QImage rendered = PdfProbe(bytes).render(0, ppp);
    const QImage jpegSource(jpegPath);
    const QImage pageSource = PdfProbe(pdfPath).render(0, ppp);
    struct Case {
        const char *what;
        const PlacedItem &item;
        const QImage &source;
    };
    for (const Case &c : {Case{"jpeg", photo, jpegSource}, Case{"pdf page", pdfPage, pageSource}}) {
        SCOPED_TRACE(c.what);
        const Rect f = c.item.frame();
        const double difference = meanDifference(frameOf(rendered, f, ppp), regionOf(c.source, *c.item.crop, f.size(), ppp));
        EXPECT_LT(difference, 6);
        EXPECT_TRUE(whiteAround(rendered, f, ppp)) << "what lies outside the crop is cut away";
    }
    // The comparison can fail: the uncropped region is far from it.
    EXPECT_GT(meanDifference(frameOf(rendered, photo.frame(), ppp),
                             regionOf(jpegSource, {0, 0, 1, 1}, photo.frame().size(), ppp)),
              30);
}

TEST(CropOutput, TurnedCropsAndCropMarksFollowTheFrame)
{
    // The right half of the quadrants (green over yellow), turned a quarter:
    // green on the right, yellow on the left.
    PlacedItem item = itemAt(imageSource(dataFile("quadrants.jpg"), {64, 48}, quadrantBitmap(64, 48)), {150, 150}, 64, 1);
    item.crop = Rect{0.5, 0, 0.5, 1};
    const Rect f = item.frame(); // 64 × 96, turned: 96 wide, 64 tall
    ASSERT_NEAR(f.width, 96, 1e-9);
    ASSERT_NEAR(f.height, 64, 1e-9);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_FALSE(writePDF({{sheetOf({item})}, {300, 300}, true, QStringLiteral("Crop")}, out));
    constexpr double ppp = 4;
    const QImage page = PdfProbe(readFile(out)).render(0, ppp);
    const BitmapPtr thumbnail = SheetRenderer::renderBitmap({item}, {300, 300}, 1200,
                                                            SheetRenderer::RenderQuality::thumbnails, nullptr, true);
    ASSERT_TRUE(thumbnail);
    const QImage drawn = Bitmap::toImage(thumbnail);
    for (const QImage *image : {&page, &drawn}) {
        SCOPED_TRACE(image == &page ? "pdf" : "renderer");
        EXPECT_EQ(colorName(colorAt(*image, {f.minX() + 10, f.midY()}, ppp)), 'Y');
        EXPECT_EQ(colorName(colorAt(*image, {f.maxX() - 10, f.midY()}, ppp)), 'G');
        EXPECT_TRUE(whiteAround(*image, f, ppp));
        // A crop mark on the frame's top edge, beyond its left end.
        EXPECT_LT(colorAt(*image, {f.minX() - 3.5 * kPointsPerMM, f.minY()}, ppp).lightness(), 180);
    }
}

} // namespace
} // namespace cartolo
