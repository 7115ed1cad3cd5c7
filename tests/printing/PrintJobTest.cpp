#include "printing/PrintJob.h"
#include "printing/PrinterService.h"

#include "PdfProbe.h"
#include "PrintingFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

namespace cartolo {
namespace {

using namespace test;

const Size kA4{595.2755905511812, 841.8897637795277};

// The test queues write the job they printed last to output/<queue>.pdf.
QString outputOf(const QString &queue)
{
    return QStringLiteral(CARTOLO_TEST_CUPS_OUTPUT "/") + queue + QStringLiteral(".pdf");
}

// The page log's line for the job with this title: "... total <sheets> ... <title> <media> ...".
QString pageLogLine(const QString &title)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QString log = QString::fromUtf8(readFile(QStringLiteral(CARTOLO_TEST_CUPS_BASE "/log/page_log")));
        for (const QString &line : log.split(QLatin1Char('\n')))
            if (line.contains(QLatin1Char(' ') + title + QLatin1Char(' ')))
                return line;
        QThread::msleep(50);
    }
    return {};
}

// Waits until the queue has written a complete PDF.
QByteArray printedBy(const QString &queue)
{
    const QString path = outputOf(queue);
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QByteArray bytes = readFile(path);
        if (bytes.trimmed().endsWith("%%EOF") && PdfProbe(bytes).isValid())
            return bytes;
        QThread::msleep(50);
    }
    return {};
}

// A4 paper on `queue`, whose last output is removed.
PrintJobSettings a4On(const QString &queue)
{
    QFile::remove(outputOf(queue));
    PrintJobSettings settings;
    settings.printerName = queue;
    settings.mediaName = QStringLiteral("A4");
    settings.paperSize = kA4;
    return settings;
}

// Each page carries its number as a column of that many quadrant photos.
OutputJob numberedJob(int pages, Size sheetSize)
{
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), {64, 48});
    OutputJob job{{}, sheetSize, false, QStringLiteral("Cartolo A4")};
    for (int page = 1; page <= pages; ++page) {
        std::vector<PlacedItem> items;
        for (int i = 0; i < page; ++i)
            items.push_back(itemAt(photo, {100, 100.0 + 100 * i}, 128));
        job.pages.push_back(sheetOf(items));
    }
    return job;
}

int photosOnPage(const PdfProbe &pdf, int page)
{
    const Size size = pdf.pageSize(page);
    const QImage image = pdf.render(page, 1);
    int count = 0;
    // Portrait as sent: the photos' top-left quadrants sit at (60, 70 + 100 i).
    for (double y = 70; y < size.height; y += 100)
        count += colorName(colorAt(image, {60, y}, 1)) == 'R';
    return count;
}

struct PrintCase {
    const char *name;
    int pages;
    PrintOptions options;
    std::vector<int> printed; // the pages sent, by number
};

// Names the case in test names (the default prints its bytes).
[[maybe_unused]] void PrintTo(const PrintCase &c, std::ostream *os) { *os << c.name; }

class PrintJobTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintJobTest, TheQueueGetsThePagesAtTheirSize)
{
    const PrintCase &c = GetParam();
    const QString queue = QStringLiteral("cartolo-office");
    const PrintJobSettings settings = a4On(queue);

