/*
 * Packs a folder into a zip and unpacks such a zip with libarchive. unpack passes each entry
 * header to Unpacker::add, which checks path, type, mode and limits before it creates the entry
 * relative to an open folder descriptor; after the last entry, finish sets the folder modes that
 * were held back. The first failure ends the run and leaves in place what was already made. pack
 * lists the tree, sorts it and writes every entry with the same fixed time, so that neither the
 * order of the file system nor the files' dates reach the zip.
 */
#include "update-core/BundleArchive.h"

#include "update-core/FileIO.h"

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace cartolo::BundleArchive {

namespace {

namespace fs = std::filesystem;
using detail::Fd;

constexpr time_t fixedTime = 315532800; // 1980-01-01, the earliest time zip can hold

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

std::string systemError(const std::string &name, int error)
{
    return name + ": " + std::generic_category().message(error);
}

// Keeps empty pieces, which isCleanPath relies on: "a//b" gives "a", "", "b", and "a/" gives "a",
// "". The result has at least one piece, even for an empty path.
std::vector<std::string> pieces(std::string_view path)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find('/', start);
        out.emplace_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

// An empty piece stands for a leading, doubled or trailing slash, so absolute paths such as "/a"
// fail here as well.
bool isCleanPath(std::string_view path)
{
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    for (const std::string &piece : pieces(path))
        if (piece.empty() || piece == "." || piece == "..")
            return false;
    return true;
}

// Whether a link at path, read as the kernel would but without following
// other links, stays inside the top-level folder that holds it.
bool staysInside(std::string_view path, std::string_view target)
{
    if (target.empty() || target.front() == '/' || target.find('\0') != std::string_view::npos)
        return false;
    // Starts from the folder that holds the link. For "App/lib/x" that is App, lib: the target
    // "../bin/y" resolves to App/bin/y, while "../../z" fails at its second "..", when only App is
    // left.
    auto resolved = pieces(path);
    resolved.pop_back();
    for (const std::string &piece : pieces(target)) {
        if (piece.empty() || piece == ".")
            continue;
        if (piece == "..") {
            if (resolved.size() <= 1)
                return false;
            resolved.pop_back();
        } else {
            resolved.push_back(piece);
        }
    }
    // Empty only for a link at the top level whose target names nothing, such as ".".
    return !resolved.empty();
}

// write may take fewer bytes than offered, so the loop goes on from where it stopped. A result of
// 0 is reported as an I/O error, as repeating it might never end. `name` serves the message only.
Status writeAll(int fd, const char *data, size_t size, const std::string &name)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Status::failure(systemError(name, n < 0 ? errno : EIO));
        data += n;
        size -= size_t(n);
    }
    return success();
}

// Keeps its own record of what it has made, so that a repeated path, or an entry below a link or
// file, is refused from that record before the disk is touched. Call add for each entry in archive
// order, then finish once. The root descriptor is borrowed and must stay open until then.
class Unpacker {
public:
    Unpacker(int root, const fs::path &folder, Limits limits) : m_root(root), m_folder(folder), m_limits(limits) {}

