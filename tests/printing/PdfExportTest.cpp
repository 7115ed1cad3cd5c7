/*
 * Writes sheets of placed items to PDF files and judges the result in three ways: by searching its
 * bytes, by listing its images, fonts and text, and by rendering pages and naming the colour at
 * chosen points. Most tests build items with itemAt(), which takes a centre and a width in points,
 * gather them with sheetOf() and jobOf(), and write them through exportJob(). Tests that need the
 * file itself or the notices call writePDF() directly. Pictures with four differently coloured
 * quadrants let a few samples reveal position, scale and turning.
 */
#include "printing/PdfExport.h"

#include "PdfProbe.h"
#include "PrintingFixtures.h"

#include "sources/ItemSources.h"
#include "sources/PdfDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <cairo-pdf.h>
#include <cairo.h>

#include <csignal>
#include <sys/resource.h>

namespace cartolo {
namespace {

using namespace test;

// Four to three, so an item 64 pt wide is 48 pt high and its quadrants are 32 × 24.
const Size kQuadrants{64, 48};

struct Exported {
    // Empty on success, which is why the tests assert that it is false.
    std::optional<QString> error;
    QByteArray bytes;
    QByteArray objects{}; // the same with its object streams opened
};

// The folder and the file in it vanish on return, so whatever a test needs has to be read into the
// result here. Tests that hand the file to a tool write the bytes out again.
Exported exportJob(const OutputJob &job)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    Exported result{writePDF(job, path), {}};
    result.bytes = readFile(path);
    result.objects = openObjects(path);
    return result;
}

// Takes the pages by value and moves them on, so a test can pass a temporary or keep its own copy.
OutputJob jobOf(std::vector<Sheet> pages, Size sheetSize, bool cropMarks = false)
{
    return {std::move(pages), sheetSize, cropMarks, QStringLiteral("Test")};
}

TEST(PdfExport, OnePagePerNonEmptySheetWithTheSheetSizeAsMediaBox)
{
    // One source is shared by all items of all cases; only their number and the sheets vary.
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), kQuadrants);
    struct Case {
        const char *name;
        Size sheetSize;
        std::vector<int> itemsPerSheet;
        int pages;
    };
    // The second case expects two pages from three sheets, since the one without items gets no
    // page.
    const Case cases[] = {
        {"10x15 landscape", {432, 288}, {1}, 1},
        {"A4 with an empty sheet between", {595.2755905511812, 841.8897637795277}, {1, 0, 2}, 2},
        {"A3 plus, three sheets", {932.5984251968504, 1369.1338582677165}, {3, 1, 1}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Sheet> sheets;
        for (int count : c.itemsPerSheet) {
            std::vector<PlacedItem> items;
            // The items are 64 pt wide but only 30 pt apart, so they overlap; only their number
            // matters here.
            for (int i = 0; i < count; ++i)
                items.push_back(itemAt(photo, {100.0 + 30 * i, 100}, 64));
            sheets.push_back(sheetOf(items));
        }
        const Exported out = exportJob(jobOf(sheets, c.sheetSize));
        // The message is built only when the assertion fails, and then the error is set, so it may
        // be dereferenced.
        ASSERT_FALSE(out.error) << out.error->toStdString();
        const PdfProbe pdf(out.bytes);
        ASSERT_TRUE(pdf.isValid());
        ASSERT_EQ(pdf.pageCount(), c.pages);
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_NEAR(pdf.pageSize(page).width, c.sheetSize.width, 0.01);
            EXPECT_NEAR(pdf.pageSize(page).height, c.sheetSize.height, 0.01);
        }
    }
}

TEST(PdfExport, AnotherPageSizeCoversThePageWithTheSheetCentred)
{
    // A 200 × 100 sheet on a 220 × 120 page: scaled 1.2 to 240 × 120, 20 pt cut off left and right.
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), kQuadrants);
    // The item is 64 × 48 around (132, 49), so its frame starts at (100, 25).
    OutputJob job = jobOf({sheetOf({itemAt(photo, {132, 49}, 64)})}, {200, 100});
    job.pageSize = Size{220, 120};
    const Exported out = exportJob(job);
    ASSERT_FALSE(out.error);
    const PdfProbe pdf(out.bytes);
    EXPECT_NEAR(pdf.pageSize(0).width, 220, 0.01);
    EXPECT_NEAR(pdf.pageSize(0).height, 120, 0.01);
    // The larger of 220 / 200 = 1.1 and 120 / 100 = 1.2 wins, so that no strip of the page stays
    // uncovered. The shift is half the excess width, (220 - 240) / 2 = -20. The sheet point (116,
    // 37) thus lands at (119.2, 44.4).
    const auto onPage = [](Point sheet) { return Point{-20 + 1.2 * sheet.x, 1.2 * sheet.y}; };
    const QImage page = pdf.render(0, 2);
    // The frame is (100, 25, 64, 48) on the sheet: its quadrants' centres.
    EXPECT_EQ(colorName(colorAt(page, onPage({116, 37}), 2)), 'R');
    EXPECT_EQ(colorName(colorAt(page, onPage({148, 37}), 2)), 'G');
    EXPECT_EQ(colorName(colorAt(page, onPage({116, 61}), 2)), 'B');
    EXPECT_EQ(colorName(colorAt(page, onPage({148, 61}), 2)), 'Y');
    // Five points left of the frame: white here shows that the picture was not stretched to fill
    // the page.
    EXPECT_EQ(colorName(colorAt(page, onPage({95, 49}), 2)), 'W');
}

