#pragma once

#include "update-core/Result.h"

#include <cstdint>
#include <filesystem>

// The zip archive a release ships its Cartolo.app in: folders, plain files
// and links with their permission bits, so the seal still matches after
// unpacking.
namespace cartolo::BundleArchive {

// Zips the bundle folder with its own name as the only top-level entry.
// Links are stored as links, never followed; anything but folders, files and
// links is refused. Entries are in byte order of their paths with a fixed
// time, so the same tree gives the same archive.
Status pack(const std::filesystem::path &bundle, const std::filesystem::path &zip);

struct Limits {
    std::int64_t maxBytes = std::int64_t(1) << 30; // all files together, as unpacked
    std::int64_t maxEntries = 100000;
};

// Unpacks a zip archive into an existing, empty folder, creating every entry
// itself below descriptors opened without following links, so no entry can
// reach outside the folder. Refused, failing the whole unpacking: a path that
// is absolute, holds a backslash or an empty, "." or ".." piece; an entry
// that is not a folder, a plain file or a link (hard links, devices, FIFOs);
// a link that is absolute or leads above the top-level folder it is in; a
// setuid, setgid or sticky bit; a name given twice; an entry below a link;
// more bytes or entries than the limits; any error or warning of libarchive.
// Modes are restored exactly, whatever the umask. What was unpacked before
// a failure stays for the caller to remove.
Status unpack(const std::filesystem::path &zip, const std::filesystem::path &folder, Limits limits = {});

} // namespace cartolo::BundleArchive