    Status add(archive *a, archive_entry *entry)
    {
        // The limit itself is allowed: with 3, the fourth entry fails. Folders made only on the
        // way to an entry are not counted.
        if (++m_entries > m_limits.maxEntries)
            return fail("the archive has more than " + std::to_string(m_limits.maxEntries) + " entries");
        const char *raw = archive_entry_pathname(entry);
        std::string path = raw ? raw : "";
        const auto type = archive_entry_filetype(entry);
        // Zip names a folder with a slash at its end. Only folders lose it, so a file called "a/"
        // is refused by the next check.
        if (type == AE_IFDIR && !path.empty() && path.back() == '/')
            path.pop_back();
        if (!isCleanPath(path))
            return fail("unsafe path \"" + path + "\"");
        if (archive_entry_hardlink(entry))
            return fail(path + " is a hard link");
        // Keeps the nine permission bits and the three special ones: 0755 passes, 04755 leaves
        // 04000 under the mask and is refused.
        const unsigned mode = unsigned(archive_entry_mode(entry)) & 07777u;
        if (mode & 07000u)
            return fail(path + " has a setuid, setgid or sticky bit");
        if (type != AE_IFDIR && type != AE_IFREG && type != AE_IFLNK)
            return fail(path + " is neither a folder, a file nor a link");

        const auto existing = m_made.find(path);
        if (existing != m_made.end()) {
            // Only a folder made on the way to an earlier entry may be named again, as a folder.
            if (type != AE_IFDIR || existing->second != Made::implicitFolder)
                return fail(path + " is in the archive twice");
            // After "App/a" has made App, a later "App/" supplies its real mode in place of the
            // assumed 0755. Being a plain folder from now on, App cannot be named a third time.
            existing->second = Made::folder;
            m_folderModes[path] = mode;
            return success();
        }

        // "App/lib/x" splits into the parent "App/lib" and the leaf "x"; a path without a slash
        // goes straight into the root.
        const size_t slash = path.rfind('/');
        const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
        auto parent = openParent(slash == std::string::npos ? std::string() : path.substr(0, slash));
        if (!parent)
            return Status::failure(parent.error());
        const std::string name = (m_folder / path).string();

        switch (type) {
        case AE_IFDIR:
            // Open to the owner for now, whatever the archive says, so that entries can still be
            // put into it; finish applies the stated mode.
            if (::mkdirat(parent->get(), leaf.c_str(), 0700) != 0)
                return fail(systemError(name, errno));
            m_made[path] = Made::folder;
            m_folderModes[path] = mode;
            return success();
        case AE_IFLNK: {
            const char *target = archive_entry_symlink(entry);
            // The target is judged by its text alone. The link, once made, is recorded as one, and
            // openParent will not pass through it.
            if (!target || !staysInside(path, target))
                return fail(path + " is a link that leads outside the bundle");
            if (::symlinkat(target, parent->get(), leaf.c_str()) != 0)
                return fail(systemError(name, errno));
            m_made[path] = Made::link;
            return success();
        }
        default:
            break;
        }
        // O_EXCL makes a file that is already in the destination an error, not something to
        // overwrite. The mode stays private until the content is complete.
        Fd file(::openat(parent->get(), leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file)
            return fail(systemError(name, errno));
        m_made[path] = Made::file;
        std::vector<char> block(size_t(1) << 16);
        for (;;) {
            const la_ssize_t n = archive_read_data(a, block.data(), block.size());
            if (n < 0)
                return fail(path + ": " + errorOf(a));
            if (n == 0)
                break;
            // Counts the bytes that really come out, over all files together, not the sizes the
            // headers state, and does so before writing: no more than maxBytes reaches the disk.
            m_bytes += n;
            if (m_bytes > m_limits.maxBytes)
                return fail("the archive unpacks to more than " + std::to_string(m_limits.maxBytes) + " bytes");
            if (auto written = writeAll(file.get(), block.data(), size_t(n), name); !written)
                return fail(written.error());
        }
        // Set explicitly because the umask would have cut the mode given to openat.
        if (::fchmod(file.get(), mode) != 0)
            return fail(systemError(name, errno));
        return success();
    }

    // Folder modes last, deepest first, so a read-only folder is filled before it closes.
    Status finish()
    {
        // In key order "App" comes before "App/lib", so the reverse walk reaches a folder after
        // everything below it. The other way round, a parent closed to its owner would keep its
        // subfolders from being opened.
        for (auto it = m_folderModes.rbegin(); it != m_folderModes.rend(); ++it) {
            auto folder = detail::openBelow(m_root, it->first, O_RDONLY | O_DIRECTORY, (m_folder / it->first).string());
            if (!folder)
                return Status::failure(folder.error());
            if (::fchmod(folder->get(), it->second) != 0)
                return fail(systemError((m_folder / it->first).string(), errno));
        }
        return success();
    }

    static std::string errorOf(archive *a)
    {
        const char *text = archive_error_string(a);
        return text ? text : "the archive is damaged";
    }

private:
    // An implicitFolder was made by openParent for an entry whose folder had not been listed yet;
    // it is the one kind that may still be named again.
    enum class Made { implicitFolder, folder, file, link };

    static Status fail(const std::string &why) { return Status::failure(why); }

    // The entry's folder, made as needed; never through a link.
    Result<Fd> openParent(const std::string &relative)
    {
        // A duplicate, so that the caller can own and close the result without closing the root
        // itself.
        Fd current(::fcntl(m_root, F_DUPFD_CLOEXEC, 0));
        if (relative.empty())
            return current;
        std::string sofar;
        for (const std::string &piece : pieces(relative)) {
            sofar += (sofar.empty() ? "" : "/") + piece;
            const auto made = m_made.find(sofar);
            if (made == m_made.end()) {
                // A folder missing from the record must be missing on disk too: mkdirat fails on
                // an existing name, so nothing is merged into older contents.
                if (::mkdirat(current.get(), piece.c_str(), 0700) != 0)
                    return Result<Fd>::failure(systemError((m_folder / sofar).string(), errno));
                m_made[sofar] = Made::implicitFolder;
                // Used unless the archive lists this folder later with a mode of its own.
                m_folderModes[sofar] = 0755;
            } else if (made->second == Made::link || made->second == Made::file) {
                return Result<Fd>::failure(sofar + " is not a folder, yet holds entries");
            }
            // O_NOFOLLOW guards only the last part of a path, which is why the way down is opened
            // one piece at a time.
            Fd next(::openat(current.get(), piece.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next)
                return Result<Fd>::failure(systemError((m_folder / sofar).string(), errno));
            current = std::move(next);
        }
        return current;
    }

    int m_root;
    fs::path m_folder;
    Limits m_limits;
    // Keyed by the path within the archive, without a slash at the end, as is m_folderModes.
    std::map<std::string, Made> m_made;
    std::map<std::string, unsigned> m_folderModes;
    std::int64_t m_bytes = 0;
    std::int64_t m_entries = 0;
};

} // namespace

// `folder` must exist already and must not itself be a link.
Status unpack(const fs::path &zip, const fs::path &folder, Limits limits)
{
    Fd root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root)
        return Status::failure(systemError(folder.string(), errno));
    ReadArchive a(archive_read_new(), archive_read_free);
    // Zip is the only format enabled, so an archive of another kind fails to open or to give a
    // header.
    archive_read_support_format_zip(a.get());
    if (archive_read_open_filename(a.get(), zip.c_str(), 1 << 16) != ARCHIVE_OK)
        return Status::failure(zip.string() + ": " + Unpacker::errorOf(a.get()));
    Unpacker unpacker(root.get(), folder, limits);
    for (;;) {
        archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // A warning from libarchive skips or alters an entry: never accept it.
        if (r != ARCHIVE_OK)
            return Status::failure(zip.string() + ": " + Unpacker::errorOf(a.get()));
        if (auto added = unpacker.add(a.get(), entry); !added)
            return Status::failure(zip.string() + ": " + added.error());
    }
    // Reached only when every entry was accepted; after a failure the folders keep their temporary
    // 0700.
    return unpacker.finish();
}