TEST(PdfExport, GreyRgbAndCmykJpegsAreEmbeddedUnchangedOncePerDocument)
{
    const QString rgbPath = dataFile("quadrants.jpg");
    const QString greyPath = dataFile("grey.jpg");
    const QString cmykPath = dataFile("cmyk.jpg");
    const ItemSourcePtr rgb = imageSource(rgbPath, kQuadrants);
    const ItemSourcePtr grey = imageSource(greyPath, kQuadrants);
    const ItemSourcePtr cmyk = imageSource(cmykPath, kQuadrants);
    // The RGB picture is placed four times on three sheets, twice on one sheet and once turned, so
    // a copy per placement, per page or per rotation would be counted below.
    const std::vector<Sheet> sheets{
        sheetOf({itemAt(rgb, {50, 50}, 64), itemAt(rgb, {150, 50}, 64), itemAt(grey, {50, 150}, 64)}),
        sheetOf({itemAt(rgb, {50, 50}, 64), itemAt(cmyk, {150, 150}, 64)}),
        sheetOf({itemAt(rgb, {150, 150}, 64, 1)}),
    };
    const Exported out = exportJob(jobOf(sheets, {300, 300}));
    ASSERT_FALSE(out.error);

    // The whole file is searched for in the PDF, so a match proves both that the JPEG was not
    // encoded again and, by the count, that it is stored once.
    EXPECT_EQ(occurrences(out.bytes, readFile(rgbPath)), 1);
    EXPECT_EQ(occurrences(out.bytes, readFile(greyPath)), 1);
    // Adobe's inverted CMYK too, read the right way round by its /Decode.
    EXPECT_EQ(occurrences(out.bytes, readFile(cmykPath)), 1);

    const PdfProbe pdf(out.bytes);
    // The second sheet is the one that holds the CMYK picture. Its frame is (118, 126, 64, 48), so
    // (166, 162) is the centre of its bottom right quadrant.
    const QImage second = pdf.render(1, 1);
    EXPECT_EQ(colorName(colorAt(second, {34, 38}, 1)), 'R');  // rgb, top left
    EXPECT_EQ(colorName(colorAt(second, {166, 162}, 1)), 'Y'); // cmyk, bottom right
}

// Stored quadrants red, green / blue, yellow; expected: top left, top right,
// bottom left, bottom right of the frame on paper.
struct OrientationCase {
    int exif;
    // Clockwise quarter turns of the item, applied on top of the file's own orientation.
    int rotation;
    const char *expected;
};

// Names the case in test names (the default prints its bytes).
[[maybe_unused]] void PrintTo(const OrientationCase &c, std::ostream *os) { *os << "exif " << c.exif << ", " << c.rotation << " turns"; }

// Holds no state of its own; it only carries the parameter.
class PdfExportOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(PdfExportOrientation, PicturesComeOutUprightAndTurnedClockwise)
{
    const OrientationCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    const QByteArray jpeg = withOrientation(readFile(dataFile("quadrants.jpg")), c.exif);
    ASSERT_TRUE(writeFile(path, jpeg));

    // Orientations 5 to 8 swap width and height, so the natural size has to be given as displayed.
    // The widths 96 and 128 keep the picture at the same scale either way: 96 × 128 or 128 × 96
    // before the item's own turn.
    const bool swapped = c.exif >= 5;
    const PlacedItem item = itemAt(imageSource(path, swapped ? kQuadrants.transposed() : kQuadrants),
                                   {200, 200}, swapped ? 96 : 128, c.rotation);
    const Exported out = exportJob(jobOf({sheetOf({item})}, {400, 400}));
    ASSERT_FALSE(out.error);
    // The JPEG is embedded with its orientation tag untouched, so the turning has to come from the
    // way the page draws it.
    EXPECT_EQ(occurrences(out.bytes, jpeg), 1);

