// `cartolo layout`, `export` and `print` run as a script would run them, on
// pictures made here with exactly known sizes.

#include "document/Geometry.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace cartolo;

namespace {

// About 8.5 points. Without a printer, the expected printable area is the sheet less this on all
// four sides.
constexpr double kInset = 3 * kPointsPerMM; // margins estimated without a printer

// Exit code, or -1 after a crash, with both streams as text.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Gives each test its own temporary folder, since googletest builds a new fixture object per test.
// The folder holds the generated pictures and results and is also the home folder of the runs, so
// nothing carries over between tests or from the user.
class LayoutCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A PNG without a resolution, so one pixel is one point. Qt always writes
    // one, so its pHYs chunk is cut out again.
    QString picture(const char *name, int width, int height)
    {
        // The colour is of no matter; the tests look at sizes and positions.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a result.
        EXPECT_TRUE(image.save(&buffer, "PNG"));
        // The first eight bytes are the PNG signature, which comes before the first chunk and is
        // kept as it is.
        QByteArray stripped = png.left(8);
        // Walks the chunks. Each has a 4-byte length, a 4-byte type, the data and a 4-byte
        // checksum, so it takes length + 12 bytes. The checksum covers its own chunk, so one can
        // be dropped without touching the rest. The condition stops the walk when no complete
        // empty chunk fits any more.
        for (qsizetype at = 8; at + 12 <= png.size();) {
            // PNG stores lengths in big-endian order, and the length counts the data alone.
            const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
            if (png.mid(at + 4, 4) != "pHYs")
                stripped += png.mid(at, length + 12);
            // Moves on whether the chunk was kept or not. The pHYs chunk has 9 data bytes, so 21
            // bytes are passed over.
            at += length + 12;
        }
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        // The file is closed when the function returns, so its bytes are on disk before a command
        // is started on it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stripped) == stripped.size());
        return path;
    }

    // No user preferences, and no printer unless `cupsServer` names one.
    Outcome cartolo(const QStringList &args, const QString &cupsServer = QStringLiteral("/nonexistent/cupsd.sock"))
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home and configuration both point into the temporary folder, so saved preferences and
        // printer choices of the user cannot change margins, paper or units.
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // The default names a socket that does not exist, so the commands find no printer even on
        // a machine that has one, and the margins are the estimated ones in kInset.
        env.insert(QStringLiteral("CUPS_SERVER"), cupsServer);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CARTOLO_BINARY), args);
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs `layout` and returns its JSON. A failed run or broken JSON is recorded as a test
    // failure but does not stop the test; the caller then goes on with an empty object.
    QJsonObject layout(const QStringList &args)
    {
        const Outcome o = cartolo(QStringList{QStringLiteral("layout")} + args);
        EXPECT_EQ(o.status, 0) << o.err.toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(o.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << o.out.toStdString();
        return doc.object();
    }
};

