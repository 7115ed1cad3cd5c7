#pragma once

#include "update-core/BundleArchive.h"
#include "update-core/Bytes.h"
#include "update-core/Result.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The file work of an update: preparing a downloaded archive, swapping the
// bundle, and the helper that starts the new copy. No Qt; the updater turns
// the outcomes into messages.
namespace cartolo::UpdateInstall {

enum class Fault { none, extract, wrongBuild, badSeal };

struct Prepared {
    Fault fault = Fault::none;
    std::string detail; // what exactly went wrong, for the log
};

// Unpacks the archive into the release folder, deletes it, and accepts
// releaseFolder/Cartolo.app only when its Info.plist names UpdateSignature's
// bundle identifier and exactly this build, and its seal verifies with the
// running copy's key (never one from the download). Download origin
// attributes are removed. Leaves what it unpacked when it fails.
Prepared prepare(const std::filesystem::path &zip, const std::filesystem::path &releaseFolder,
                 const std::filesystem::path &app, std::int64_t build, ByteView publicKey,
                 BundleArchive::Limits limits);

// Puts staged in bundle's place in one renameat2(RENAME_EXCHANGE), so the
// bundle path always holds a complete tree, then removes the old tree that
// the exchange left at staged. Fails, changing nothing, when the two are on
// different file systems (EXDEV) or the file system cannot exchange (EINVAL).
// The error is the system's description.
Status swap(const std::filesystem::path &staged, const std::filesystem::path &bundle);

// Removes a tree, making its folders writable first, since bundles may hold
// read-only folders. Errors are ignored; true when nothing is left.
bool removeTree(const std::filesystem::path &tree);

// Starts a detached helper that waits on a pidfd until the process oldPid
// has exited (so a reused PID cannot fool it), then runs the executable with
// no arguments. If the process is still running after waitSeconds, the
// helper gives up and starts nothing. Fails when the helper cannot start or
// the executable cannot be run.
Status startAfterExit(pid_t oldPid, const std::filesystem::path &executable, int waitSeconds);

} // namespace cartolo::UpdateInstall
