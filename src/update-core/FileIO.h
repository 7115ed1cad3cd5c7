#pragma once

// Internal to the update core.

#include "update-core/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cartolo::detail {

struct FileDigest {
    std::string sha256; // lower-case hex
    std::int64_t size = 0; // bytes actually read
};

// Streams the file in 1 MiB blocks. With noFollow the file must be a plain
// file itself: a link in the last component, a pipe or a device is refused.
Result<FileDigest> digestFile(const std::filesystem::path &file, bool noFollow = false);

// The same from an open descriptor, read to its end; name is for errors. With
// plainOnly anything but a regular file is refused.
Result<FileDigest> digestDescriptor(int fd, const std::string &name, bool plainOnly);

// The whole file, failing beyond maxBytes. With noFollow the file must be a
// plain file itself, as for digestFile.
Result<std::string> readFile(const std::filesystem::path &file, std::size_t maxBytes, bool noFollow = false);
Result<std::string> readDescriptor(int fd, std::size_t maxBytes, const std::string &name, bool plainOnly);

// A descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Fd &operator=(Fd &&other) noexcept;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd();
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Opens a "/"-separated relative path below an open folder one piece at a
// time, never through a link (O_NOFOLLOW on every piece, O_NONBLOCK on the
// last), so a piece swapped for a link cannot lead elsewhere. name is for
// errors.
Result<Fd> openBelow(int folder, std::string_view relative, int flags, const std::string &name);

// sodium_init, once; true when libsodium can be used.
bool sodiumReady();

} // namespace cartolo::detail