// Reads [x, y, width, height] in points. The array is const, so a missing element reads as 0 and
// the comparison fails with numbers to look at.
Rect rectOf(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// Compares side by side with a small tolerance, since the expected values are computed here in
// another order than in the program and the actual ones have passed through JSON text. y grows
// downwards from the top edge of the sheet.
void expectRect(const QJsonValue &actual, const Rect &expected)
{
    const Rect r = rectOf(actual);
    EXPECT_NEAR(r.x, expected.x, 1e-9);
    EXPECT_NEAR(r.y, expected.y, 1e-9);
    EXPECT_NEAR(r.width, expected.width, 1e-9);
    EXPECT_NEAR(r.height, expected.height, 1e-9);
}

// The items of one sheet, counted from 0, in the order of the output.
QJsonArray itemsOf(const QJsonObject &layout, int sheet)
{
    return layout[QStringLiteral("sheets")].toArray()[sheet].toObject()[QStringLiteral("items")].toArray();
}

// What pdfinfo says about every page: "Pages" and the page sizes.
QString pdfinfo(const QString &path)
{
    // With a page range, pdfinfo prints one size line for each page, which the tests count;
    // without it, the first page's size alone would appear. The range ends at 99, far above what
    // these tests write.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("99"), path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &info)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when pdfinfo printed no count, for example because the file is missing, so that it cannot
    // pass for an expected number of pages.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Two pictures small enough for one row on a 4 × 6 in sheet, so the places can be worked out by
// hand: one pixel is one point, and rotation is off to keep width and height as given.
TEST_F(LayoutCommandsTest, ImportPlacesFromTheBottomLeftOfThePrintableArea)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString small = picture("small.png", 60, 40);
    const QJsonObject json = layout({QStringLiteral("--paper"), QStringLiteral("photo10x15"),
                                     QStringLiteral("--no-rotation"), QStringLiteral("--from"), QStringLiteral("bottom"),
                                     wide, small});

    // 4 × 6 in at 72 points each.
    EXPECT_EQ(json[QStringLiteral("sheetSize")].toArray(), (QJsonArray{288, 432}));
    expectRect(json[QStringLiteral("printableRect")], {kInset, kInset, 288 - 2 * kInset, 432 - 2 * kInset});
    // Follows from the missing CUPS server that cartolo() sets by default.
    EXPECT_TRUE(json[QStringLiteral("printer")].isNull());
    EXPECT_TRUE(json[QStringLiteral("paper")].isNull());
    EXPECT_EQ(json[QStringLiteral("currentSheetIndex")].toInt(), 0);
    ASSERT_EQ(json[QStringLiteral("sheets")].toArray().size(), 1);

    const QJsonArray items = itemsOf(json, 0);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][QStringLiteral("name")].toString(), QStringLiteral("wide.png"));
    // y is the top edge. To stand on the bottom margin, a 50-point picture starts at 432 - 8.5 -
    // 50, about 373.5.
    expectRect(items[0][QStringLiteral("frame")], {kInset, 432 - kInset - 50, 100, 50});
    EXPECT_EQ(items[0][QStringLiteral("width")].toDouble(), 100);
    EXPECT_EQ(items[0][QStringLiteral("rotation")].toInt(), 0);
    // Half the size further in from the frame's corner: 50 to the right and 25 down, which is 432
    // - kInset - 50 + 25.
    EXPECT_EQ(items[0][QStringLiteral("center")].toArray(), (QJsonArray{kInset + 50, 432 - kInset - 25}));
    // Beside the first, on the same bottom edge, not above it.
    expectRect(items[1][QStringLiteral("frame")], {kInset + 100, 432 - kInset - 40, 60, 40});
}

TEST_F(LayoutCommandsTest, ArrangementsRunOverAllSheets)
{
    // One file serves all three runs; naming it twice gives two items.
    const QString wide = picture("wide.png", 100, 50);

    // From the top, a lone item lands in the top-left corner.
    QJsonObject json = layout({QStringLiteral("--paper"), QStringLiteral("a5"), QStringLiteral("--arrange"),
                               QStringLiteral("compact"), QStringLiteral("--from"), QStringLiteral("top"), wide});
    // The same item as in a run from the bottom would have a large y; here both offsets are just
    // the margin.
    expectRect(itemsOf(json, 0)[0][QStringLiteral("frame")], {kInset, kInset, 100, 50});

    // Fill with one item per sheet enlarges each to the printable width, centred.
    json = layout({QStringLiteral("--paper"), QStringLiteral("photo10x15"), QStringLiteral("--arrange"),
                   QStringLiteral("fill"), QStringLiteral("--per-sheet"), QStringLiteral("1"),
                   QStringLiteral("--no-rotation"), wide, wide});
    ASSERT_EQ(json[QStringLiteral("sheets")].toArray().size(), 2);
    // The printable width, about 271 points. It is the limit for a 2:1 picture on an upright
    // sheet, as the height needed is half of that.
    const double width = 288 - 2 * kInset;
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QJsonArray items = itemsOf(json, sheet);
        ASSERT_EQ(items.size(), 1) << sheet;
        // The height is width / 2 and the sheet's middle is at 432 / 2 = 216, so the top edge lies
        // width / 4 above it, at about 148.3.
        expectRect(items[0][QStringLiteral("frame")], {kInset, 216 - width / 4, width, width / 2});
    }

    // Landscape swaps the sheet's sides.
    json = layout({QStringLiteral("--paper"), QStringLiteral("photo10x15"), QStringLiteral("--landscape"), wide});
    EXPECT_EQ(json[QStringLiteral("sheetSize")].toArray(), (QJsonArray{432, 288}));
}

