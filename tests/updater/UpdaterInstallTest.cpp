// Installing: the happy path, the folder that cannot be written, a full
// disk, a swap across file systems, an install killed half-way, restarts
// that race, and two copies at once.

#include "UpdaterFixture.h"

#include "update-core/BundleSeal.h"
#include "update-core/UpdateSignature.h"
#include "updater/UpdateInstall.h"

#include <QCoreApplication>

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <thread>

// Takes an updater to a prepared update from a local test server, then makes the replacement of
// the installed bundle succeed or fail in a chosen way. The tests compare treeHash of the bundle
// before and after, so a failed install counts as harmless only when the tree is byte for byte the
// old one. Tests that need a small, read-only or separate file system skip themselves where none
// can be had. The kill and restart tests leave the Updater out and exercise UpdateInstall against
// child processes that can be killed.
extern char **environ;

using namespace cartolo;
using namespace cartolo::test;

namespace {

// A small tmpfs at path, or false where mounting is not allowed.
bool mountTmpfs(const fs::path &path, const std::string &options)
{
    fs::create_directories(path);
    // The options go to tmpfs as mount data, so "size=512m" caps the space. Mounting normally
    // needs privileges, which is why callers treat false as a reason to skip, not to fail.
    return ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Starts args[0] with this process's environment and returns without waiting, or returns -1.
// posix_spawn does not search PATH, so args[0] must be a path, and the caller has to reap the
// child with waitpid.
pid_t spawn(std::vector<std::string> args)
{
    // These pointers lead into the strings of args, a by-value parameter that outlives the
    // posix_spawn call. The list must end in a null pointer.
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

} // namespace

class UpdaterInstall : public UpdaterTest {
protected:
    // Checks against a server publishing build 2 until the update is ready.
    std::unique_ptr<Updater> readyUpdater(TestServer &server, Updater::Environment env)
    {
        auto updater = makeUpdater(std::move(env));
        checkByHand(*updater, server.url());
        // ASSERT_ macros need a function returning void, so a failure here is recorded and the
        // caller still gets the updater.
        EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Cartolo 2.0 is ready and will install when you quit.")});
        EXPECT_EQ(updater->phase().kind, Updater::Phase::ready);
        return updater;
    }
};

TEST_F(UpdaterInstall, ReadyUpdateInstallsOnQuitAndVerifies)
{
    const Releases &r = Releases::get();
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    // Filled from the signal, connected before the check so that the first phase is not missed.
    // The exact comparison below also fails if one phase is announced twice.
    std::vector<Updater::Phase::Kind> phases;
    auto updater = makeUpdater();
    QObject::connect(updater.get(), &Updater::phaseChanged, [&] { phases.push_back(updater->phase().kind); });
    checkByHand(*updater, server.url());
    EXPECT_EQ(phases, (std::vector{Updater::Phase::checking, Updater::Phase::downloading, Updater::Phase::ready}));
    EXPECT_EQ(treeHash(bundle), installedHash) << "nothing changes before quit";
    const fs::path staged = updater->stagedPath();
    EXPECT_EQ(staged, dataHome / "Cartolo/Update/2/Cartolo.app");
    EXPECT_EQ(fs::status(dataHome / "Cartolo/Update").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dataHome / "Cartolo/Update/2").permissions(), fs::perms(0700));
    // The archive is gone once it is unpacked; only the bundle stays in staging.
    EXPECT_FALSE(fs::exists(dataHome / "Cartolo/Update/2/Cartolo.zip"));

    // A second check neither contacts the server nor replaces the prepared update.
    const size_t requests = server.requests().size();
    // checkForUpdates is called directly, without checkByHand's waiting, so the alert must arrive
    // before the call returns. The list is emptied first because it is compared whole.
    alerts.clear();
    updater->checkForUpdates();
    EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Cartolo 2.0 is ready and will install when you quit.")});
    EXPECT_EQ(server.requests().size(), requests);

    EXPECT_TRUE(updater->replaceApp());
    EXPECT_EQ(updater->phase().kind, Updater::Phase::installing);
    EXPECT_EQ(treeHash(bundle), treeHash(r.v2 / "Cartolo.app"));
    // Equal hashes show that the right files arrived; this shows that the seal also holds at the
    // installed path, under the release's public key.
    EXPECT_TRUE(BundleSeal::verifySeal(bundle, *Base64::decode(r.publicKey)));
    EXPECT_FALSE(fs::exists(staged)) << "the old tree is removed";
    EXPECT_FALSE(updater->replaceApp()) << "a second quit hook changes nothing";
}

TEST_F(UpdaterInstall, CopiesThatCannotUpdateSaySoWithoutTheNetwork)
{
    // Publishes no files; it is here to count requests, which must stay at zero.
    TestServer server(files({}));
    ::setenv("CARTOLO_SERVER", server.url().c_str(), 1);
    // Tries both ways in, the user's check and the automatic start. Exactly one alert is expected
    // from the pair, so "no alert" is also the answer when there were two or more.
    const auto cannot = [&](Updater::Environment env) {
        alerts.clear();
        auto updater = makeUpdater(std::move(env));
        updater->checkForUpdates();
        updater->start();
        return alerts.size() == 1 ? alerts.front().toStdString() : "no alert";
    };
    Updater::Environment notInBundle = environment();
    notInBundle.bundlePath.clear();
    EXPECT_EQ(cannot(notInBundle), "This copy is not an installed app");
    Updater::Environment noKey = environment();
    std::string plist = readBytes(bundle / "Contents/Info.plist");
    // Both names are 16 characters long, so the entry is renamed and the plist stays well formed.
    // If the name were not found, replace would throw instead of leaving the key in place.
    plist.replace(plist.find("CartoloUpdateKey"), 16, "SomethingElseKey");
    // This bundle consists of its Info.plist alone, so the missing key must be noticed before
    // anything else in the bundle is needed.
    writeBytes(dir / "nokey/Cartolo.app/Contents/Info.plist", plist);
    noKey.bundlePath = dir / "nokey/Cartolo.app";
    EXPECT_EQ(cannot(noKey), "This copy has no key to verify updates");
    EXPECT_TRUE(server.requests().empty());
}

// The install folder turns read-only after the download.
TEST_F(UpdaterInstall, ReadOnlyInstallFolderKeepsTheOldCopy)
{
    const Releases &r = Releases::get();
    const fs::path mounted = dir / "ro";
    if (!mountTmpfs(mounted, "size=512m"))
        GTEST_SKIP() << "cannot mount a tmpfs here";
    fs::copy(bundle, mounted / "Cartolo.app", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    // The data home stays in dir, so staging and bundle are on different file systems. The message
    // expected below therefore also shows that the unwritable folder is reported ahead of the
    // cross-device failure.
    Updater::Environment env = environment();
    env.bundlePath = mounted / "Cartolo.app";
    auto updater = readyUpdater(server, env);
    const std::string before = treeHash(mounted / "Cartolo.app");
    // Remounting comes after the update is ready: the copy above needed a writable mount, and the
    // failure has to hit replaceApp, not the check.
    ASSERT_EQ(::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << strerror(errno);
    EXPECT_FALSE(updater->replaceApp());
    EXPECT_EQ(updater->phase().message.toStdString(), "Can't write to " + mounted.string() + ": update by hand");
    EXPECT_EQ(treeHash(mounted / "Cartolo.app"), before);
    ::umount(mounted.c_str());
}

TEST_F(UpdaterInstall, FullDiskFailsTheDownloadOrTheUnpacking)
{
    const Releases &r = Releases::get();
    // A big, compressible program so the archive is small and the bundle large.
    const fs::path bigProgram = dir / "big-program";
    // The program is 8 MiB of a repeating seven-byte pattern, which compresses to under 1 MiB.
    // That gap is what lets a disk hold the archive but not the bundle.
    std::string program(8 << 20, '\0');
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = char(i % 7);
    writeBytes(bigProgram, program);
    fs::permissions(bigProgram, fs::perms(0755));
    ASSERT_EQ(runProgram({CARTOLO_RELEASE_TOOL, "release", "--key", r.keyFile.string(), "--executable",
                          bigProgram.string(), "--version", "2.0", "--build", "2", "--minimum-system", "3.0",
                          (dir / "big").string()},
                         {"ASAN_OPTIONS=detect_leaks=0"}),
              0);
    const std::string zip = readBytes(dir / "big/Cartolo-2.zip");
    ASSERT_LT(zip.size(), 1u << 20);
    // The manifest is properly signed for this archive, so lack of space is the only obstacle
    // left.
    TestServer server(publishing(signedManifest(zip, 2), zip));

    // For an archive of z bytes the disks hold z / 2 and z + 2 MiB. The first is full during the
    // download; the second takes the archive but not the 8 MiB program inside it.
    const struct { const char *name; std::string size; const char *message; } rows[] = {
        {"no room for the archive", std::to_string(zip.size() / 2), "Couldn't download the update: "},
        {"no room for the bundle", std::to_string(zip.size() + (2 << 20)), "Couldn't extract the update"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path small = dir / "small";
        if (!mountTmpfs(small, "size=" + row.size))
            GTEST_SKIP() << "cannot mount a tmpfs here";
        Updater::Environment env = environment();
        env.dataHome = small;
        auto updater = makeUpdater(env);
        checkByHand(*updater, server.url());
        ASSERT_EQ(alerts.size(), 1u);
        // rfind with position 0 tests for a prefix, since the download message goes on with a
        // reason that is not pinned down here.
        EXPECT_EQ(alerts[0].toStdString().rfind(row.message, 0), 0u) << alerts[0].toStdString();
        EXPECT_FALSE(updater->replaceApp());
        EXPECT_EQ(treeHash(bundle), installedHash);
        // The updater goes before its data home is unmounted. The lazy unmount then frees the path
        // for the next row even if something there is still in use.
        updater.reset();
        ::umount2(small.c_str(), MNT_DETACH);
    }
}

TEST_F(UpdaterInstall, SwapAcrossFileSystemsChangesNothing)
{
    const Releases &r = Releases::get();
    struct stat shm, here;
    // Device numbers tell file systems apart; if both paths share one, a rename between them would
    // succeed and the test would prove nothing.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.c_str(), &here) != 0 || shm.st_dev == here.st_dev)
        GTEST_SKIP() << "/dev/shm is not another file system here";
    // The process id keeps parallel runs apart. The folder lies outside dir, so the test removes
    // it itself at the end.
    const fs::path otherData = fs::path("/dev/shm") / ("cartolo-updater-" + std::to_string(::getpid()));
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    Updater::Environment env = environment();
    env.dataHome = otherData;
    auto updater = readyUpdater(server, env);
    EXPECT_FALSE(updater->replaceApp());
    // Download and unpacking stay within the data home and succeed; only the swap crosses file
    // systems. The ending is the system's text for EXDEV.
    EXPECT_EQ(updater->phase().message.toStdString(),
              "Couldn't replace " + bundle.string() + ": Invalid cross-device link");
    EXPECT_EQ(treeHash(bundle), installedHash);
    fs::remove_all(otherData);
}

// Killed at any moment of the swap, the bundle path holds one whole tree.
TEST_F(UpdaterInstall, KilledMidInstallLeavesOneWholeBundle)
{
    const Releases &r = Releases::get();
    const std::string newHash = treeHash(r.v2 / "Cartolo.app");
    // A fixed seed repeats the same delays in every run, though where each kill lands still
    // depends on the machine.
    std::mt19937 random(42);
    int sawOld = 0, sawNew = 0;
    for (int i = 0; i < 30; ++i) {
        const fs::path staged = dir / "staged/Cartolo.app";
        fs::remove_all(dir / "staged");
        fs::create_directories(dir / "staged");
        fs::copy(r.v2 / "Cartolo.app", staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // The swap runs in a child process so that SIGKILL stops it without a chance to clean up
        // and leaves the test running.
        const pid_t pid = spawn({CARTOLO_UPDATER_HOST, "swap", staged.string(), bundle.string()});
        ASSERT_GT(pid, 0);
        // Between 0 and 149,999 microseconds, so a kill may come before the swap starts, during it
        // or after it is done.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // waitpid has returned by now, so the child can no longer change the tree while it is
        // being hashed.
        const std::string now = treeHash(bundle);
        ASSERT_TRUE(now == installedHash || now == newHash) << "a mixed tree after kill " << i;
        (now == installedHash ? sawOld : sawNew)++;
        if (now == newHash) {
            // Put the old one back for the next round.
            UpdateInstall::removeTree(bundle);
            fs::copy(r.v1 / "Cartolo.app", bundle, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            ASSERT_EQ(treeHash(bundle), installedHash);
        }
    }
    EXPECT_GT(sawOld + sawNew, 0);
}

TEST_F(UpdaterInstall, RestartHelperWaitsForTheOldProcessAndNoLonger)
{
    // The script stands in for the new copy: the marker file appears only if the helper really ran
    // it.
    const fs::path marker = dir / "started";
    const fs::path script = dir / "new-copy";
    writeBytes(script, "#!/bin/sh\necho started > '" + marker.string() + "'\n");
    fs::permissions(script, fs::perms(0755));

    // The new copy starts only after the old process is gone.
    pid_t old = spawn({"/bin/sleep", "30"});
    // Must return while the old process is still running; the waiting is left to the helper. The
    // limit of 20 is far longer than this half of the test needs.
    ASSERT_TRUE(UpdateInstall::startAfterExit(old, script, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(marker)) << "started while the old process ran";
    ::kill(old, SIGKILL);
    ::waitpid(old, nullptr, 0);
    // A killed child keeps its process id until waitpid reaps it, so the wait for the marker
    // begins after that.
    EXPECT_TRUE(waitFor([&] { return fs::exists(marker); }, 10000));

    // An old process that never exits: the helper gives up and starts nothing.
    fs::remove(marker);
    old = spawn({"/bin/sleep", "30"});
    ASSERT_TRUE(UpdateInstall::startAfterExit(old, script, 1));
    // Outlasts the limit of 1, so the helper has given up before the old process is killed. The
    // pause after the kill gives a wrongly started script time to leave its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(old, SIGKILL);
    ::waitpid(old, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(marker));

    // A program that does not exist is refused in the call itself, although the process to wait
    // for is alive.
    EXPECT_FALSE(UpdateInstall::startAfterExit(::getpid(), dir / "missing", 1));
}

TEST_F(UpdaterInstall, TwoCopiesRunningOnlyOneUpdates)
{
    const Releases &r = Releases::get();
    TestServer server(files({{"/latest.json", readBytes(r.v2 / "latest.json")}, {"/Cartolo-2.zip", r.zip2}}));
    auto first = readyUpdater(server, environment());
    // Both updaters get the same environment, hence the same bundle and the same staging folder.
    auto second = makeUpdater();
    second->start(); // must not clear the first copy's staging
    EXPECT_TRUE(fs::exists(first->stagedPath()));
    checkByHand(*second, server.url());
    EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Another copy of Cartolo is updating itself")});
    // The refused second check must not cost the first copy its prepared update.
    EXPECT_TRUE(first->replaceApp());
    EXPECT_EQ(treeHash(bundle), treeHash(r.v2 / "Cartolo.app"));
}