    const QImage page = PdfProbe(out.bytes).render(0, 1);
    // The frame already includes the item's turn. A quarter of its width and height in from each
    // corner is the centre of a quadrant, far from the blurred edges between colours.
    const Rect f = item.frame();
    const double dx = f.width / 4, dy = f.height / 4;
    const std::string seen{colorName(colorAt(page, {f.minX() + dx, f.minY() + dy}, 1)),
                           colorName(colorAt(page, {f.maxX() - dx, f.minY() + dy}, 1)),
                           colorName(colorAt(page, {f.minX() + dx, f.maxY() - dy}, 1)),
                           colorName(colorAt(page, {f.maxX() - dx, f.maxY() - dy}, 1))};
    EXPECT_EQ(seen, c.expected);
}

// The stored picture is RG over BY. Orientation 6 needs a clockwise quarter turn, giving BR over
// YG, hence BRYG, the same as orientation 1 with one turn. Orientation 6 with one more turn makes
// a half turn, YBGR, the same as orientation 3.
INSTANTIATE_TEST_SUITE_P(ExifAndQuarterTurns, PdfExportOrientation,
                         ::testing::Values(OrientationCase{1, 0, "RGBY"}, OrientationCase{2, 0, "GRYB"},
                                           OrientationCase{3, 0, "YBGR"}, OrientationCase{4, 0, "BYRG"},
                                           OrientationCase{5, 0, "RBGY"}, OrientationCase{6, 0, "BRYG"},
                                           OrientationCase{7, 0, "YGBR"}, OrientationCase{8, 0, "GYRB"},
                                           OrientationCase{1, 1, "BRYG"}, OrientationCase{1, 2, "YBGR"},
                                           OrientationCase{1, 3, "GYRB"}, OrientationCase{6, 1, "YBGR"}),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique; the pair of numbers is, giving names such as
                             // exif6_turns1.
                             return "exif" + std::to_string(info.param.exif) + "_turns"
                                 + std::to_string(info.param.rotation);
                         });

TEST(PdfExport, CropMarksLandBesideTheFrame)
{
    // A 300 × 150 item at (100, 200): its frame's corners get the marks.
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), {300, 150});
    const PlacedItem item = itemAt(photo, {250, 275}, 300);
    // The points below are plain numbers worked out from this frame, so a change in how items are
    // placed should stop the test here.
    ASSERT_EQ(item.frame(), (Rect{100, 200, 300, 150}));
    // Four pixels per point, so that a thin mark still darkens the pixels under it.
    constexpr double ppp = 4;

    // The run without marks proves that the dark points come from the marks and not from the
    // picture or the page.
    for (const bool marks : {true, false}) {
        SCOPED_TRACE(marks ? "marks on" : "marks off");
        const Exported out = exportJob(jobOf({sheetOf({item})}, {500, 500}, marks));
        ASSERT_FALSE(out.error);
        const QImage page = PdfProbe(out.bytes).render(0, ppp);
        // A threshold and not black, because a thin line is blended with the white around it. At
        // the left edge, x = 100, the marks reach from 84.41 to 95.75: 90 and 85 are on them, 97
        // is in the gap and 82 beyond the end.
        const auto dark = [&](Point p) { return colorAt(page, p, ppp).lightness() < 180; };
        // On the marks (the gap ends 4.25 pt, the far end 15.59 pt from the frame).
        for (const Point p : {Point{90, 200}, Point{100, 190}, Point{85, 350}, Point{100, 360},
                              Point{410, 200}, Point{400, 186}, Point{414, 350}, Point{400, 364}})
            EXPECT_EQ(dark(p), marks) << p.x << ", " << p.y;
        // In the gaps and beyond the far ends.
        for (const Point p : {Point{97, 200}, Point{100, 197}, Point{82, 200}, Point{100, 183},
                              Point{403, 350}, Point{400, 353}, Point{417, 350}, Point{400, 367}})
            EXPECT_FALSE(dark(p)) << p.x << ", " << p.y;
    }
}