    OutputJob job = numberedJob(c.pages, kA4);
    job.title = QStringLiteral("cartolo-test-") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'));
    const std::optional<QString> error = submitPrintJob(job, settings, c.options);
    ASSERT_FALSE(error) << error->toStdString();
    const PdfProbe pdf(printedBy(queue));
    ASSERT_TRUE(pdf.isValid());
    // The queue prints the copies itself: the document holds each page once.
    ASSERT_EQ(pdf.pageCount(), int(c.printed.size()));
    for (int page = 0; page < pdf.pageCount(); ++page) {
        EXPECT_NEAR(pdf.pageSize(page).width, kA4.width, 0.5);
        EXPECT_NEAR(pdf.pageSize(page).height, kA4.height, 0.5);
        EXPECT_EQ(photosOnPage(pdf, page), c.printed[size_t(page)]) << "page " << page;
    }
    const QString logged = pageLogLine(job.title);
    EXPECT_TRUE(logged.contains(QStringLiteral(" total %1 ").arg(c.printed.size() * size_t(c.options.copies))))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains(job.title + QStringLiteral(" A4 "))) << logged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CopiesAndRanges, PrintJobTest,
    ::testing::Values(PrintCase{"all", 3, {}, {1, 2, 3}}, PrintCase{"range", 3, {1, std::pair{2, 3}}, {2, 3}},
                      PrintCase{"copies", 2, {2, std::nullopt}, {1, 2}},
                      PrintCase{"copies of a range", 3, {3, std::pair{2, 2}}, {2}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(PrintJob, LandscapeSheetsComeOutUpright)
{
    const QString queue = QStringLiteral("cartolo-photo");
    PrintJobSettings settings = a4On(queue);
    settings.landscape = true;

    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), {64, 48});
    const OutputJob job{{sheetOf({itemAt(photo, {600, 200}, 256)})}, kA4.transposed(), false, QStringLiteral("x")};
    ASSERT_FALSE(submitPrintJob(job, settings, {}));
    const PdfProbe pdf(printedBy(queue));
    ASSERT_EQ(pdf.pageCount(), 1);

    // The queue turns the landscape page onto its portrait paper itself, a
    // quarter counter-clockwise: the top of the sheet runs down the left
    // side. A landscape request on top of it would leave the page unturned.
    const Size size = pdf.pageSize(0);
    ASSERT_NEAR(size.width, kA4.width, 0.5);
    ASSERT_NEAR(size.height, kA4.height, 0.5);
    const QImage page = pdf.render(0, 1);
    const auto sheetPoint = [&](Point p) { return Point{p.y, size.height - p.x}; };
    EXPECT_EQ(colorName(colorAt(page, sheetPoint({520, 150}), 1)), 'R');
    EXPECT_EQ(colorName(colorAt(page, sheetPoint({680, 150}), 1)), 'G');
    EXPECT_EQ(colorName(colorAt(page, sheetPoint({520, 250}), 1)), 'B');
    EXPECT_EQ(colorName(colorAt(page, sheetPoint({680, 250}), 1)), 'Y');
}

TEST(PrintJob, WithoutAListedPaperTheJobAsksForTheSheetsSize)
{
    struct Case {
        const char *queue;
        SheetSettings settings;
        const char *media; // the standard name of the format's size
    };
    const Case cases[] = {
        {"cartolo-hp-photo", {PaperFormat::a3, false, false, {}}, "iso_a3_297x420mm"},
        {"cartolo-hp-photo", {PaperFormat::a3plus, false, true, {}}, "na_super-b_13x19in"},
        {"cartolo-office", {PaperFormat::photo10x15, true, false, {}}, "na_index-4x6_4x6in"},
        {"cartolo-office", {PaperFormat::a4, false, true, {}}, "iso_a4_210x297mm"}, // no borderless A4
    };
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), {64, 48});
    for (const Case &c : cases) {
        const QString queue = QString::fromLatin1(c.queue);
        SCOPED_TRACE(c.media);
        SheetSettings settings = c.settings;
        settings.printerName = queue;
        const PrintSetup setup = PrinterService::makeSetup(settings);
        ASSERT_EQ(setup.printerName, queue);
        ASSERT_FALSE(setup.printInfo.mediaName);

        // What the printer then makes of it is its own affair: these queues
        // fall back on their default paper, a real one may take a custom size.
        const OutputJob job{{sheetOf({itemAt(photo, {100, 100}, 128)})}, settings.sheetSize(), false,
                            QStringLiteral("cartolo-nominal-") + QString::fromLatin1(c.media)};
        ASSERT_FALSE(submitPrintJob(job, setup.printInfo, {}));
        const QString logged = pageLogLine(job.title);
        EXPECT_TRUE(logged.contains(job.title + QLatin1Char(' ') + QString::fromLatin1(c.media) + QLatin1Char(' ')))
            << logged.toStdString();
    }
}

