/*
 * Signs the contents of an app bundle and later checks that the bundle on disk still matches what
 * was signed. Signing walks the tree into a sorted list of entries, renders identifier, build and
 * entries as text, signs that text and stores it with the signature in a seal file inside the
 * bundle. Checking runs the other way: the signature is tested over the raw text first, then the
 * text is parsed, and last the disk is walked and both sorted lists are compared in step. Both
 * directions share the walk, the renderer and the link check, so changing the order or spelling of
 * entries makes existing seals fail.
 */
#include "update-core/BundleSeal.h"

#include "update-core/FileIO.h"
#include "update-core/InfoPlist.h"
#include "update-core/UpdateSignature.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

namespace cartolo::BundleSeal {

namespace {

namespace fs = std::filesystem;

// First line of the signed text. The renderer writes it and the parser demands it byte for byte,
// so a change to the layout needs a new value here.
constexpr std::string_view formatLine = "cartolo-seal/1";
// 64 MiB, the most that is read of a seal file before its signature has been checked.
constexpr std::size_t maxSealBytes = 64u << 20;

// One item of the tree, filled either by the disk walk or by the parser. Fields that do not apply
// to the type must keep their defaults, because the two sources are compared field by field.
struct Entry {
    enum Type { folder, file, link };
    std::string path; // relative, "/"-separated, raw bytes
    Type type = file;
    unsigned mode = 0; // folders and files
    std::int64_t size = 0; // files
    std::string sha256; // files
    std::string target; // links

    bool operator==(const Entry &) const = default;
};

// These words are part of the signed text, and the parser compares against the same spellings.
const char *typeName(Entry::Type t)
{
    switch (t) {
    case Entry::folder: return "folder";
    case Entry::file: return "file";
    case Entry::link: return "link";
    }
    return "";
}

// Spaces separate fields and line feeds end lines, so neither may appear raw, nor may the escape
// sign itself. The unsigned parameter makes bytes from 0x80 up fail the upper bound instead of
// turning negative.
bool isPlain(unsigned char c)
{
    return c > 0x20 && c < 0x7F && c != '%';
}

// Turns raw bytes into printable ASCII without spaces, reversibly: "a b%" becomes "a%20b%25". The
// digits are upper case, the one spelling that unescaping accepts.
std::string escaped(std::string_view raw)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : raw) {
        if (isPlain(c)) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
    return out;
}

// Only the canonical form: the caller compares the re-escaped result.
std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Two digits must follow the sign: in "%4" at index 0, 0 + 2 reaches the size 2 and the
        // text is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        unsigned value = 0;
        for (char c : text.substr(i + 1, 2)) {
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                return std::nullopt;
        }
        out.push_back(char(value));
        // Skips the two digits; the loop's own increment skips the sign.
        i += 2;
    }
    // Refuses a second spelling of the same bytes: "%41" decodes to "A", which escapes to plain
    // "A" and so differs. Raw control or non-ASCII bytes fail here too.
    if (escaped(out) != text)
        return std::nullopt;
    return out;
}

// Gives one part more than there are separators and keeps empty ones, so "a//b" yields "a", "" and
// "b", and empty text yields one empty part. The parts are views into the text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// A path as a listed entry may have it: relative, no empty, "." or ".." piece.
bool isCleanPath(std::string_view path)
{
    if (path.empty())
        return false;
    for (std::string_view piece : split(path, '/'))
        if (piece.empty() || piece == "." || piece == "..")
            return false;
    return true;
}

