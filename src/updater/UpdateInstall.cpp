/*
 * Does the file and process work of an update in three separate stages. First prepare unpacks an
 * archive and checks the bundle in it, then swap exchanges that bundle with the installed one, and
 * startAfterExit leaves a helper behind that runs the new copy once the old process is gone.
 * Failures come back as values, with the system's text where a system call failed.
 */
#include "updater/UpdateInstall.h"

#include "update-core/BundleSeal.h"
#include "update-core/InfoPlist.h"
#include "update-core/UpdateSignature.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace cartolo::UpdateInstall {

namespace fs = std::filesystem;

namespace {

std::string systemMessage(int error)
{
    return std::generic_category().message(error);
}

void removeOriginAttributes(const fs::path &tree)
{
    std::error_code ec;
    // The l variant acts on a symbolic link itself, so no file outside the tree is touched. A
    // missing attribute is no error here.
    const auto strip = [](const fs::path &p) {
        ::lremovexattr(p.c_str(), "user.xdg.origin.url");
        ::lremovexattr(p.c_str(), "user.xdg.referrer.url");
    };
    strip(tree);
    for (fs::recursive_directory_iterator it(tree, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec))
        strip(it->path());
}

} // namespace

Prepared prepare(const fs::path &zip, const fs::path &releaseFolder, const fs::path &app, std::int64_t build,
                 ByteView publicKey, BundleArchive::Limits limits)
{
    if (auto unpacked = BundleArchive::unpack(zip, releaseFolder, limits); !unpacked)
        return {Fault::extract, unpacked.error()};
    std::error_code ec;
    fs::remove(zip, ec);

    const auto strings = InfoPlist::readStrings(app / BundleSeal::infoPlistPath, /*noFollow=*/true);
    if (!strings)
        return {Fault::wrongBuild, strings.error()};
    const auto identifier = strings->find("CFBundleIdentifier");
    const auto version = strings->find("CFBundleVersion");
    // The build is compared as text, so for build 7 a bundle that says 07 or +7 is refused.
    if (identifier == strings->end() || identifier->second != UpdateSignature::bundleID || version == strings->end()
        || version->second != std::to_string(build))
        return {Fault::wrongBuild, "the bundle's identifier or build differs from the manifest"};

    if (auto sealed = BundleSeal::verifySeal(app, publicKey); !sealed)
        return {Fault::badSeal, sealed.error()};
    removeOriginAttributes(app);
    return {};
}

Status swap(const fs::path &staged, const fs::path &bundle)
{
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, bundle.c_str(), RENAME_EXCHANGE) != 0)
        return Status::failure(systemMessage(errno));
    // The exchange is durable once the folder holding the bundle is.
    const int folder = ::open(bundle.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    // After the exchange staged names the old bundle. The new one is already in place, so a failed
    // removal does not turn the swap into a failure.
    removeTree(staged);
    return success();
}

bool removeTree(const fs::path &tree)
{
    std::error_code ec;
    struct stat st;
    if (::lstat(tree.c_str(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode)) {
        ::chmod(tree.c_str(), 0700);
        for (fs::recursive_directory_iterator it(tree, fs::directory_options::none, ec), end; !ec && it != end;
             it.increment(ec)) {
            // The iterator opens a folder only on the next increment, so the mode is changed in
            // time for the descent. Links are left out because chmod would follow them to a target
            // outside the tree.
            if (it->is_directory(ec) && !it->is_symlink(ec))
                ::chmod(it->path().c_str(), 0700);
        }
    }
    fs::remove_all(tree, ec);
    return !fs::exists(fs::symlink_status(tree, ec));
}

Status startAfterExit(pid_t oldPid, const fs::path &executable, int waitSeconds)
{
    if (::access(executable.c_str(), X_OK) != 0)
        return Status::failure(executable.string() + ": " + systemMessage(errno));
    // Opened before the fork, while the caller can still vouch for the PID; from here on the
    // descriptor stands for that one process.
    const int pidfd = int(::syscall(SYS_pidfd_open, oldPid, 0));
    if (pidfd < 0)
        return Status::failure(systemMessage(errno));
    // Everything the child needs is ready before fork: after it, only
    // async-signal-safe calls until exec.
    const std::string path = executable.string();
    char *const argv[] = {const_cast<char *>(path.c_str()), nullptr};
    const int timeoutMs = waitSeconds * 1000;

    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(pidfd);
        return Status::failure(systemMessage(error));
    }
    if (child == 0) {
        ::setsid();
        // The second fork lets the first child exit at once, so the parent's waitpid returns
        // quickly and the helper, now orphaned, is reaped by the system.
        const pid_t helper = ::fork();
        if (helper != 0)
            ::_exit(helper < 0 ? 1 : 0);
        // The helper keeps only the standard streams and the pidfd.
        ::close_range(3, unsigned(pidfd) - 1, 0);
        ::close_range(unsigned(pidfd) + 1, ~0u, 0);
        pollfd wait{pidfd, POLLIN, 0};
        int r;
        do
            r = ::poll(&wait, 1, timeoutMs);
        while (r < 0 && errno == EINTR);
        // A pidfd becomes readable when its process exits; 0 means the time ran out and a negative
        // value that poll failed.
        if (r <= 0)
            ::_exit(1);
        ::close(pidfd);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(pidfd);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // This proves only that the helper was forked. A later timeout or failed exec reaches nobody,
    // which is why the executable is tested up front.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Status::failure("the restart helper could not start");
    return success();
}

} // namespace cartolo::UpdateInstall