TEST(PrintJob, AnOversizedBorderlessPaperIsCoveredByTheSheet)
{
    const QString queue = QStringLiteral("cartolo-hp-photo");
    const SheetSettings settings{PaperFormat::a4, false, true, queue};
    const PrintSetup setup = PrinterService::makeSetup(settings);
    ASSERT_EQ(setup.printInfo.mediaName, QStringLiteral("A4.FB"));
    QFile::remove(outputOf(queue));

    // Pictures in the sheet's top-left and bottom-right corners.
    const ItemSourcePtr photo = imageSource(dataFile("quadrants.jpg"), {64, 48});
    const OutputJob job{{sheetOf({itemAt(photo, {64, 48}, 128), itemAt(photo, {kA4.width - 64, kA4.height - 48}, 128)})},
                        kA4, false, QStringLiteral("cartolo-oversized")};
    ASSERT_FALSE(submitPrintJob(job, setup.printInfo, {}));
    const PdfProbe pdf(printedBy(queue));
    ASSERT_EQ(pdf.pageCount(), 1);
    const Size size = pdf.pageSize(0);
    EXPECT_NEAR(size.width, 605, 0.5);
    EXPECT_NEAR(size.height, 852, 0.5);
    // Scaled to cover the paper, the sheet leaves no white edge.
    const QImage page = pdf.render(0, 1);
    EXPECT_EQ(colorName(colorAt(page, {1, 1}, 1)), 'R');
    EXPECT_EQ(colorName(colorAt(page, {size.width - 1, size.height - 1}, 1)), 'Y');
    EXPECT_EQ(colorName(colorAt(page, {size.width / 2, size.height / 2}, 1)), 'W');
}

TEST(PrintJob, RefusesWhatCannotBePrinted)
{
    PrintJobSettings settings;
    settings.printerName = QStringLiteral("cartolo-office");
    const OutputJob job = numberedJob(2, kA4);
    struct Case {
        const char *name;
        PrintJobSettings settings;
        PrintOptions options;
    };
    PrintJobSettings noPrinter = settings;
    noPrinter.printerName.reset();
    PrintJobSettings removedPrinter = settings;
    removedPrinter.printerName = QStringLiteral("cartolo-removed");
    const Case cases[] = {
        {"no printer", noPrinter, {}},
        {"a removed printer", removedPrinter, {}},
        {"no copies", settings, {0, std::nullopt}},
        {"range past the end", settings, {1, std::pair{2, 3}}},
        {"range backwards", settings, {1, std::pair{2, 1}}},
        {"range before the start", settings, {1, std::pair{0, 1}}},
    };
    for (const Case &c : cases) {
        const std::optional<QString> error = submitPrintJob(job, c.settings, c.options);
        ASSERT_TRUE(error) << c.name;
        EXPECT_FALSE(error->isEmpty()) << c.name;
    }
}

TEST(PrintJob, PreviewShowsThePageAsPrintedFromThePreviews)
{
    // The file is gone and no preview was made: the thumbnail stands in.
    const ItemSourcePtr photo =
        imageSource(QStringLiteral("/nonexistent/photo.jpg"), {64, 48}, quadrantBitmap(64, 48));
    OutputJob job{{sheetOf({}), sheetOf({itemAt(photo, {100, 100}, 128)})}, kA4, true, QStringLiteral("x")};
    job.pages.push_back(sheetOf({itemAt(photo, {100, 100}, 128), itemAt(photo, {100, 200}, 128)}));
    const BitmapPtr preview = renderPreviewPage(job, 1, 842 * 4);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->height(), 842 * 4);
    const QImage image = Bitmap::toImage(preview);
    const auto at = [&](double x, double y) { return image.pixelColor(int(x * 4), int(y * 4)); };
    EXPECT_EQ(colorName(at(60, 70)), 'R');
    EXPECT_EQ(colorName(at(60, 170)), 'R');
    EXPECT_EQ(colorName(at(60, 270)), 'W');
    EXPECT_LT(at(26, 52).lightness(), 180); // crop marks, 10 pt left of the first frame
    // The empty sheet is no page.
    EXPECT_FALSE(renderPreviewPage(job, 2, 842 * 4));
}

} // namespace
} // namespace cartolo
