/*
 * Builds real releases once per test process and gives each updater test its own installed copy of
 * build 1 to work on. Releases::get runs the release tool and keeps keys and archives; SetUp
 * unpacks build 1 into a fresh folder and records its tree hash. A test then publishes a manifest,
 * creates an updater and calls checkByHand, which runs the event loop until the first alert.
 * expectRefused follows a failed check and relies on the alerts and the hash recorded before it.
 */
#include "UpdaterFixture.h"

#include "update-core/BundleArchive.h"
#include "update-core/UpdateSignature.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

extern char **environ;

namespace cartolo::test {

// A missing file and an empty one both give an empty string, so a caller that needs to know the
// difference has to check for the file itself.
std::string readBytes(const fs::path &file)
{
    std::ostringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

// Creates missing parent folders and replaces the content of an existing file.
void writeBytes(const fs::path &file, const std::string &bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Describes a folder as text, one line per entry with its relative path, mode and link target or
// file digest. It returns the lines themselves and not one digest, so a failed comparison shows
// which entry differs. The root's own mode is not included.
std::string treeHash(const fs::path &root)
{
    std::vector<std::string> lines;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at this path counts as present and
    // not as missing.
    if (!fs::exists(fs::symlink_status(root, ec)))
        return "missing";
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        struct stat st;
        ::lstat(it->path().c_str(), &st);
        std::string line = it->path().lexically_relative(root).string() + " " + std::to_string(st.st_mode) + " ";
        if (S_ISLNK(st.st_mode))
            line += fs::read_symlink(it->path()).string();
        else if (S_ISREG(st.st_mode))
            line += *UpdateSignature::sha256(it->path());
        lines.push_back(line);
    }
    // The order in which a folder lists its entries is unspecified; without sorting, equal trees
    // could compare as different.
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto &l : lines)
        all += l + "\n";
    return all;
}

// Blocks until the program ends and returns its exit code, or -1 when it could not be started or
// was killed by a signal. The first argument has to be a path, since posix_spawn does not search
// PATH.
int runProgram(std::vector<std::string> args, const std::vector<std::string> &extraEnvironment)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The extra variables come before the inherited ones because a lookup normally takes the first
    // match: a given XDG_DATA_HOME wins over the one of the test run.
    std::vector<std::string> envStrings(extraEnvironment);
    for (char **e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    // Filled only when envStrings is complete. Adding strings later could move them and leave
    // these pointers dangling.
    std::vector<char *> envp;
    for (auto &e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

fs::path makeRelease(const fs::path &root, const fs::path &keyFile, const std::string &name, const std::string &version,
                     const std::string &build)
{
    const fs::path out = root / name;
    const int status = runProgram({CARTOLO_RELEASE_TOOL, "release", "--key", keyFile.string(), "--executable",
                                   CARTOLO_UPDATER_HOST, "--version", version, "--build", build, "--minimum-system",
                                   "3.0", out.string()},
                                  {"ASAN_OPTIONS=detect_leaks=0"});
    // Throws because without its releases no test of the suite has anything to run on.
    if (status != 0)
        throw std::runtime_error("cartolo-release failed for " + name);
    return out;
}

fs::path writeKey(const fs::path &file, const Bytes &key)
{
    writeBytes(file, Base64::encode(key) + "\n");
    // Readable and writable by the owner only, as befits a private key.
    fs::permissions(file, fs::perms(0600));
    return file;
}

} // namespace

const Releases &Releases::get()
{
    // A function-local static, so the slow release runs happen once, on first use. If the lambda
    // throws, the object stays unbuilt and the next call tries again.
    static const Releases releases = [] {
        Releases r;
        // The process id keeps test processes that run side by side apart. A folder left by an
        // earlier process with the same id is removed first.
        r.root = fs::temp_directory_path() / ("cartolo-updater-" + std::to_string(::getpid()));
        fs::remove_all(r.root);
        fs::create_directories(r.root);
        r.privateKey = UpdateSignature::newPrivateKey();
        r.otherPrivateKey = UpdateSignature::newPrivateKey();
        r.publicKey = Base64::encode(*UpdateSignature::publicKey(r.privateKey));
        r.keyFile = writeKey(r.root / "release.key", r.privateKey);
        r.otherKeyFile = writeKey(r.root / "other.key", r.otherPrivateKey);
        r.v1 = makeRelease(r.root, r.keyFile, "v1", "1.0", "1");
        r.v2 = makeRelease(r.root, r.keyFile, "v2", "2.0", "2");
        // The same version and build as v2 but another key, so the two differ in who sealed them
        // and not in what they claim to be.
        r.foreign = makeRelease(r.root, r.otherKeyFile, "foreign", "2.0", "2");
        r.zip1 = readBytes(r.v1 / "Cartolo-1.zip");
        r.zip2 = readBytes(r.v2 / "Cartolo-2.zip");
        // atexit takes a plain function, so the lambda cannot capture the root and works out the
        // path again.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("cartolo-updater-" + std::to_string(::getpid()))); });
        return r;
    }();
    return releases;
}

std::vector<ZipEntry> Releases::v2Entries() const
{
    std::vector<ZipEntry> entries;
    const fs::path app = v2 / "Cartolo.app";
    // The iterator lists only what is inside the folder, so the bundle's own entry is added by
    // hand.
    std::vector<fs::path> paths{app};
    for (const auto &e : fs::recursive_directory_iterator(app))
        paths.push_back(e.path());
    // A path sorts before the longer ones that begin with it, so every folder comes before its
    // content.
    std::sort(paths.begin(), paths.end());
    for (const fs::path &p : paths) {
        struct stat st;
        ::lstat(p.c_str(), &st);
        ZipEntry e;
        // For the bundle itself the relative path is ".", and "Cartolo.app/." normalizes to
        // "Cartolo.app/" with its slash already there. Other folders come out without one, which
        // is why the slash is added below only if needed.
        e.name = (fs::path("Cartolo.app") / p.lexically_relative(app)).lexically_normal().string();
        e.mode = st.st_mode;
        if (S_ISDIR(st.st_mode)) {
            if (e.name.back() != '/')
                e.name += '/';
        } else if (S_ISLNK(st.st_mode)) {
            // A link is stored in a zip as an entry whose data is the target path.
            e.data = fs::read_symlink(p).string();
        } else {
            e.data = readBytes(p);
        }
        entries.push_back(e);
    }
    return entries;
}

UpdateManifest signedManifest(const std::string &zip, std::int64_t build, const std::string &version, const Bytes *key)
{
    UpdateManifest m;
    m.version = version;
    m.build = build;
    m.size = std::int64_t(zip.size());
    // sha256 reads a file, so the archive's bytes are written out first. The same scratch file is
    // overwritten on each call.
    const fs::path scratch = Releases::get().root / "digest.tmp";
    writeBytes(scratch, zip);
    m.sha256 = *UpdateSignature::sha256(scratch);
    m.minimumSystem = "3.0";
    m.notes = "Faster packing.";
    // Without a key the release key signs; a test passes another one to get a manifest that is
    // well formed but not to be accepted. Any field changed after this needs a new signature.
    return *UpdateSignature::sign(m, key ? *key : Releases::get().privateKey);
}

// Runs the event loop while it waits, since timers and network replies on this thread would
// otherwise not be handled. The condition is tested before the clock, so one that already holds
// succeeds even with a limit of 0.
bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void UpdaterTest::SetUp()
{
    const Releases &r = Releases::get();
    static int counter = 0;
    // The counter gives each test of this process a new folder, so nothing left by an earlier test
    // can be found by a later one.
    dir = r.root / ("case-" + std::to_string(++counter));
    fs::create_directories(dir / "install");
    const auto unpacked = BundleArchive::unpack(r.v1 / "Cartolo-1.zip", dir / "install");
    // A fatal failure in SetUp keeps the test body from running on a bundle that is not there.
    ASSERT_TRUE(unpacked) << unpacked.error();
    bundle = dir / "install/Cartolo.app";
    dataHome = dir / "data";
    installedHash = treeHash(bundle);
}

void UpdaterTest::TearDown()
{
    ::unsetenv("CARTOLO_SERVER");
    // With an error code, a file that cannot be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

Updater::Environment UpdaterTest::environment() const
{
    Updater::Environment env;
    env.bundlePath = bundle;
    env.dataHome = dataHome;
    env.pid = ::getpid();
    // Short limits, so that the rows with silent and slow servers fail within seconds.
    env.manifestTimeoutSeconds = 2;
    env.connectTimeoutSeconds = 2;
    env.stallSeconds = 2;
    env.restartWaitSeconds = 20;
    // The first value is 64 MiB of unpacked data, 67108864 bytes, which the 200 MiB zip bomb has
    // to exceed.
    env.unpackLimits = {64 << 20, 50};
    env.wakeChecks = false;
    return env;
}

std::unique_ptr<Updater> UpdaterTest::makeUpdater(Updater::Environment env)
{
    auto updater = std::make_unique<Updater>(std::move(env));
    // Collects messages instead of showing them. The callback keeps a pointer to the fixture, so
    // the updater must not outlive the test.
    updater->setAlertPresenter([this](const QString &text) { alerts.push_back(text); });
    return updater;
}

void UpdaterTest::checkByHand(Updater &updater, const std::string &server)
{
    ::setenv("CARTOLO_SERVER", server.c_str(), 1);
    // Starts every check from an empty list: the wait below ends at the first alert, and one from
    // an earlier check would end it at once.
    alerts.clear();
    QElapsedTimer sinceTick;
    sinceTick.start();
    longestStall = 0;
    QTimer heartbeat;
    heartbeat.setInterval(10);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        // restart returns the time since the previous tick and begins the next interval. If
        // something blocks this thread for 300 ms, the late tick records about 300 instead of 10.
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    heartbeat.start();
    updater.checkForUpdates();
    // Waits for an alert of any kind, so callers have to check the phase to learn whether the
    // update is ready, refused or not needed.
    ASSERT_TRUE(waitFor([&] { return !alerts.empty(); })) << "the check never ended";
}

TestServer::Handler UpdaterTest::publishing(const UpdateManifest &manifest, const std::string &zip)
{
    // The archive's path follows the manifest's build: build 2 is served as /Cartolo-2.zip,
    // whatever the zip really contains.
    return files({{"/latest.json", manifest.toJson()}, {"/Cartolo-" + std::to_string(manifest.build) + ".zip", zip}});
}

// Takes ownership, because the failed updater has to be gone before a new one starts on the same
// data home.
void UpdaterTest::expectRefused(std::unique_ptr<Updater> updater, const std::string &message, bool prefixOnly)
{
    ASSERT_EQ(alerts.size(), 1u);
    const std::string shown = alerts.front().toStdString();
    if (prefixOnly)
        EXPECT_EQ(shown.rfind(message, 0), 0u) << shown;
    else
        EXPECT_EQ(shown, message);
    EXPECT_EQ(updater->phase().kind, Updater::Phase::failed);
    EXPECT_EQ(updater->phase().message.toStdString(), shown);
    // After a failure there must be nothing to install, even when the install is asked for
    // directly; the hash on the next line confirms that the bundle was not touched.
    EXPECT_FALSE(updater->replaceApp());
    EXPECT_EQ(treeHash(bundle), installedHash);
    updater.reset();
    // The next start clears whatever the failed attempt left.
    auto next = makeUpdater();
    // No events are processed after this call, so the old staging has to be removed inside start
    // itself.
    next->start();
    EXPECT_FALSE(fs::exists(dataHome / "Cartolo/Update"));
}

} // namespace cartolo::test