// A JPEG goes through unchanged only if its bytes look whole. A few zero bytes at the end are
// tolerated, but a cut end or 200 bytes of other data cause the picture to be decoded and stored
// anew. If decoding fails too, the thumbnail is drawn. None of this makes the export fail.
TEST(PdfExport, TruncatedOrPaddedJpegsAreNotPassedThrough)
{
    QTemporaryDir dir;
    const QByteArray jpeg = readFile(dataFile("quadrants.jpg"));
    struct Case {
        const char *name;
        QByteArray bytes;
        int embedded;
        char topLeft; // the file's red, or the thumbnail's red turned half
    };
    const Case cases[] = {
        {"whole", jpeg, 1, 'R'},
        {"padded", jpeg + QByteArray(3, '\0'), 1, 'R'},
        {"truncated", jpeg.left(jpeg.size() - 40), 0, 'R'}, // decoded as far as it goes
        {"with data appended", jpeg + QByteArray(200, 'v'), 0, 'R'},
        {"no longer a picture", QByteArray("not a picture"), 0, 'Y'},
    };
    // The thumbnail is turned a half, so that it shows when it stands in.
    const BitmapPtr thumbnail = quadrantBitmap(64, 48, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".jpg"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        const ItemSourcePtr photo = imageSource(path, kQuadrants, thumbnail);
        const Exported out = exportJob(jobOf({sheetOf({itemAt(photo, {100, 100}, 128)})}, {200, 200}));
        ASSERT_FALSE(out.error);
        // The search is for the case's own bytes, tail included, so the zero padding must have
        // been copied along with the picture.
        EXPECT_EQ(occurrences(out.bytes, c.bytes), c.embedded);
        // The frame is (36, 52, 128, 96), so (60, 70) lies in its top left quadrant. The turned
        // thumbnail shows yellow there, which tells it from the file's red.
        EXPECT_EQ(colorName(colorAt(PdfProbe(out.bytes).render(0, 1), {60, 70}, 1)), c.topLeft);
    }
}

TEST(PdfExport, PicturesThatQtReadsAreOutputWhole)
{
    QTemporaryDir dir;
    QImage quadrants(400, 300, QImage::Format_RGB32);
    // Red everywhere first; the loop then only overwrites the other three quadrants.
    quadrants.fill(Qt::red);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (x >= 200 || y >= 150)
                quadrants.setPixel(x, y, y < 150 ? 0xFF00FF00u : x < 200 ? 0xFF0000FFu : 0xFFFFFF00u);
        }
    }
    const QString path = dir.filePath(QStringLiteral("quadrants.bmp"));
    ASSERT_TRUE(quadrants.save(path, "BMP"));
    const ItemSourcePtr photo = ItemSources::loadImage(path);
    ASSERT_TRUE(photo && photo->thumbnail);
    // Half the width of the file, so the 400 pixels expected below cannot come from the thumbnail.
    EXPECT_EQ(photo->thumbnail->width(), 200);
    const Exported out = exportJob(jobOf({sheetOf({itemAt(photo, {150, 150}, 200)})}, {300, 300}));
    ASSERT_FALSE(out.error);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // listImages() needs a file, and the one exportJob() wrote is already gone.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(out.bytes);
    // Closed before the listing, so that buffered bytes are on disk when the file is read.
    file.close();
    const std::vector<ListedImage> images = listImages(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 400); // the file's pixels, not the thumbnail's
    EXPECT_EQ(images[0].height, 300);
    const QImage page = PdfProbe(out.bytes).render(0, 1);
    EXPECT_EQ(colorName(colorAt(page, {100, 100}, 1)), 'R');
    EXPECT_EQ(colorName(colorAt(page, {200, 200}, 1)), 'Y');
}

// No thumbnail is passed for the missing file, so nothing can stand in for it. The export still
// succeeds and the neighbouring picture is drawn as usual.
TEST(PdfExport, AnImageWithoutAFullImageIsLeftBlank)
{
    QTemporaryDir dir;
    const ItemSourcePtr gone = imageSource(dir.filePath(QStringLiteral("moved-away.jpg")), kQuadrants);
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), kQuadrants);
    const Exported out =
        exportJob(jobOf({sheetOf({itemAt(gone, {100, 100}, 128), itemAt(photo, {300, 100}, 128)})}, {400, 200}));
    ASSERT_FALSE(out.error);
    const QImage page = PdfProbe(out.bytes).render(0, 1);
    EXPECT_EQ(colorName(colorAt(page, {60, 70}, 1)), 'W');
    EXPECT_EQ(colorName(colorAt(page, {260, 70}, 1)), 'R');
}

