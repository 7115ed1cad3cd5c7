// Numbers of a self-update with a 30 MB release, in release builds:
//   - from the manifest's arrival to `ready` (download, digest, unpack, seal check);
//   - the peak memory the download and the unpacking add (they stream, so it
//     stays far below the archive's size);
//   - how long the swap leaves the bundle path missing (none with RENAME_EXCHANGE).
// The server runs in a child process, so its buffers do not count.
//
//   updater_bench [MEGABYTES]

#include "../../tests/updater/TestServer.h"

#include "update-core/BundleArchive.h"
#include "update-core/BundleSeal.h"
#include "update-core/Bytes.h"
#include "update-core/UpdateSignature.h"
#include "updater/Updater.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

// Reads this process's own high-water mark of resident memory, in KiB, from the VmHWM line that
// Linux keeps. std::stol skips the padding before the number and stops at the unit after it. The
// result is -1 when no such line is found.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Writing 5 makes the kernel lower the high-water mark to what is resident now, so that the next
// peakKiB() reports only growth from this point on.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void write(const fs::path &file, const std::string &bytes, fs::perms perms = fs::perms(0644))
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    fs::permissions(file, perms);
}

// Builds one sealed and packed release and returns its directory, which then holds both
// Cartolo.app and the zip: build 2 gives v2/Cartolo.app and v2/Cartolo-2.zip. Any failure ends the
// program, as nothing could be measured without the release.
fs::path makeRelease(const fs::path &root, const Bytes &key, const std::string &version, int build, size_t bytes)
{
    const fs::path app = root / ("v" + std::to_string(build)) / "Cartolo.app";
    std::string program(bytes, '\0');
    // Random bytes barely compress, so the archive stays about as large as the program. Seeding
    // with the build number gives the same bytes on every run. The loop fills whole 8-byte words,
    // so a tail of up to 7 bytes would stay zero.
    std::mt19937_64 random(build);
    for (size_t i = 0; i + 8 <= program.size(); i += 8) {
        const auto value = random();
        std::memcpy(&program[i], &value, 8);
    }
    write(app / "Contents/bin/cartolo", program, fs::perms(0755));
    write(app / "Contents/Resources/cartolo.desktop", "[Desktop Entry]\nName=Cartolo\n");
    write(app / "Contents/Info.plist",
          "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>org.cartolo.Cartolo</string>"
          "<key>CFBundleShortVersionString</key><string>" + version + "</string>"
          "<key>CFBundleVersion</key><string>" + std::to_string(build) + "</string>"
          "<key>CartoloUpdateKey</key><string>" + Base64::encode(*UpdateSignature::publicKey(key)) + "</string>"
          "</dict></plist>\n");
    // The order matters: the seal is made once all the files are written, and the archive is
    // packed from the sealed tree.
    if (!BundleSeal::seal(app, key) || !BundleArchive::pack(app, app.parent_path() / ("Cartolo-" + std::to_string(build) + ".zip")))
        std::exit(1);
    return app.parent_path();
}

} // namespace