// Accepts "0" and "42" but not "", "007" or "+1", so each number has one spelling. Eighteen digits
// stay below the limit of a signed 64-bit integer, which lets the parser convert a size without
// overflow.
bool isCanonicalDecimal(std::string_view text)
{
    return !text.empty() && text.size() <= 18 && (text == "0" || text[0] != '0')
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string octal(unsigned mode)
{
    // The mask leaves at most four octal digits, so text and terminator fit. Mode 0755 gives
    // "0755" and 04755 gives "4755".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04o", mode & 07777u);
    return buffer;
}

// Produces the exact bytes that get signed, and also serves the parser as its test for canonical
// form. Build and digest are written unescaped; both callers check that the build is a canonical
// decimal beforehand.
std::string render(std::string_view identifier, std::string_view build, const std::vector<Entry> &entries)
{
    std::string out;
    out.append(formatLine).append("\n");
    out.append("identifier ").append(escaped(identifier)).append("\n");
    out.append("build ").append(build).append("\n");
    for (const Entry &e : entries) {
        out.append(escaped(e.path)).append(" ").append(typeName(e.type));
        switch (e.type) {
        case Entry::folder: out.append(" ").append(octal(e.mode)); break;
        case Entry::file:
            out.append(" ").append(octal(e.mode)).append(" ").append(std::to_string(e.size)).append(" ").append(e.sha256);
            break;
        case Entry::link: out.append(" ").append(escaped(e.target)); break;
        }
        out.append("\n");
    }
    return out;
}

struct Listing {
    std::string identifier;
    std::string build;
    std::vector<Entry> entries;
};

// Reads the signed text without its signature line. Beyond the checks on single fields, it renders
// the result again and demands identical bytes, so a listing has just one accepted form.
Result<Listing> parse(std::string_view body)
{
    // Takes the zero-based index and reports it counted from one.
    const auto bad = [](size_t line, const std::string &why) {
        return Result<Listing>::failure("the seal is malformed at line " + std::to_string(line + 1) + ": " + why);
    };
    if (body.empty() || body.back() != '\n')
        return Result<Listing>::failure("the seal is malformed: it does not end with a line feed");
    // The final line feed is cut off first, otherwise the split would add an empty last line that
    // fails as an entry.
    auto lines = split(body.substr(0, body.size() - 1), '\n');
    if (lines.size() < 3 || lines[0] != formatLine)
        return bad(0, "not a cartolo-seal/1 listing");

    Listing listing;
    const auto identifier = lines[1].substr(0, 11) == "identifier " ? unescaped(lines[1].substr(11)) : std::nullopt;
    if (!identifier || identifier->empty())
        return bad(1, "no identifier");
    listing.identifier = *identifier;
    if (lines[2].substr(0, 6) != "build " || !isCanonicalDecimal(lines[2].substr(6)))
        return bad(2, "no decimal build");
    listing.build = std::string(lines[2].substr(6));

    for (size_t i = 3; i < lines.size(); ++i) {
        const auto fields = split(lines[i], ' ');
        // With fewer than two fields there is no type to read, so such a line is refused before
        // fields[1] is touched. The seal's own path is refused as well, since the walk leaves it
        // out.
        const auto path = fields.size() >= 2 ? unescaped(fields[0]) : std::nullopt;
        if (!path || !isCleanPath(*path) || *path == sealPath)
            return bad(i, "not a relative path without \".\" or \"..\" pieces");
        Entry e;
        e.path = *path;
        if (fields[1] == "folder" && fields.size() == 3) {
            e.type = Entry::folder;
        } else if (fields[1] == "file" && fields.size() == 5) {
            e.type = Entry::file;
            if (!isCanonicalDecimal(fields[3]))
                return bad(i, "bad size");
            e.size = std::stoll(std::string(fields[3]));
            e.sha256 = std::string(fields[4]);
        } else if (fields[1] == "link" && fields.size() == 3) {
            e.type = Entry::link;
            const auto target = unescaped(fields[2]);
            if (!target || target->empty())
                return bad(i, "bad link target");
            e.target = *target;
        } else {
            return bad(i, "unknown entry");
        }
        // A link line carries its target in the third field, where folders and files have their
        // mode.
        if (e.type != Entry::link) {
            const std::string_view mode = fields[2];
            if (mode.size() != 4 || !std::all_of(mode.begin(), mode.end(), [](char c) { return c >= '0' && c <= '7'; }))
                return bad(i, "bad mode");
            e.mode = unsigned(std::stoul(std::string(mode), nullptr, 8));
        }
        // Paths must rise strictly in byte order, which rules out repeats and matches the order
        // the walk sorts into. "a-b" comes before "a/b" because '-' is 0x2D and '/' is 0x2F, so a
        // folder's children need not follow it directly.
        if (!listing.entries.empty() && listing.entries.back().path >= e.path)
            return bad(i, "entries out of order or repeated");
        listing.entries.push_back(std::move(e));
    }
    // Whatever the parser let through must render back to the same bytes.
    if (render(listing.identifier, listing.build, listing.entries) != body)
        return Result<Listing>::failure("the seal is malformed: not in canonical form");
    return listing;
}

// The loop value also covers a chain that does end but passes through too many links.
enum class LinkEnd { inside, outside, loop };

// Follows a link through the bundle's own links, as the kernel would, and
// tells whether it stays below the bundle folder. Nothing on disk is read.
LinkEnd resolve(const Entry &link, const std::map<std::string, const Entry *> &byPath)
{
    // Puts the pieces of a target in front of what is still to be walked. An empty or absolute
    // target is reported as failure, which the callers turn into outside.
    const auto queueTarget = [](std::deque<std::string> &pending, const std::string &target) {
        if (target.empty() || target.front() == '/')
            return false;
        const auto pieces = split(target, '/');
        pending.insert(pending.begin(), pieces.begin(), pieces.end());
        return true;
    };
    // The target is read relative to the folder that holds the link.
    std::deque<std::string> pending;
    if (!queueTarget(pending, link.target))
        return LinkEnd::outside;
    const auto folder = split(link.path, '/');
    // Starts from the bundle folder, so links among the parent folders are followed too. For
    // Contents/A/l leading to ../B/x the queue is Contents, A, "..", B, x and ends at
    // Contents/B/x.
    pending.insert(pending.begin(), folder.begin(), folder.end() - 1);

    std::vector<std::string> resolved;
    // The starting link is not counted: forty more may be followed, and the forty-first takes the
    // counter to -1.
    int hops = 40; // the kernel's own limit on links in one lookup
    while (!pending.empty()) {
        std::string piece = std::move(pending.front());
        pending.pop_front();
        if (piece.empty() || piece == ".")
            continue;
        // Dropping the last name is right only because links have already been replaced by their
        // targets, so the resolved names never include a link. Climbing above the bundle is
        // refused at once, even if later pieces would lead back in.
        if (piece == "..") {
            if (resolved.empty())
                return LinkEnd::outside;
            resolved.pop_back();
            continue;
        }
        resolved.push_back(std::move(piece));
        std::string joined;
        for (const auto &p : resolved)
            joined.append(joined.empty() ? "" : "/").append(p);
        const auto it = byPath.find(joined);
        // A name that is not in the map is simply kept, so a dangling link still counts as inside.
        if (it != byPath.end() && it->second->type == Entry::link) {
            if (--hops < 0)
                return LinkEnd::loop;
            // The link's name is removed, leaving the folder that holds it, and its target is then
            // read from there ahead of the remaining pieces.
            resolved.pop_back();
            if (!queueTarget(pending, it->second->target))
                return LinkEnd::outside;
        }
    }
    return LinkEnd::inside;
}

using detail::Fd;

std::string systemError(const std::string &name, int error)
{
    return name + ": " + std::generic_category().message(error);
}

// Lists the tree below an open folder. Every entry is looked at with
// fstatat(AT_SYMLINK_NOFOLLOW) and opened by descriptor relative to its
// folder; an entry that changes between the look and the open fails.
Status walkFolder(int dirFd, const std::string &prefix, const fs::path &bundle, std::vector<Entry> &entries)
{
    // The directory stream takes over the descriptor it is given and closes it, while dirFd is
    // still needed for the lookups below. The duplicate shares its read position with dirFd, so
    // each descriptor is meant to be listed once.
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    DIR *dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return Status::failure(systemError((bundle / prefix).string(), errno));
    }
    // Names are collected first so that the stream is closed before descending; otherwise each
    // level of the tree would hold one more open descriptor.
    std::vector<std::string> names;
    // A null from readdir means either the end or an error, and only errno tells them apart. It is
    // saved afterwards, before closedir can change it.
    errno = 0;
    while (const dirent *d = ::readdir(dir)) {
        const std::string_view name = d->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    const int listError = errno;
    ::closedir(dir);
    if (listError != 0)
        return Status::failure(systemError((bundle / prefix).string(), listError));

    for (const std::string &name : names) {
        Entry e;
        e.path = prefix.empty() ? name : prefix + "/" + name;
        // The seal cannot contain its own digest, and the parser refuses an entry for it, so it is
        // left out both when signing and when checking.
        if (e.path == sealPath)
            continue;
        const std::string full = (bundle / e.path).string();
        struct stat st;
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Status::failure(systemError(full, errno));
        e.mode = st.st_mode & 07777u;
        // Opens the entry that was just looked at and compares device, inode and file type, so a
        // swap in between is noticed. O_NONBLOCK keeps the open from hanging if a FIFO has taken
        // the name.
        const auto openSame = [&](int flags) -> Result<Fd> {
            Fd fd(::openat(dirFd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
            if (!fd)
                return Result<Fd>::failure(systemError(full, errno));
            struct stat opened;
            if (::fstat(fd.get(), &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino
                || (opened.st_mode & S_IFMT) != (st.st_mode & S_IFMT))
                return Result<Fd>::failure(full + ": changed while it was read");
            return fd;
        };
        if (S_ISDIR(st.st_mode)) {
            e.type = Entry::folder;
            auto sub = openSame(O_RDONLY | O_DIRECTORY);
            if (!sub)
                return Status::failure(sub.error());
            // Copied, not moved, because its path is still needed as the prefix for the entries
            // inside.
            entries.push_back(e);
            if (auto inner = walkFolder(sub->get(), e.path, bundle, entries); !inner)
                return inner;
            continue;
        }
        if (S_ISREG(st.st_mode)) {
            // A second name for the file could change it from outside the bundle.
            if (st.st_nlink != 1)
                return Status::failure(full + ": has more than one hard link");
            e.type = Entry::file;
            auto fd = openSame(O_RDONLY);
            if (!fd)
                return Status::failure(fd.error());
            auto digest = detail::digestDescriptor(fd->get(), full, /*plainOnly=*/true);
            if (!digest)
                return Status::failure(digest.error());
            // Size and digest come from the same call on the open file, not from the earlier
            // lookup.
            e.size = digest->size;
            e.sha256 = std::move(digest->sha256);
        } else if (S_ISLNK(st.st_mode)) {
            e.type = Entry::link;
            // The listing has no mode for links and the parser leaves it zero, so keeping the one
            // from disk would make sealed links compare as different.
            e.mode = 0;
            // readlinkat cuts a long target without an error, so a completely filled buffer is
            // taken as possibly cut. For a reported size of 5 the buffer has 7 bytes, and a result
            // of 7 is refused.
            std::vector<char> buffer(size_t(st.st_size) + 2);
            const ssize_t n = ::readlinkat(dirFd, name.c_str(), buffer.data(), buffer.size());
            if (n < 0 || size_t(n) >= buffer.size())
                return Status::failure(full + ": cannot read the link");
            e.target.assign(buffer.data(), size_t(n));
        } else {
            // Sockets, FIFOs and devices have no form in the listing, so one of them fails the
            // whole walk.
            return Status::failure(full + ": neither a folder, a file nor a link");
        }
        entries.push_back(std::move(e));
    }
    return success();
}

// O_NOFOLLOW refuses a bundle path whose last component is itself a link. The descriptor then
// stands for the bundle during the rest of the run.
Result<Fd> openBundle(const fs::path &bundle)
{
    Fd root(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root)
        return Result<Fd>::failure(bundle.string() + ": not a folder");
    return root;
}

// Sorts because directory order is arbitrary, while the listing and the comparison need rising
// byte order. The bundle folder itself gets no entry.
Result<std::vector<Entry>> walk(int root, const fs::path &bundle)
{
    std::vector<Entry> entries;
    if (auto status = walkFolder(root, std::string(), bundle, entries); !status)
        return Result<std::vector<Entry>>::failure(status.error());
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

// A plain file below the bundle, read through descriptors only.
Result<std::string> readBelow(int root, const fs::path &bundle, std::string_view relative, std::size_t maxBytes)
{
    const std::string name = (bundle / relative).string();
    auto fd = detail::openBelow(root, relative, O_RDONLY, name);
    if (!fd)
        return Result<std::string>::failure(fd.error());
    return detail::readDescriptor(fd->get(), maxBytes, name, /*plainOnly=*/true);
}

// The map points into the vector, which must stay alive and unchanged while the map is in use.
std::map<std::string, const Entry *> index(const std::vector<Entry> &entries)
{
    std::map<std::string, const Entry *> byPath;
    for (const Entry &e : entries)
        byPath.emplace(e.path, &e);
    return byPath;
}

// What is wrong with the first link that leaves the bundle or never ends.
std::optional<std::string> badLink(const std::vector<Entry> &entries)
{
    const auto byPath = index(entries);
    for (const Entry &e : entries) {
        if (e.type != Entry::link)
            continue;
        switch (resolve(e, byPath)) {
        case LinkEnd::inside: break;
        case LinkEnd::outside: return escaped(e.path) + " is a link that leads outside the bundle";
        case LinkEnd::loop: return escaped(e.path) + " is a link that goes round in a loop";
        }
    }
    return std::nullopt;
}

// Expects two entries with the same path that compare unequal, and names just the first difference
// found. Once type, mode and target agree, what remains is the size or the digest.
std::string difference(const Entry &sealed, const Entry &found)
{
    if (sealed.type != found.type)
        return std::string("is a ") + typeName(found.type) + ", sealed as a " + typeName(sealed.type);
    if (sealed.mode != found.mode)
        return "has mode " + octal(found.mode) + ", sealed with " + octal(sealed.mode);
    if (sealed.target != found.target)
        return "leads to " + escaped(found.target) + ", sealed leading to " + escaped(sealed.target);
    return "has changed content";
}

// The bundle's identifier and build, from an Info.plist that is a plain file.
Result<Sealed> bundleInfo(int root, const fs::path &bundle, const std::vector<Entry> &entries)
{
    const auto byPath = index(entries);
    const auto contents = byPath.find("Contents");
    const auto plist = byPath.find(std::string(infoPlistPath));
    // The entries come from a walk that does not follow links, so a link standing in for the
    // folder or the file is refused here.
    if (contents == byPath.end() || contents->second->type != Entry::folder || plist == byPath.end()
        || plist->second->type != Entry::file)
        return Result<Sealed>::failure(bundle.string() + ": no " + std::string(infoPlistPath) + " file");
    const auto text = readBelow(root, bundle, infoPlistPath, 1 << 20);
    if (!text)
        return Result<Sealed>::failure(text.error());
    const auto strings = InfoPlist::parseStrings(*text);
    if (!strings)
        return Result<Sealed>::failure((bundle / infoPlistPath).string() + ": " + strings.error());
    Sealed info;
    const auto identifier = strings->find("CFBundleIdentifier");
    const auto build = strings->find("CFBundleVersion");
    // A missing key becomes an empty string rather than an error. Signing then fails on its
    // identifier or build check, and checking fails because a parsed seal has neither of them
    // empty.
    info.identifier = identifier == strings->end() ? std::string() : identifier->second;
    info.build = build == strings->end() ? std::string() : build->second;
    info.entries = entries.size();
    return info;
}

} // namespace

// Writes a new seal, replacing one that is there. The seal's folder is made before the walk, and
// links, identifier and build are checked before anything is signed.
Result<Sealed> seal(const fs::path &bundle, ByteView privateKey)
{
    const auto failure = [&](const std::string &why) { return Result<Sealed>::failure(bundle.string() + ": " + why); };
    if (privateKey.size() != UpdateSignature::privateKeySize)
        return failure("the private key is not 32 bytes long");

    const fs::path sealFile = bundle / sealPath;
    std::error_code ec;
    // An existing folder is no error. It has to exist before the walk: created later, it would be
    // missing from the listing and the check would report it as not listed.
    fs::create_directory(sealFile.parent_path(), ec);
    if (ec)
        return failure(std::string("cannot create ") + sealFile.parent_path().string() + ": " + ec.message());

    // Lies in the same folder as the seal, so the rename stays within one file system and replaces
    // the old seal in one step.
    const fs::path temporary = sealFile.string() + ".new";
    ::unlink(temporary.c_str()); // a leftover would be listed, then vanish

    const auto root = openBundle(bundle);
    if (!root)
        return Result<Sealed>::failure(root.error());
    auto entries = walk(root->get(), bundle);
    if (!entries)
        return Result<Sealed>::failure(entries.error());
    // Creating the folder also succeeds when the name is a link to a folder. The walked entry
    // tells the two apart, so the seal is not written through a link.
    const std::string_view sealFolder = sealPath.substr(0, sealPath.rfind('/'));
    const auto folder = std::find_if(entries->begin(), entries->end(), [&](const Entry &e) { return e.path == sealFolder; });
    if (folder == entries->end() || folder->type != Entry::folder)
        return failure(sealFile.parent_path().string() + " is not a folder");
    if (const auto fault = badLink(*entries))
        return failure(*fault);
    auto info = bundleInfo(root->get(), bundle, *entries);
    if (!info)
        return info;
    if (info->identifier != UpdateSignature::bundleID)
        return failure("CFBundleIdentifier is \"" + info->identifier + "\" instead of \""
                       + std::string(UpdateSignature::bundleID) + "\"");
    // Also guards the text format, since the build goes into the listing unescaped.
    if (!isCanonicalDecimal(info->build))
        return failure("CFBundleVersion \"" + info->build + "\" is not a decimal build number");

    std::string text = render(info->identifier, info->build, *entries);
    // The signature covers the text up to and including its last line feed. The signature line is
    // added afterwards, and the check cuts the text at that same place.
    const auto signature = UpdateSignature::signMessage(asBytes(text), privateKey);
    if (!signature)
        return failure(signature.error());
    text.append("signature ").append(Base64::encode(*signature)).append("\n");

    // Write beside the seal and rename, so a failure leaves no half seal.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(temporary.string() + ": " + std::generic_category().message(errno));
    size_t written = 0;
    // A write may take only part of the data or be interrupted by a signal, so it goes on from
    // what was written.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += size_t(n);
    }
    // The data is flushed to disk before the rename, so that a crash does not leave the seal's
    // name on unwritten content.
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    // Kept because closing may overwrite errno.
    const int writeError = errno;
    // The close comes first in the condition so that it runs even when the writing failed.
    if (::close(fd) != 0 || !complete) {
        ::unlink(temporary.c_str());
        return failure(temporary.string() + ": " + std::generic_category().message(complete ? errno : writeError));
    }
    if (::rename(temporary.c_str(), sealFile.c_str()) != 0) {
        // Saved before the unlink, which may set errno itself.
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failure(sealFile.string() + ": " + std::generic_category().message(renameError));
    }
    return info;
}

// The order matters: nothing of the seal is interpreted until its signature holds, and the disk is
// walked only after the listing has passed its own checks. Success returns the identifier, build
// and entry count found on disk.
Result<Sealed> verifySeal(const fs::path &bundle, ByteView publicKey)
{
    const auto failure = [&](const std::string &why) { return Result<Sealed>::failure(bundle.string() + ": " + why); };
    const auto root = openBundle(bundle);
    if (!root)
        return Result<Sealed>::failure(root.error());
    const auto text = readBelow(root->get(), bundle, sealPath, maxSealBytes);
    if (!text)
        return Result<Sealed>::failure(text.error());

    // The signature line is the last one; everything before it is signed.
    const std::string_view all = *text;
    // The search starts before the final line feed, so it finds the one that ends the signed text.
    const size_t lastLine = all.size() >= 2 ? all.rfind('\n', all.size() - 2) : std::string_view::npos;
    if (lastLine == std::string_view::npos || all.back() != '\n'
        || all.substr(lastLine + 1, 10) != "signature ")
        return failure("the seal has no signature line");
    const std::string_view body = all.substr(0, lastLine + 1);
    // "signature " has 10 characters and starts at lastLine + 1. With lastLine 99 and 200 bytes in
    // total, the value starts at 110 and is 89 long, ending just before the line feed at 199.
    const auto signature = Base64::decode(all.substr(lastLine + 11, all.size() - lastLine - 12));
    if (!signature || !UpdateSignature::verifyMessage(asBytes(body), *signature, publicKey))
        return failure("the seal is not signed with the release key");

    auto listing = parse(body);
    if (!listing)
        return failure(listing.error());
    // The parser accepts any identifier that is not empty, so a validly signed seal for another
    // app is turned away here.
    if (listing->identifier != UpdateSignature::bundleID)
        return failure("the seal is for \"" + listing->identifier + "\"");
    if (const auto fault = badLink(listing->entries))
        return failure(*fault);

    // Walks the same descriptor the seal was read through, so replacing the bundle's path
    // meanwhile cannot mix two bundles.
    auto found = walk(root->get(), bundle);
    if (!found)
        return Result<Sealed>::failure(found.error());
    const auto &sealed = listing->entries;
    size_t i = 0, j = 0;
    // Both lists rise strictly by path, so one pass finds the first difference. With a, b, d
    // sealed and a, c, d found, a matches, then b sorts before c and is reported as missing. With
    // a, c sealed and a, b found, b is reported as not listed.
    while (i < sealed.size() || j < found->size()) {
        if (j == found->size() || (i < sealed.size() && sealed[i].path < (*found)[j].path))
            return failure(escaped(sealed[i].path) + " is sealed but missing");
        if (i == sealed.size() || (*found)[j].path < sealed[i].path)
            return failure(escaped((*found)[j].path) + " is not listed in the seal");
        // Here both paths are equal, so a mismatch lies in another field.
        if (!(sealed[i] == (*found)[j]))
            return failure(escaped(sealed[i].path) + " " + difference(sealed[i], (*found)[j]));
        ++i;
        ++j;
    }

    auto info = bundleInfo(root->get(), bundle, *found);
    if (!info)
        return info;
    // The header lines of the seal are separate from the digest of the plist, so matching entries
    // alone do not prove that the two name the same app and build.
    if (info->identifier != listing->identifier || info->build != listing->build)
        return failure(std::string(infoPlistPath) + " disagrees with the seal");
    return info;
}

} // namespace cartolo::BundleSeal