TEST(PdfExport, AFailedExportLeavesNoFileAndKeepsTheOldOne)
{
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), kQuadrants);
    std::vector<Sheet> sheets;
    // Forty pages make the file much larger than the 4096 bytes allowed below, so the limit is
    // certain to strike while writing.
    for (int i = 0; i < 40; ++i)
        sheets.push_back(sheetOf({itemAt(photo, {100, 100}, 64)}));
    const OutputJob job = jobOf(sheets, {200, 200});

    // A folder nobody may write into, not even root.
    const std::optional<QString> denied = writePDF(job, QStringLiteral("/proc/cartolo-export.pdf"));
    ASSERT_TRUE(denied);
    EXPECT_FALSE(denied->isEmpty());

    // A disk that fills up halfway through.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.pdf"));
    ASSERT_TRUE(writeFile(path, "the previous export"));
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error that writePDF() can report. It has to be ignored before
    // the limit is lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::optional<QString> full = writePDF(job, path);
    // The limit holds for the whole process. It is lifted before the assertions, because a failing
    // one returns at once and would leave later tests unable to write larger files.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(full);
    EXPECT_FALSE(full->isEmpty());
    EXPECT_EQ(readFile(path), "the previous export");
    // Hidden files are listed too, so a temporary file left behind is found whatever it is called.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("layout.pdf")});

    // Without the limit the same job replaces the file.
    ASSERT_FALSE(writePDF(job, path));
    EXPECT_EQ(PdfProbe(path).pageCount(), 40);
}

// A one-page PDF with a line of text, made here so that its text is known.
QString makeTextPdf(const QString &path, Size size, const char *text)
{
    // Cairo measures from the top left in points here, as the sheets do, so the numbers below can
    // be carried over to sheet points directly.
    cairo_surface_t *surface = cairo_pdf_surface_create(QFile::encodeName(path).constData(), size.width, size.height);
    cairo_t *cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 24);
    cairo_move_to(cr, 40, 80);
    cairo_show_text(cr, text);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 40, 120, 100, 100);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The file is complete only when the surface is finished, which happens when its last
    // reference goes. The context holds one as well, so both must be released before the path is
    // returned and opened.
    cairo_surface_destroy(surface);
    return path;
}

TEST(PdfExport, PdfPagesStayVectorsWithTheirFontsEmbeddedOnce)
{
    QTemporaryDir dir;
    const std::shared_ptr<PdfDocument> document =
        PdfDocument::open(makeTextPdf(dir.filePath(QStringLiteral("manual.pdf")), {400, 300}, "Vector text stays"));
    ASSERT_TRUE(document);
    // One source is used for all four placements, which is what lets the page's font be stored
    // once.
    auto page = std::make_shared<ItemSource>();
    page->content = ItemSource::PdfPage{document, 0};
    page->naturalSize = document->displayedSize(0);
    page->name = QStringLiteral("manual.pdf");

    // Twice on each of two sheets, half size: the blue square lands at (20, 60) to (70, 110) in the first.
    std::vector<Sheet> sheets;
    for (int i = 0; i < 2; ++i)
        sheets.push_back(sheetOf({itemAt(page, {100, 75}, 200), itemAt(page, {300, 75}, 200, 2)}));
    const Exported out = exportJob(jobOf(sheets, {400, 300}));
    ASSERT_FALSE(out.error);

    const PdfProbe pdf(out.bytes);
    ASSERT_EQ(pdf.pageCount(), 2);
    // Both copies on the page are found as text, so neither was turned into outlines or pixels.
    EXPECT_EQ(occurrences(pdf.text(1).toUtf8(), "Vector text stays"), 2);
    // Searched in the opened objects, since dictionaries inside compressed object streams cannot
    // be found in the raw bytes.
    EXPECT_EQ(occurrences(out.objects, "/Subtype /Image"), 0);
    EXPECT_EQ(occurrences(out.objects, "/FontFile"), 1);
    // The small dictionaries travel compressed in object streams; qpdf finds nothing to fault.
    EXPECT_GT(occurrences(out.bytes, "/Type /ObjStm"), 0);
    QFile written(dir.filePath(QStringLiteral("out.pdf")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(out.bytes);
    written.close();
    EXPECT_TRUE(toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), written.fileName()})
                    .contains("No syntax or stream encoding errors found"));

    // The turned copy fills (200, 0, 200, 150). A half turn takes its square to (330, 40) to (380,
    // 90), with the centre at (355, 65). Unturned it would be around (245, 85), which must be
    // white.
    const QImage rendered = pdf.render(0, 2);
    EXPECT_EQ(colorName(colorAt(rendered, {45, 85}, 2)), 'B');
    // The half-turned copy has its square bottom right, not top left.
    EXPECT_EQ(colorName(colorAt(rendered, {245, 85}, 2)), 'W');
    EXPECT_EQ(colorName(colorAt(rendered, {355, 65}, 2)), 'B');
}