// Three copies at one per sheet must give three pages. pdfinfo reads the written file, so the
// check does not depend on the program's own account of it.
TEST_F(LayoutCommandsTest, ExportWritesOnePagePerNonEmptySheet)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString out = dir.filePath(QStringLiteral("sheets.pdf"));
    const Outcome o = cartolo({QStringLiteral("export"), QStringLiteral("--paper"), QStringLiteral("photo10x15"),
                               QStringLiteral("--landscape"), QStringLiteral("--arrange"), QStringLiteral("fill"),
                               QStringLiteral("--per-sheet"), QStringLiteral("1"), QStringLiteral("--crop-marks"),
                               QStringLiteral("--output"), out, wide, wide, wide});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QString info = pdfinfo(out);
    EXPECT_EQ(pageCount(info), 3) << info.toStdString();
    // Each page has the turned sheet's size: crop marks are drawn within it and do not enlarge the
    // page.
    EXPECT_EQ(info.count(QRegularExpression(QStringLiteral("size:\\s+432 x 288 pts"))), 3) << info.toStdString();
}

// The command line is right and the failure comes while writing, hence exit code 1 and not 2. The
// folder is never created here.
TEST_F(LayoutCommandsTest, ExportIntoAMissingFolderFailsAndSaysWhy)
{
    const QString wide = picture("wide.png", 100, 50);
    const Outcome o = cartolo({QStringLiteral("export"), QStringLiteral("-o"),
                               dir.filePath(QStringLiteral("missing/sheets.pdf")), wide});
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains(QStringLiteral("Couldn't save the PDF: "))) << o.err.toStdString();
}

// Separates the two failing exit codes: 2 for a command line that cannot be accepted, 1 for a
// valid one that cannot be carried out. In both cases standard output stays empty, so a script
// never takes an error for a result.
TEST_F(LayoutCommandsTest, WrongUsageAndUnreadableFiles)
{
    const QString wide = picture("wide.png", 100, 50);
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing writes the buffered text out before the commands read the file.
    text.close();

    struct Row { QStringList args; int status; const char *message; };
    // The last three rows are valid commands: a text file, a file that does not exist, and a print
    // run that finds no printer because cartolo() points CUPS at a missing socket.
    const Row rows[] = {
        {{QStringLiteral("layout")}, 2, "no files given"},
        {{QStringLiteral("layout"), QStringLiteral("--paper"), QStringLiteral("b5"), wide}, 2, "unknown paper"},
        {{QStringLiteral("layout"), QStringLiteral("--landscape"), QStringLiteral("--portrait"), wide}, 2, "exclude"},
        {{QStringLiteral("layout"), QStringLiteral("--gap"), QStringLiteral("-1"), wide}, 2, "--gap"},
        {{QStringLiteral("layout"), QStringLiteral("--arrange"), QStringLiteral("tidy"), wide}, 2, "--arrange"},
        {{QStringLiteral("layout"), QStringLiteral("--bogus"), wide}, 2, "bogus"},
        {{QStringLiteral("export"), wide}, 2, "--output"},
        {{QStringLiteral("print"), QStringLiteral("--copies"), QStringLiteral("0"), wide}, 2, "--copies"},
        {{QStringLiteral("frobnicate")}, 2, "unknown command"},
        {{QStringLiteral("layout"), text.fileName()}, 1, "No readable image or PDF among the chosen files."},
        {{QStringLiteral("layout"), dir.filePath(QStringLiteral("gone.png"))}, 1, "nothing to lay out"},
        {{QStringLiteral("print"), wide}, 1, "no printer"},
    };
    for (const Row &row : rows) {
        const Outcome o = cartolo(row.args);
        // Names the row in each failure message below, as the checks are shared by all rows.
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(o.status, row.status);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(row.message))) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    }

    // Readable files still go through when others are not, and help goes to standard output.
    EXPECT_EQ(cartolo({QStringLiteral("layout"), text.fileName(), wide}).status, 0);
    const Outcome help = cartolo({QStringLiteral("export"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("Usage: cartolo export"))) << help.out.toStdString();
}

// Mixes one good picture with three files that cannot be used. The good one is exported and the
// run succeeds, unlike `info`, which fails when one of its files gives nothing.
TEST_F(LayoutCommandsTest, ExportSkipsFilesThatCannotBeReadWithALineForEach)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    // A FIFO nobody writes to: opening it for reading would block. Its name ends in .png, so the
    // name alone does not give it away.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.jpg"));
    // A link to a device that delivers bytes without end. It must be judged by what it points to,
    // since the link itself looks like an ordinary picture.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // Reading the FIFO or the device would never end, and the PDF would never be written.
    const QString out = dir.filePath(QStringLiteral("sheets.pdf"));
    const Outcome o = cartolo({QStringLiteral("export"), QStringLiteral("-o"), out, fifo, wide, zero, text.fileName()});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    // One page for the one readable picture; the skipped files leave no empty pages.
    EXPECT_EQ(pageCount(pdfinfo(out)), 1);
    // Paper warnings (no printer here) may come too; the file lines are what this is about.
    const QStringList lines =
        o.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("Could not read"));
    // The lines keep the order of the arguments, and the picture between the first two adds none.
    // The reasons differ: the first two are refused for their kind of file, the third for its
    // content.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Could not read “pipe.png”: not a regular file."),
                                  QStringLiteral("Could not read “zero.jpg”: not a regular file."),
                                  QStringLiteral("Could not read “notes.txt”: not a picture or PDF.")}));
}