// A failure part way leaves an incomplete file at `zip`.
Status pack(const fs::path &bundle, const fs::path &zip)
{
    struct stat rootStat;
    if (::lstat(bundle.c_str(), &rootStat) != 0 || !S_ISDIR(rootStat.st_mode))
        return Status::failure(bundle.string() + ": not a folder");
    // With a slash at the end, "out/App/" has an empty file name; its parent path is "out/App",
    // which gives "App".
    const fs::path top = bundle.filename().empty() ? bundle.parent_path().filename() : bundle.filename();
    // The empty string stands for the bundle folder itself and sorts before all else.
    std::vector<std::string> paths{""};
    std::error_code ec;
    // Without the option to follow them, links to folders are listed but not entered, and are
    // packed as links below.
    for (fs::recursive_directory_iterator it(bundle, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec))
        paths.push_back(it->path().lexically_relative(bundle).generic_string());
    if (ec)
        return Status::failure(bundle.string() + ": " + ec.message());
    // Sorting also puts each folder ahead of its contents, as "lib" comes before "lib/a".
    std::sort(paths.begin(), paths.end());

    WriteArchive a(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(a.get());
    if (archive_write_open_filename(a.get(), zip.c_str()) != ARCHIVE_OK)
        return Status::failure(zip.string() + ": " + archive_error_string(a.get()));
    std::vector<char> block(size_t(1) << 20);
    for (const std::string &relative : paths) {
        const fs::path full = relative.empty() ? bundle : bundle / relative;
        struct stat st;
        if (::lstat(full.c_str(), &st) != 0)
            return Status::failure(systemError(full.string(), errno));
        Entry entry(archive_entry_new(), archive_entry_free);
        // The empty case is apart because joining an empty path would add a slash to the name.
        archive_entry_set_pathname(entry.get(), (relative.empty() ? top.string() : (top / relative).string()).c_str());
        archive_entry_set_mode(entry.get(), st.st_mode);
        archive_entry_set_mtime(entry.get(), fixedTime, 0);
        // Stays empty for links and folders, which skips the copying loop below.
        Fd file;
        if (S_ISREG(st.st_mode)) {
            archive_entry_set_size(entry.get(), st.st_size);
            file = Fd(::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!file)
                return Status::failure(systemError(full.string(), errno));
        } else if (S_ISLNK(st.st_mode)) {
            // readlink adds no terminator and cuts silently at the buffer's end. With a target of
            // 5 bytes the buffer has 7, so a result of 7 may have been cut and is refused.
            std::vector<char> target(size_t(st.st_size) + 2);
            const ssize_t n = ::readlink(full.c_str(), target.data(), target.size());
            if (n < 0 || size_t(n) >= target.size())
                return Status::failure(full.string() + ": cannot read the link");
            archive_entry_set_symlink(entry.get(), std::string(target.data(), size_t(n)).c_str());
            archive_entry_set_size(entry.get(), 0);
        } else if (S_ISDIR(st.st_mode)) {
            archive_entry_set_size(entry.get(), 0);
        } else {
            return Status::failure(full.string() + ": neither a folder, a file nor a link");
        }
        if (archive_write_header(a.get(), entry.get()) != ARCHIVE_OK)
            return Status::failure(full.string() + ": " + archive_error_string(a.get()));
        while (file) {
            const ssize_t n = ::read(file.get(), block.data(), block.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Status::failure(systemError(full.string(), errno));
            if (n == 0)
                break;
            // Taking fewer bytes than offered counts as a failure too, not only a negative result.
            if (archive_write_data(a.get(), block.data(), size_t(n)) != n)
                return Status::failure(zip.string() + ": " + archive_error_string(a.get()));
        }
    }
    // Closing writes the zip's central directory. Done explicitly because the deleter would
    // discard an error, such as a full disk.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return Status::failure(zip.string() + ": " + archive_error_string(a.get()));
    return success();
}

} // namespace cartolo::BundleArchive
