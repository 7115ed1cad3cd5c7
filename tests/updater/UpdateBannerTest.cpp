// The banner in the window's slot, and the end-to-end runs of the update host:
// build 1 installed by the pipeline updates itself to build 2.

#include "UpdaterFixture.h"

#include "model/LayoutModel.h"
#include "update-core/BundleSeal.h"
#include "update-core/UpdateSignature.h"
#include "views/update/UpdateBanner.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

using namespace cartolo;
using namespace cartolo::test;

namespace {

// Splits on line feeds, and a final line feed adds no empty last entry: "a\nb\n" gives {a, b}. A
// file that does not exist reads as no bytes and gives an empty vector, so a test may poll a
// report before the program has written it.
std::vector<std::string> lines(const fs::path &file)
{
    std::vector<std::string> out;
    std::istringstream in(readBytes(file));
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

class UpdateBannerTest : public UpdaterTest {
protected:
    // A model with a private preferences file and a fixed A4-like printable area.
    LayoutModel::Dependencies modelDependencies() const
    {
        // The preferences live in the test's own folder, so no test sees another's settings and
        // TearDown removes them with the rest.
        LayoutModel::Dependencies deps;
        deps.preferencesFile = QString::fromStdString((dir / "prefs.ini").string());
        deps.makeSetup = [](const SheetSettings &s) {
            PrintSetup setup;
            const Size size = s.sheetSize();
            // The origin is 18 in from the left and top, and 36 comes off each dimension to leave
            // the same margin on the far sides: a 595 by 842 sheet has a printable area of 559 by
            // 806 at (18, 18).
            setup.printableRect = {18, 18, size.width - 36, size.height - 36};
            return setup;
        };
        return deps;
    }
};

TEST_F(UpdateBannerTest, ShownOnlyWhileReadyWithPlainTextNotes)
{
    const Releases &r = Releases::get();
    // signedManifest already signs, but the signature covers the notes. After they are replaced
    // the manifest must be signed again, or it would be refused before the banner had anything to
    // show.
    UpdateManifest hostile = signedManifest(r.zip2, 2, "<i>2.0</i>");
    hostile.notes = "<b>bold</b> <a href=\"https://evil\">link</a>\x07\x1b[31m\nline two";
    hostile = *UpdateSignature::sign(hostile, r.privateKey);
    TestServer server(publishing(hostile, r.zip2));
    LayoutModel model(modelDependencies());
    auto updater = makeUpdater();
    UpdateBanner banner(*updater, model);
    EXPECT_FALSE(banner.isVisible());
    checkByHand(*updater, server.url());
    // The bundle is build 2 with version 2.0; the manifest's version is only shown.
    ASSERT_EQ(updater->phase().kind, Updater::Phase::ready);
    EXPECT_TRUE(banner.isVisible());
    // The tags in the version appear as typed, because the label is set to plain text and does not
    // interpret them.
    EXPECT_EQ(banner.text(), QStringLiteral("Cartolo <i>2.0</i> is ready and will install when you quit."));
    const QLabel *label = banner.findChildren<QLabel *>().back();
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Qt shows a tooltip as rich text when its content looks like it, whatever the label's own
    // format is. The notes therefore have to reach the tooltip escaped, which the next checks look
    // for in both directions: no raw tag, and the escaped form present.
    const QString tip = label->toolTip();
    EXPECT_EQ(tip.indexOf(QLatin1String("<b>")), -1) << tip.toStdString();
    EXPECT_EQ(tip.indexOf(QLatin1String("<a ")), -1);
    EXPECT_NE(tip.indexOf(QLatin1String("&lt;b&gt;bold&lt;/b&gt;")), -1) << tip.toStdString();
    // Escaping markup does not touch control characters, so the escape and bell from the notes are
    // checked separately.
    EXPECT_EQ(tip.indexOf(QChar(0x1b)), -1);
    EXPECT_EQ(tip.indexOf(QChar(0x07)), -1);

    // Leaving ready hides it at once.
    ASSERT_TRUE(updater->replaceApp());
    // No events are processed after replaceApp, so the banner has to hide during that call and not
    // in a later turn of the event loop.
    EXPECT_FALSE(banner.isVisible());
}

TEST_F(UpdateBannerTest, MissingNotesGiveAnEmptyTooltip)
{
    const Releases &r = Releases::get();
    UpdateManifest plain = signedManifest(r.zip2, 2);
    // Absent notes are part of what is signed too, so dropping them calls for a new signature just
    // as changing them does.
    plain.notes.reset();
    plain = *UpdateSignature::sign(plain, r.privateKey);
    TestServer server(publishing(plain, r.zip2));
    LayoutModel model(modelDependencies());
    auto updater = makeUpdater();
    UpdateBanner banner(*updater, model);
    checkByHand(*updater, server.url());
    EXPECT_TRUE(banner.findChildren<QLabel *>().back()->toolTip().isEmpty());
}

// The whole road, as a user meets it: build 1, installed from the pipeline's
// archive, finds build 2, prepares it, installs it when it quits; the program
// at the same path is then build 2 and its bundle verifies.
TEST_F(UpdateBannerTest, EndToEndVersionOneUpdatesItselfOnQuit)
{
    const Releases &r = Releases::get();
    // Serves the manifest that the release tool wrote, not one from signedManifest, so the program
    // is tested against the tool's own signature and file names.
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    const fs::path report = dir / "report";
    // The data home points into the test's folder, so staging never reaches the real user's data.
    // Leak detection is off because a leak report would change the exit code that is compared with
    // 0 below.
    const std::vector<std::string> env = {"CARTOLO_SERVER=" + server.url(), "XDG_DATA_HOME=" + dataHome.string(),
                                          "CARTOLO_TEST_REPORT=" + report.string(), "ASAN_OPTIONS=detect_leaks=0"};
    const std::string program = (bundle / "Contents/bin/cartolo").string();
    // runProgram returns only when the process has exited, so the report is complete and the
    // install done at quit has already happened.
    EXPECT_EQ(runProgram({program}, env), 0);
    EXPECT_EQ(lines(report), (std::vector<std::string>{"running 1.0 1", "ready", "exit installed"}));

    // The program appends to its report, as the restart test shows with six lines from two
    // processes. Removing the file leaves only the second run's lines to compare.
    fs::remove(report);
    EXPECT_EQ(runProgram({program}, env), 0);
    // The server still offers build 2, which is now the running build, so the second run has
    // nothing to prepare and leaves the bundle alone.
    EXPECT_EQ(lines(report), (std::vector<std::string>{"running 2.0 2", "upToDate", "exit unchanged"}));
    EXPECT_TRUE(BundleSeal::verifySeal(bundle, *Base64::decode(r.publicKey)));
    // Compares paths, modes, link targets and file digests with the tool's own bundle, so a lost
    // permission or a leftover file of build 1 would show up here.
    EXPECT_EQ(treeHash(bundle), treeHash(r.v2 / "Cartolo.app"));
    EXPECT_FALSE(fs::exists(dataHome / "Cartolo/Update/2")) << "the new copy's start cleared the staging";
}

// Folders are bytes: a copy installed under a name that is not UTF-8, with a
// data home of the same kind, reads its own key, stages inside that data home
// and updates itself, and nothing lands in a look-alike folder beside them.
TEST_F(UpdateBannerTest, EndToEndUnderFoldersNotNamedInUtf8)
{
    const Releases &r = Releases::get();
    const fs::path install = dir / "caf\xe9"; // "café" in Latin-1
    // From here on the fixture's bundle path no longer exists, so the test uses installed instead.
    // The new folder is still under dir, and TearDown removes it.
    fs::rename(bundle.parent_path(), install);
    const fs::path installed = install / "Cartolo.app";
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one piece, the "e" of "es" would become part of the escape.
    const fs::path data = dir / ("donn\xe9" "es");
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    const fs::path report = dir / "report";
    const std::vector<std::string> env = {"CARTOLO_SERVER=" + server.url(), "XDG_DATA_HOME=" + data.string(),
                                          "CARTOLO_TEST_REPORT=" + report.string(), "ASAN_OPTIONS=detect_leaks=0"};
    EXPECT_EQ(runProgram({(installed / "Contents/bin/cartolo").string()}, env), 0);
    EXPECT_EQ(lines(report), (std::vector<std::string>{"running 1.0 1", "ready", "exit installed"}));
    EXPECT_EQ(treeHash(installed), treeHash(r.v2 / "Cartolo.app"));
    // The lock file under the raw byte name shows that the program really used this data home.
    EXPECT_TRUE(fs::exists(data / "Cartolo/Update.lock"));
    // EF BF BD is U+FFFD in UTF-8, the character that takes the place of undecodable bytes. A path
    // that went through text and back would have created a folder with it in the name.
    for (const fs::directory_entry &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("\xef\xbf\xbd"), std::string::npos)
            << "a folder named with U+FFFD: " << entry.path();
}

// "Restart Now": the old copy installs and quits, the helper starts the new
// one at the same path once the old process is gone.
TEST_F(UpdateBannerTest, EndToEndRestartNowStartsTheNewCopy)
{
    const Releases &r = Releases::get();
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    const fs::path report = dir / "report";
    const std::vector<std::string> env = {"CARTOLO_SERVER=" + server.url(), "XDG_DATA_HOME=" + dataHome.string(),
                                          "CARTOLO_TEST_REPORT=" + report.string(), "CARTOLO_TEST_RESTART=1",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    EXPECT_EQ(runProgram({(bundle / "Contents/bin/cartolo").string()}, env), 0);
    // runProgram waited for the old copy only. The new one is started by the helper and is not a
    // child of this test, so its three lines are polled for, up to a minute.
    ASSERT_TRUE(waitFor([&] { return lines(report).size() >= 6; }, 60000)) << readBytes(report);
    EXPECT_EQ(lines(report), (std::vector<std::string>{"running 1.0 1", "ready", "exit installed", "running 2.0 2",
                                                       "upToDate", "exit unchanged"}));
    EXPECT_TRUE(BundleSeal::verifySeal(bundle, *Base64::decode(r.publicKey)));
}

// Runs the updater inside the test process, where quitting and restarting for real is not
// possible. The restart helper is therefore given the process id of a sleeping child to wait for,
// and the tests look at the dialog, the phase and the bundle after a click.
class RestartNow : public UpdateBannerTest {
protected:
    // Stays 0 until ready() has spawned the sleeping process.
    pid_t old = 0;
    QUndoStack stack;

    void TearDown() override
    {
        // The guard matters: kill with process id 0 would signal the test's whole process group.
        // waitpid then collects the killed child, so it does not remain as a zombie.
        if (old > 0) {
            ::kill(old, SIGKILL);
            ::waitpid(old, nullptr, 0);
        }
        UpdateBannerTest::TearDown();
    }

    // Builds a layout with one empty sheet, or with a second sheet that holds one photo. The first
    // sheet is selected again at the end, so the sheet in view is empty in both cases.
    std::unique_ptr<LayoutModel> model(bool itemOnSecondSheet)
    {
        auto m = std::make_unique<LayoutModel>(modelDependencies());
        // The stack belongs to the fixture and so outlives the model, which is a local of each
        // test.
        m->setUndoStack(&stack);
        if (itemOnSecondSheet) {
            m->addSheet();
            m->selectSheet(1);
            auto source = std::make_shared<ItemSource>();
            source->content = ItemSource::Image{QStringLiteral("photo.jpg"), nullptr};
            source->name = QStringLiteral("photo.jpg");
            source->naturalSize = {100, 80};
            source->pixelSize = {100, 80};
            source->dpi = 72;
            m->perform(QStringLiteral("Setup"), [&](std::vector<PlacedItem> &items) {
                items.push_back(PlacedItem::make(source, {200, 200}, 100, 0));
            });
            m->selectSheet(0);
        }
        return m;
    }

    // A ready update whose restart helper waits for a stand-in process, not the test.
    std::unique_ptr<Updater> ready(TestServer &server)
    {
        // posix_spawn needs a null pointer at the end of the arguments. The 30 seconds outlast the
        // 20 of restartWaitSeconds, so the process does not end by itself during the helper's
        // wait.
        std::vector<char *> argv{const_cast<char *>("/bin/sleep"), const_cast<char *>("30"), nullptr};
        EXPECT_EQ(posix_spawn(&old, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        Updater::Environment env = environment();
        // Must be set before makeUpdater, which moves the environment into the updater. The
        // default is the test's own process id, and the helper would then wait for the test
        // itself.
        env.pid = old;
        auto updater = makeUpdater(env);
        checkByHand(*updater, server.url());
        // An EXPECT, because ASSERT macros return without a value and do not compile in a function
        // that returns one.
        EXPECT_EQ(updater->phase().kind, Updater::Phase::ready);
        return updater;
    }
};

TEST_F(RestartNow, WithItemsOnAnySheetItAsksFirst)
{
    const Releases &r = Releases::get();
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    auto layout = model(true);
    // Confirms the setup: with nothing on the sheet in view, the question below can only come from
    // the item on the other sheet.
    ASSERT_TRUE(layout->sheets()[0].items.empty());
    auto updater = ready(server);
    UpdateBanner banner(*updater, *layout);

    banner.restartButton()->click();
    // The click has already returned while the question is still open, so the dialog does not
    // block in an event loop of its own and the test can press its buttons.
    ASSERT_NE(banner.confirmation(), nullptr);
    EXPECT_EQ(banner.confirmation()->text(), QStringLiteral("Restarting closes the current layout."));
    banner.confirmation()->button(QMessageBox::Cancel)->click();
    // Lets work queued by the cancel click run first, so that a late install would be caught by
    // the two checks that follow.
    QCoreApplication::processEvents();
    EXPECT_EQ(updater->phase().kind, Updater::Phase::ready) << "cancelling changes nothing";
    EXPECT_EQ(treeHash(bundle), installedHash);

    banner.restartButton()->click();
    ASSERT_NE(banner.confirmation(), nullptr);
    // The button has no standard id to ask for, so it is found by its role; its text is checked
    // separately.
    QAbstractButton *restart = nullptr;
    for (QAbstractButton *b : banner.confirmation()->buttons())
        if (banner.confirmation()->buttonRole(b) == QMessageBox::DestructiveRole)
            restart = b;
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->text(), QStringLiteral("Restart Now"));
    restart->click();
    // Nothing is waited for after the click: the phase has changed and the bundle on disk is
    // already build 2 when click returns.
    EXPECT_EQ(updater->phase().kind, Updater::Phase::installing);
    EXPECT_EQ(treeHash(bundle), treeHash(r.v2 / "Cartolo.app"));
}

TEST_F(RestartNow, WithAnEmptyLayoutItRestartsAtOnce)
{
    const Releases &r = Releases::get();
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    auto layout = model(false);
    auto updater = ready(server);
    UpdateBanner banner(*updater, *layout);
    banner.restartButton()->click();
    // A null confirmation shows that no question was asked, and the phase shows that the one click
    // was enough.
    EXPECT_EQ(banner.confirmation(), nullptr);
    EXPECT_EQ(updater->phase().kind, Updater::Phase::installing);
    EXPECT_EQ(treeHash(bundle), treeHash(r.v2 / "Cartolo.app"));
}
