/*
 * Provides the self-closing descriptor and a walk that opens a relative path piece by piece, each
 * openat starting from the descriptor the previous piece yielded.
 */
#include "update-core/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace cartolo::detail {

Fd &Fd::operator=(Fd &&other) noexcept
{
    // Swapping hands the old descriptor to other, whose destructor closes it.
    std::swap(m_fd, other.m_fd);
    return *this;
}

Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<Fd> openBelow(int folder, std::string_view relative, int flags, const std::string &name)
{
    // Works on a duplicate, so the caller's folder stays open when current is replaced.
    Fd current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!current)
        return Result<Fd>::failure(name + ": " + std::generic_category().message(errno));
    size_t start = 0;
    for (;;) {
        const size_t end = relative.find('/', start);
        const bool last = end == std::string_view::npos;
        const std::string piece(relative.substr(start, last ? std::string_view::npos : end - start));
        // For "a/b", a must open as a folder before b gets the caller's flags.
        Fd next(::openat(current.get(), piece.c_str(),
                         (last ? flags | O_NONBLOCK : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC));
        if (!next)
            return Result<Fd>::failure(name + ": " + std::generic_category().message(errno));
        current = std::move(next);
        if (last)
            return current;
        start = end + 1;
    }
}

} // namespace cartolo::detail