// Takes the displayed size as natural size, so an item as wide as the page shows it at full scale.
// The document is shared, so several sources can refer to it.
ItemSourcePtr pageSource(const std::shared_ptr<PdfDocument> &document, int pageIndex = 0)
{
    auto page = std::make_shared<ItemSource>();
    page->content = ItemSource::PdfPage{document, pageIndex};
    page->naturalSize = document->displayedSize(pageIndex);
    // The last part of the path, that is the bare file name.
    page->name = document->path().section(QLatin1Char('/'), -1);
    return page;
}

TEST(PdfExport, APageCairoCouldNotWriteAsVectorsComesOutAsVectors)
{
    QTemporaryDir dir;
    const std::shared_ptr<PdfDocument> thin = PdfDocument::open(dataFile("thin-turned-image.pdf"));
    const std::shared_ptr<PdfDocument> text =
        PdfDocument::open(makeTextPdf(dir.filePath(QStringLiteral("text.pdf")), {300, 300}, "Still text"));
    ASSERT_TRUE(thin && text);
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // The ordinary text page follows the difficult one, to show that the way the first is written
    // does not cost the second its text.
    ASSERT_FALSE(writePDF(jobOf({sheetOf({itemAt(pageSource(thin), {150, 150}, 300)}),
                                 sheetOf({itemAt(pageSource(text), {150, 150}, 300)})},
                                {300, 300}),
                          path));

    const PdfProbe pdf(path);
    ASSERT_EQ(pdf.pageCount(), 2);
    const QImage first = pdf.render(0, 1);
    EXPECT_EQ(colorName(colorAt(first, {100, 75}, 1)), 'B');
    EXPECT_EQ(colorName(colorAt(first, {284, 150}, 1)), 'R');
    EXPECT_EQ(colorName(colorAt(first, {100, 200}, 1)), 'W');
    EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("Still text")));
    // The only image is the page's own thin one, not the page as pixels.
    const std::vector<ListedImage> images = listImages(path);
    ASSERT_EQ(images.size(), 1u);
    // The product does not depend on which side is the long one. The page as pixels would be far
    // larger: 300 pt at 300 pixels per inch are 1250 pixels a side, over 1.5 million in all.
    EXPECT_EQ(images[0].width * images[0].height, 32761);
}

// A page with text in an embedded font and a picture, made by cairo.
QString makeTextAndImagePdf(const QString &path)
{
    cairo_surface_t *surface = cairo_pdf_surface_create(QFile::encodeName(path).constData(), 300, 200);
    cairo_t *cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, 20, 40);
    cairo_show_text(cr, "Fonts travel");
    const BitmapPtr picture = quadrantBitmap(40, 30);
    // The offset places the picture's top left corner at (20, 100), so its red quadrant covers
    // (20, 100) to (40, 115).
    cairo_set_source_surface(cr, picture->surface(), 20, 100);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return path;
}

TEST(PdfExport, PdfPagesKeepTheirFontsAndImageStreamsCopiedOnce)
{
    QTemporaryDir dir;
    const QString sourcePath = makeTextAndImagePdf(dir.filePath(QStringLiteral("source.pdf")));
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(sourcePath);
    ASSERT_TRUE(document);
    const ItemSourcePtr page = pageSource(document);
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // Three placements of one page: full size on the first sheet, then half size with one and with
    // three quarter turns on the second.
    ASSERT_FALSE(writePDF(jobOf({sheetOf({itemAt(page, {150, 100}, 300)}),
                                 sheetOf({itemAt(page, {100, 150}, 150, 1), itemAt(page, {250, 150}, 150, 3)})},
                                {400, 300}),
                          path));

    const QStringList fonts = listFonts(path);
    ASSERT_FALSE(fonts.isEmpty());
    // The same fonts as in the source, no more and no fewer: a font per placement or a replaced
    // one would change the list.
    EXPECT_EQ(fonts, listFonts(sourcePath));
    for (const QString &font : fonts) {
        EXPECT_FALSE(font.contains(QStringLiteral("Type 3"))) << font.toStdString();
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << "embedded: " << font.toStdString();
    }

    const std::vector<ListedImage> source = listImages(sourcePath);
    const std::vector<ListedImage> written = listImages(path);
    ASSERT_EQ(source.size(), 1u);
    // The listing has a row for each use of an image, so three rows are right; the object numbers
    // show that they share one stream.
    ASSERT_EQ(written.size(), 3u);
    for (const ListedImage &image : written)
        EXPECT_EQ(image.object, written[0].object) << "one image object for three placements";
    const QByteArray bytes = rawStream(sourcePath, source[0].object);
    ASSERT_FALSE(bytes.isEmpty());
    // The streams are compared still encoded, so a picture unpacked and compressed again would be
    // caught even with identical pixels.
    EXPECT_EQ(rawStream(path, written[0].object), bytes);
    EXPECT_EQ(occurrences(openObjects(path), "/FontFile"), 1);

    // The picture's top left quadrant, on the first sheet and turned a quarter clockwise on the second.
    const PdfProbe pdf(path);
    EXPECT_EQ(colorName(colorAt(pdf.render(0, 2), {30, 105}, 2)), 'R');
    // At half size the quadrant's centre is (15, 53.75) on a page 150 × 100. A clockwise turn
    // takes it to (100 - 53.75, 15), and the frame's origin (50, 75) to about (96, 90).
    EXPECT_EQ(colorName(colorAt(pdf.render(1, 2), {96, 90}, 2)), 'R');
}