// Prints to a test queue that writes each job into a PDF, so the outcome can be measured like an
// export. Needs the CUPS server named by the build.
TEST_F(LayoutCommandsTest, PrintSendsEverySheetToTheNamedQueue)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString output = QStringLiteral(CARTOLO_TEST_CUPS_OUTPUT "/cartolo-office.pdf");
    // A file left by an earlier run would satisfy the wait below at once and be measured in place
    // of this job.
    QFile::remove(output);
    const Outcome o = cartolo({QStringLiteral("print"), QStringLiteral("--printer"), QStringLiteral("cartolo-office"),
                               QStringLiteral("--paper"), QStringLiteral("a4"), QStringLiteral("--arrange"),
                               QStringLiteral("fill"), QStringLiteral("--per-sheet"), QStringLiteral("1"), wide, wide},
                              QStringLiteral(CARTOLO_TEST_CUPS_SERVER));
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    // The queue writes the job as it prints it: wait for the whole file.
    const auto written = [&output] {
        // A PDF ends with %%EOF, so its presence at the end tells a finished file from one still
        // being written; trimming allows for a final newline. A file that is not there yet counts
        // as not written.
        QFile file(output);
        return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
    };
    // The command returns before the queue is done. This polls every 50 ms, up to 400 times, so
    // about 20 seconds; if no file has come by then, the page count below is -1 and the test
    // fails.
    for (int i = 0; i < 400 && !written(); ++i)
        QThread::msleep(50);
    const QString info = pdfinfo(output);
    EXPECT_EQ(pageCount(info), 2) << info.toStdString();
    // A4 is 595.276 × 841.89 points, and the pattern accepts further digits, so rounding along the
    // print path does not matter.
    EXPECT_EQ(info.count(QRegularExpression(QStringLiteral("size:\\s+595.2\\d* x 841.8\\d* pts"))), 2)
        << info.toStdString();

    // The server is the working one, so this fails for the unknown name and not for want of any
    // printer.
    const Outcome missing = cartolo({QStringLiteral("print"), QStringLiteral("--printer"), QStringLiteral("gone"), wide},
                                    QStringLiteral(CARTOLO_TEST_CUPS_SERVER));
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("no printer named"))) << missing.err.toStdString();
}