int main(int argc, char **argv)
{
    const size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 30;
    const fs::path root = fs::temp_directory_path() / ("cartolo-update-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const Bytes key = UpdateSignature::newPrivateKey();
    const fs::path v1 = makeRelease(root, key, "1.0", 1, 1 << 20);
    const fs::path v2 = makeRelease(root, key, "2.0", 2, megabytes << 20);
    const fs::path zip = v2 / "Cartolo-2.zip";
    UpdateManifest manifest;
    manifest.version = "2.0";
    manifest.build = 2;
    // Size and digest come from the finished zip, and signing comes last, when every field set
    // here has its final value.
    manifest.size = std::int64_t(fs::file_size(zip));
    manifest.sha256 = *UpdateSignature::sha256(zip);
    manifest.minimumSystem = "3.0";
    manifest = *UpdateSignature::sign(manifest, key);
    fs::create_directories(root / "install");
    if (!BundleArchive::unpack(v1 / "Cartolo-1.zip", root / "install"))
        return 1;

    // The server, streaming the archive from disk, in a child process.
    int portPipe[2];
    if (::pipe(portPipe) != 0)
        return 1;
    // The fork comes before the Qt application and the watcher thread exist, so the child starts
    // with a single thread. It has its own copy of the manifest and of the zip's path.
    const pid_t server = ::fork();
    if (server == 0) {
        test::TestServer http([&](const test::Request &request, test::Connection &c) {
            if (request.path == "/latest.json") {
                c.send(test::response(200, manifest.toJson()));
                return;
            }
            std::ifstream in(zip, std::ios::binary);
            c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(manifest.size) + "\r\n\r\n");
            std::vector<char> block(1 << 16);
            // The last read usually comes up short and fails, yet gcount() still tells how much
            // arrived. An archive of 100000 bytes goes out as 65536 and then 34464; the next read
            // yields 0 and ends the loop.
            while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0)
                if (!c.send(std::string_view(block.data(), size_t(in.gcount()))))
                    break;
        });
        const std::string url = http.url() + "\n";
        (void)!::write(portPipe[1], url.data(), url.size());
        ::pause();
        return 0;
    }
    // The read waits until the child has its server's address, so the updater does not start
    // before that. Reading one byte less than the buffer keeps the text terminated, and the
    // newline is dropped below.
    char buffer[128] = {};
    (void)!::read(portPipe[0], buffer, sizeof buffer - 1);
    std::string url(buffer);
    url.pop_back();
    ::setenv("CARTOLO_SERVER", url.c_str(), 1);

    QCoreApplication app(argc, argv);
    Updater::Environment env;
    env.bundlePath = root / "install/Cartolo.app";
    env.dataHome = root / "data";
    env.pid = ::getpid();
    env.wakeChecks = false;
    Updater updater(env);
    updater.setAlertPresenter([](const QString &text) { std::printf("alert: %s\n", qPrintable(text)); });

    QElapsedTimer sinceManifest;
    // The clock starts on entering the download, which leaves out the request for the manifest.
    // Failure quits the event loop as well, or the bench would wait forever.
    QObject::connect(&updater, &Updater::phaseChanged, [&] {
        if (updater.phase().kind == Updater::Phase::downloading)
            sinceManifest.start();
        if (updater.phase().kind == Updater::Phase::ready || updater.phase().kind == Updater::Phase::failed)
            app.quit();
    });
    // Making the releases held the whole program in memory. Without this reset that old peak could
    // hide what the update adds.
    resetPeak();
    const long before = peakKiB();
    updater.checkForUpdates();
    app.exec();
    const qint64 toReady = sinceManifest.elapsed();
    const long peak = peakKiB();
    if (updater.phase().kind != Updater::Phase::ready) {
        std::printf("the update failed\n");
        ::kill(server, SIGKILL);
        return 1;
    }

    // Watch the bundle path from another thread during the swap.
    std::atomic_bool watching{true};
    std::atomic<long> checks{0}, missing{0};
    // Looks at the path in a tight loop, without sleeping, to catch even a short gap. lstat()
    // examines the path itself and does not follow a link there.
    std::thread watcher([&] {
        struct stat st;
        const std::string path = env.bundlePath.string();
        while (watching) {
            ++checks;
            if (::lstat(path.c_str(), &st) != 0)
                ++missing;
        }
    });
    // Gives the watcher time to be running before the swap starts. The looks made in this pause
    // and in the one after the swap count in the printed total too.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QElapsedTimer swapTimer;
    swapTimer.start();
    const bool replaced = updater.replaceApp();
    const qint64 swapMs = swapTimer.elapsed();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    watching = false;
    watcher.join();

    std::printf("release: %zu MB program, %.1f MB archive\n", megabytes, double(manifest.size) / (1 << 20));
    std::printf("manifest arrival to ready: %lld ms\n", static_cast<long long>(toReady));
    std::printf("peak memory added by download and unpacking: %.1f MB (process peak %.1f MB)\n",
                double(peak - before) / 1024, double(peak) / 1024);
    std::printf("swap and removal of the old tree: %lld ms, replaced: %s\n", static_cast<long long>(swapMs),
                replaced ? "yes" : "no");
    std::printf("bundle path missing: %ld of %ld looks during the swap\n", missing.load(), checks.load());
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
    fs::remove_all(root);
    return 0;
}