TEST(PdfExport, AnnotationsMarkedToPrintAreKeptAndOthersLeftOut)
{
    // A blue square in the content, a red square annotation marked to print
    // at (50, 200) and a green one not marked at (150, 200), in sheet points.
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(dataFile("annotations.pdf"));
    ASSERT_TRUE(document);
    const Exported out = exportJob(jobOf({sheetOf({itemAt(pageSource(document), {150, 150}, 300)})}, {300, 300}));
    ASSERT_FALSE(out.error);
    const QImage page = PdfProbe(out.bytes).render(0, 1);
    EXPECT_EQ(colorName(colorAt(page, {100, 75}, 1)), 'B');
    EXPECT_EQ(colorName(colorAt(page, {75, 225}, 1)), 'R');
    EXPECT_EQ(colorName(colorAt(page, {175, 225}, 1)), 'W');
    // The red square is still visible, so the annotation became part of the page's drawing and is
    // no longer an annotation itself.
    EXPECT_EQ(occurrences(out.objects, "/Annots"), 0);
}

TEST(PdfExport, PagesOfSeveralDocumentsReadTogetherEachKeepTheirOwnContent)
{
    // The documents are read at once before the pages are written; the
    // damaged one still comes out as pixels with its notice.
    QTemporaryDir dir;
    const std::shared_ptr<PdfDocument> first =
        PdfDocument::open(makeTextPdf(dir.filePath(QStringLiteral("first.pdf")), {300, 300}, "First document"));
    const std::shared_ptr<PdfDocument> second =
        PdfDocument::open(makeTextPdf(dir.filePath(QStringLiteral("second.pdf")), {300, 300}, "Second document"));
    const std::shared_ptr<PdfDocument> damaged = PdfDocument::open(dataFile("weird-encryption.pdf"));
    ASSERT_TRUE(first && second && damaged);
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QStringList notices;
    // The second document is used before the first and again after it, and shares a sheet with the
    // damaged one, so content mixed up between documents would show in the text counts.
    const std::optional<QString> error = writePDF(
        jobOf({sheetOf({itemAt(pageSource(second), {75, 150}, 150), itemAt(pageSource(damaged), {225, 150}, 150)}),
               sheetOf({itemAt(pageSource(first), {75, 150}, 150), itemAt(pageSource(second), {225, 150}, 150)})},
              {300, 300}),
        path, &notices);
    ASSERT_FALSE(error) << error->toStdString();
    // One damaged document placed once gives one notice; the export as a whole still succeeds.
    EXPECT_EQ(notices.size(), 1);

    const PdfProbe pdf(path);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(occurrences(pdf.text(0).toUtf8(), "Second document"), 1);
    EXPECT_EQ(occurrences(pdf.text(0).toUtf8(), "First document"), 0);
    EXPECT_EQ(occurrences(pdf.text(1).toUtf8(), "First document"), 1);
    EXPECT_EQ(occurrences(pdf.text(1).toUtf8(), "Second document"), 1);
    std::vector<ListedImage> images = listImages(path);
    // Soft masks are listed as images of their own. Without them the damaged page's pixels are the
    // only image, so the other pages stayed vectors.
    std::erase_if(images, [](const ListedImage &image) { return image.type == QLatin1String("smask"); });
    EXPECT_EQ(images.size(), 1u);
}