// Notices tell of paper trouble without failing the run: the exit code stays 0, the text goes to
// standard error, and `layout` repeats it in its JSON.
TEST_F(LayoutCommandsTest, PaperWarningsAreNotices)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString server = QStringLiteral(CARTOLO_TEST_CUPS_SERVER);
    const QString noPrinter = QStringLiteral("No printer set up: margins estimated at 3 mm.");
    struct Row {
        QStringList args;
        QString cupsServer;
        QString notice; // empty: no notice at all
    };
    // The same borderless A4 request goes to two queues: the one without such paper gives a
    // notice, the other none. The last row asks for a paper that the queue does not list, and the
    // job then states the size itself.
    const Row rows[] = {
        {{QStringLiteral("layout")}, {}, noPrinter},
        {{QStringLiteral("export"), QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pdf"))}, {}, noPrinter},
        {{QStringLiteral("layout"), QStringLiteral("--printer"), QStringLiteral("cartolo-office"),
             QStringLiteral("--paper"), QStringLiteral("a4"), QStringLiteral("--borderless")},
            server, QStringLiteral("The printer has no borderless A4: it will print with its margins.")},
        {{QStringLiteral("layout"), QStringLiteral("--printer"), QStringLiteral("cartolo-photo"),
             QStringLiteral("--paper"), QStringLiteral("a4"), QStringLiteral("--borderless")},
            server, {}},
        {{QStringLiteral("print"), QStringLiteral("--printer"), QStringLiteral("cartolo-hp-photo"),
             QStringLiteral("--paper"), QStringLiteral("a3")},
            server, QStringLiteral("The printer lists no A3 paper: the job asks for 297 × 420 mm paper.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        // A row without a server leaves the argument out, so that cartolo()'s default of no
        // printer applies.
        const Outcome o = row.cupsServer.isEmpty() ? cartolo(row.args + QStringList{wide})
                                                   : cartolo(row.args + QStringList{wide}, row.cupsServer);
        EXPECT_EQ(o.status, 0) << o.err.toStdString();
        // Compares the whole of standard error, so a second or an unexpected message fails the row
        // too.
        EXPECT_EQ(o.err.trimmed(), row.notice);
        // `export` and `print` are left out here, as their standard output is not read as JSON.
        if (row.args.first() == QLatin1String("layout")) {
            const QJsonArray notices = QJsonDocument::fromJson(o.out.toUtf8()).object()[QStringLiteral("notices")].toArray();
            EXPECT_EQ(notices, row.notice.isEmpty() ? QJsonArray{} : QJsonArray{row.notice});
        }
    }
}

// A crop is given as [x, y, width, height] in fractions of the picture, so it does not depend on
// pixels or on the size on paper; null stands for the uncropped picture.
TEST_F(LayoutCommandsTest, FillSizeCropsEveryItemAndTheJsonCarriesTheCrop)
{
    const QString wide = picture("wide.png", 100, 50);
    const QString tall = picture("tall.png", 50, 100);
    QJsonObject json = layout({wide});
    EXPECT_TRUE(itemsOf(json, 0)[0][QStringLiteral("crop")].isNull()) << "no crop: the whole picture";

    // 2 × 2 in, written either way; each item square, its picture cropped centred.
    for (const QString &size : {QStringLiteral("2x2in"), QStringLiteral("50.8×50.8")}) {
        SCOPED_TRACE(size.toStdString());
        json = layout({QStringLiteral("--fill-size"), size, QStringLiteral("--arrange"), QStringLiteral("compact"),
                       wide, tall});
        const QJsonArray items = itemsOf(json, 0);
        ASSERT_EQ(items.size(), 2);
        for (const QJsonValue &item : items) {
            const Rect frame = rectOf(item[QStringLiteral("frame")]);
            // Square items whatever the shape of the picture: the size comes from the option, and
            // the crop makes up for the difference.
            EXPECT_NEAR(frame.width, 144, 1e-9);
            EXPECT_NEAR(frame.height, 144, 1e-9);
        }
        // The square takes the full height of the 100 × 50 picture and 50 of its 100 points of
        // width, so half is kept and a quarter is cut on each side. The tall picture is the same
        // with the axes exchanged.
        expectRect(items[0][QStringLiteral("crop")], {0.25, 0, 0.5, 1});
        expectRect(items[1][QStringLiteral("crop")], {0, 0.25, 1, 0.5});
    }

    // Crop to cells: one item per sheet fills the printable area exactly.
    json = layout({QStringLiteral("--paper"), QStringLiteral("photo10x15"), QStringLiteral("--arrange"),
                   QStringLiteral("fill"), QStringLiteral("--per-sheet"), QStringLiteral("1"),
                   QStringLiteral("--no-rotation"), QStringLiteral("--crop-to-cells"), wide});
    // Unlike plain fill, which keeps the 2:1 shape and leaves space above and below, the frame
    // takes the whole cell, about 271 × 415 points, and the picture loses its sides.
    expectRect(itemsOf(json, 0)[0][QStringLiteral("frame")], {kInset, kInset, 288 - 2 * kInset, 432 - 2 * kInset});
    EXPECT_FALSE(itemsOf(json, 0)[0][QStringLiteral("crop")].isNull());

    // A zero side, a missing height and "nan", which Qt's number parsing accepts as a number, must
    // all be refused. --crop-to-cells is refused by itself but was accepted above together with
    // --arrange fill.
    for (const QStringList &bad : {QStringList{QStringLiteral("--fill-size"), QStringLiteral("0x5")},
                                   QStringList{QStringLiteral("--fill-size"), QStringLiteral("5x")},
                                   QStringList{QStringLiteral("--fill-size"), QStringLiteral("nanxnan")},
                                   QStringList{QStringLiteral("--crop-to-cells")}}) {
        const Outcome o = cartolo(QStringList{QStringLiteral("layout")} + bad + QStringList{wide});
        EXPECT_NE(o.status, 0) << bad.join(' ').toStdString();
        // The message has to name the option at fault, which is the first argument of each row.
        EXPECT_TRUE(o.err.contains(bad[0])) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
}
