// The executable as the desktop starts it, and the shell's hand-over of files.
#include "WindowFixture.h"

#include "app/WindowApp.h"
#include "sources/LocalFiles.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

namespace cartolo::test {
namespace {

// MODEL_DATA has to be a string literal, because it is joined to "/" while compiling; with
// "red.png" the result is MODEL_DATA/red.png.
QString data(const char *name) { return QStringLiteral(MODEL_DATA "/") + QLatin1String(name); }

TEST(Shell, ASecondLaunchHandsItsFilesToTheFirstAndExits)
{
    QTemporaryDir dir;
    // Both launches get this same environment, so they meet in one private runtime folder and not
    // in that of a desktop session which may be running the program already.
    const QProcessEnvironment env = sessionEnvironment(dir);
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::SeparateChannels);
    first.start(QStringLiteral(CARTOLO_BINARY), {data("blue.jpg"), data("red.png"), data("two-pages.pdf")});
    ASSERT_TRUE(first.waitForStarted());
    QString firstLog;
    // Reading drains the pipe, so the text is gathered in firstLog and a line that arrives in two
    // pieces is still found. Earlier output is searched again on a later call, which is why the
    // two awaited lines must differ: 3 files, then 1.
    const auto logged = [&](const QString &line) {
        return QTest::qWaitFor(
            [&] {
                firstLog += QString::fromUtf8(first.readAllStandardError());
                return firstLog.contains(line);
            },
            60000);
    };
    // Waiting here makes sure the first process is up and has taken its own files before the
    // second one starts; otherwise the two could race for the role of the first.
    EXPECT_TRUE(logged(QStringLiteral("Opening 3 file(s) from the desktop"))) << firstLog.toStdString();

    // Relative to the second launch's own folder.
    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(QStringLiteral(MODEL_DATA));
    second.start(QStringLiteral(CARTOLO_BINARY), {QStringLiteral("red.png")});
    ASSERT_TRUE(second.waitForFinished(60000));
    // Checked apart from the exit code, which has no meaning for a process that crashed.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Opening 1 file(s) from the desktop"))) << firstLog.toStdString();
    // Handing over must leave the receiver open: one window goes on, one process ends.
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    first.waitForFinished(20000);
}

TEST(Shell, CommandsNeedNoDisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display named and no platform chosen, a command that set up the graphical side would
    // have nothing to draw on and would fail.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    const QStringList runs[] = {
        {QStringLiteral("--version")},
        {QStringLiteral("info"), data("red.png")},
        {QStringLiteral("layout"), data("blue.jpg")},
    };
    for (const QStringList &args : runs) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CARTOLO_BINARY), args);
        // False also when the program could not be started at all, so a wrong binary path ends the
        // test here.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
    }
}

TEST(Shell, FileArgumentsKeepEveryByteOfTheirNames)
{
    // One trip from bytes to bytes: decodeName makes the argument a QString, fileArguments makes
    // that a URL, and pathFromUrl with encodeName leads back to the bytes to compare.
    struct Case {
        QByteArray argument;
        QByteArray path; // what the URL leads back to
    };
    const QByteArray here = files::encodeName(QDir::currentPath());
    // The first name is relative and must come back under the current folder. Its bytes 0xe9 and
    // 0xff are not valid UTF-8, so a plain conversion to QString would lose them. The last case is
    // already a URL and must not be taken for a relative file name.
    const Case cases[] = {
        {"caf\xe9 \xff.png", here + "/caf\xe9 \xff.png"}, // Latin-1, not UTF-8
        {"/tmp/a b#c?.png", "/tmp/a b#c?.png"},              // no fragment, no query
        {"/tmp/\xc3\xa9t\xc3\xa9.jpg", "/tmp/\xc3\xa9t\xc3\xa9.jpg"},
        {"file:///tmp/given.pdf", "/tmp/given.pdf"},
    };
    for (const Case &c : cases) {
        const QList<QUrl> urls = app::fileArguments({files::decodeName(c.argument)});
        // Fatal, since the lines below read urls[0].
        ASSERT_EQ(urls.size(), 1);
        EXPECT_TRUE(urls[0].isLocalFile()) << c.argument.toStdString();
        EXPECT_EQ(files::encodeName(files::pathFromUrl(urls[0])), c.path) << c.argument.toStdString();
    }
}

// A Qt message handler is a plain function pointer and cannot capture, so the lines it collects
// live at namespace scope. A test clears the list before use.
QStringList capturedLog;
void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Messages of other categories, such as Qt's own, are dropped; the test compares the whole
    // list and one stray line would fail it.
    if (QLatin1String(context.category) == QLatin1String("app"))
        capturedLog << message;
}

// Files from the desktop land exactly where the open dialog would put them.
TEST_F(WindowTest, FilesFromTheDesktopAreAddedAsFromTheOpenDialog)
{
    const QList<QUrl> files = {QUrl::fromLocalFile(data("blue.jpg")), QUrl::fromLocalFile(data("red.png")),
                               QUrl::fromLocalFile(data("two-pages.pdf"))};
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    // The spy is connected before the files are handed over, so the end of the import cannot slip
    // by unseen.
    QSignalSpy desktopDone(model.get(), &LayoutModel::importFinished);
    app::openFromDesktop(*model, files);
    // Put back straight after the call, so the expected line has to be logged before
    // openFromDesktop returns, not later during the import.
    qInstallMessageHandler(previous);
    EXPECT_EQ(capturedLog, QStringList{QStringLiteral("Opening 3 file(s) from the desktop")});
    ASSERT_TRUE(desktopDone.wait(30000));

    // Answers the open dialog at once with the given files. The other two requests are left
    // without an answer, as this test does not ask for them. The object is declared before
    // viaDialog, so it outlives the model that points to it.
    struct Dialogs : LayoutDialogs {
        QList<QUrl> answer;
        void chooseFiles(const OpenFilesRequest &, std::function<void(const QList<QUrl> &)> done) override
        {
            done(answer);
        }
        void chooseSavePath(const QString &, std::function<void(const QString &)>) override {}
        void choosePrintOptions(const PrintRequest &, std::function<void(const PrintOptions &)>) override {}
    } dialogs;
    dialogs.answer = files;
    // A second model on the same dependencies has the same print setup, so equal files must land
    // on equal frames.
    LayoutModel viaDialog(deps);
    viaDialog.setDialogs(&dialogs);
    QSignalSpy dialogDone(&viaDialog, &LayoutModel::importFinished);
    viaDialog.showOpenPanel();
    ASSERT_TRUE(dialogDone.wait(30000));

    ASSERT_EQ(model->sheets().size(), viaDialog.sheets().size());
    for (size_t s = 0; s < model->sheets().size(); ++s) {
        const auto &a = model->sheets()[s].items;
        const auto &b = viaDialog.sheets()[s].items;
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].frame(), b[i].frame());
    }
    size_t items = 0;
    for (const Sheet &sheet : model->sheets())
        items += sheet.items.size();
    // blue.jpg and red.png give one item each and two-pages.pdf gives two: 1 + 1 + 2 = 4. This
    // also catches the case where both models agree because both are empty.
    EXPECT_EQ(items, 4u) << "three files, one of two pages";
}

} // namespace
} // namespace cartolo::test