TEST(PdfExport, ADamagedPageQpdfCannotReadComesOutAsPixelsWithANotice)
{
    // weird-encryption.pdf: text and a blue square at (40, 80, 100, 100) in
    // sheet points under an encryption dictionary poppler ignores and qpdf refuses.
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(dataFile("weird-encryption.pdf"));
    ASSERT_TRUE(document);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QStringList notices;
    const std::optional<QString> error =
        writePDF(jobOf({sheetOf({itemAt(pageSource(document), {150, 150}, 300)})}, {300, 300}), path, &notices);
    ASSERT_FALSE(error) << error->toStdString();
    ASSERT_EQ(notices.size(), 1);
    // The notice has to name the file, so that the user knows which item came out as pixels.
    EXPECT_TRUE(notices[0].contains(QStringLiteral("weird-encryption.pdf"))) << notices[0].toStdString();

    std::vector<ListedImage> images = listImages(path);
    std::erase_if(images, [](const ListedImage &image) { return image.type == QLatin1String("smask"); });
    ASSERT_EQ(images.size(), 1u);
    // At this density a picture across the full 300 pt, about 4.17 inches, has some 1246 pixels,
    // enough for print and not just for the screen.
    EXPECT_GE(images[0].xPpi, 299);
    EXPECT_EQ(colorName(colorAt(PdfProbe(path).render(0, 1), {90, 130}, 1)), 'B');
}

TEST(PdfExport, GreyPicturesStayGrey)
{
    // A third of the data of the same as RGB: a huge scan is far quicker to write.
    struct Case {
        const char *name;
        QImage::Format format;
        const char *colour;
    };
    // The RGB picture holds only grey pixels too but is still expected as rgb: the image's format
    // decides, not a search through its colours.
    const Case cases[] = {
        {"grey8.png", QImage::Format_Grayscale8, "gray"},
        {"grey16.png", QImage::Format_Grayscale16, "gray"},
        {"rgb.png", QImage::Format_RGB888, "rgb"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Dark grey on the left half, light grey on the right.
        QImage picture(40, 20, c.format);
        picture.fill(QColor(200, 200, 200));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixelColor(x, y, QColor(40, 40, 40));
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(picture.save(file));
        const ItemSourcePtr source = ItemSources::loadImage(file);
        ASSERT_TRUE(source);
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        // The 40 × 20 picture is enlarged to 200 × 100 and fills the sheet, so the border between
        // its halves is at x = 100. The same file is replaced in each round.
        ASSERT_FALSE(writePDF(jobOf({sheetOf({itemAt(source, {100, 50}, 200)})}, {200, 100}), path));

        const std::vector<ListedImage> images = listImages(path);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].colour, QLatin1String(c.colour));
        EXPECT_EQ(images[0].width, 40);
        const QImage page = PdfProbe(path).render(0, 1);
        // A tolerance of 3 allows for rounding in the conversion and the rendering, and is far too
        // small to confuse the two greys.
        EXPECT_NEAR(colorAt(page, {50, 50}, 1).red(), 40, 3);
        EXPECT_NEAR(colorAt(page, {150, 50}, 1).green(), 200, 3);
    }
}

TEST(PdfExport, TransparentPicturesGetASoftMask)
{
    // Red on the left half, transparent on the right, pasted over a blue page.
    auto picture = Bitmap::create(40, 20);
    ASSERT_TRUE(picture);
    cairo_t *cr = cairo_create(picture->surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 20, 20);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo may still hold back drawing, so the surface is flushed before its pixels are read
    // directly.
    cairo_surface_flush(picture->surface());
    auto pasted = std::make_shared<ItemSource>();
    // Only the bitmap is given, so the picture has to be written from memory.
    pasted->content = ItemSource::Image{std::nullopt, BitmapPtr(picture)};
    pasted->naturalSize = {40, 20};

    QTemporaryDir dir;
    const std::shared_ptr<PdfDocument> blue =
        PdfDocument::open(makeTextPdf(dir.filePath(QStringLiteral("blue.pdf")), {400, 300}, ""));
    ASSERT_TRUE(blue);
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // The blue square of the page lands at (40, 120, 100, 100); the picture covers (50, 150, 80, 40).
    ASSERT_FALSE(writePDF(jobOf({sheetOf({itemAt(pageSource(blue), {200, 150}, 400), itemAt(pasted, {90, 170}, 80)})},
                                {400, 300}),
                          path));
    const QImage page = PdfProbe(path).render(0, 1);
    EXPECT_EQ(colorName(colorAt(page, {70, 170}, 1)), 'R');
    // White would mean that the transparent half was filled in and black that the mask was lost;
    // blue shows the page through it.
    EXPECT_EQ(colorName(colorAt(page, {110, 170}, 1)), 'B');
    const std::vector<ListedImage> images = listImages(path);
    // The picture and its mask; the page below adds no image of its own.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].type, QStringLiteral("smask"));
}

} // namespace
} // namespace cartolo
