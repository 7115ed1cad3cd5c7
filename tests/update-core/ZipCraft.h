#pragma once

// Zip archives written byte by byte, so tests can say anything a hostile
// archive might: any name, any mode bits, sizes that lie.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cartolo::test {

struct ZipEntry {
    std::string name;
    unsigned mode = S_IFREG | 0644; // file type and permission bits, as Unix zip tools store them
    std::string data;               // a link's target for S_IFLNK
    std::int64_t declaredSize = -1; // the size written in the headers; -1 for the real one
};

inline std::uint32_t crc32(const std::string &data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Stored (uncompressed) entries with a central directory made by "Unix".
inline std::string craftZip(const std::vector<ZipEntry> &entries)
{
    std::string out, central;
    const auto put = [](std::string &s, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s.push_back(char((value >> (8 * i)) & 0xFF));
    };
    for (const ZipEntry &e : entries) {
        const std::uint32_t offset = std::uint32_t(out.size());
        const std::uint32_t size = e.declaredSize < 0 ? std::uint32_t(e.data.size()) : std::uint32_t(e.declaredSize);
        const std::uint32_t crc = crc32(e.data);
        const auto common = [&](std::string &s) {
            put(s, 20, 2);     // version needed
            put(s, 0, 2);      // flags
            put(s, 0, 2);      // stored
            put(s, 0, 2);      // time
            put(s, 0x21, 2);   // date 1980-01-01
            put(s, crc, 4);
            put(s, size, 4);
            put(s, size, 4);
            put(s, std::uint32_t(e.name.size()), 2);
            put(s, 0, 2);      // extra length
        };
        put(out, 0x04034b50, 4);
        common(out);
        out += e.name;
        out += e.data;

        put(central, 0x02014b50, 4);
        put(central, (3u << 8) | 20u, 2); // made by Unix
        common(central);
        put(central, 0, 2); // comment length
        put(central, 0, 2); // disk
        put(central, 0, 2); // internal attributes
        put(central, std::uint32_t(e.mode) << 16, 4);
        put(central, offset, 4);
        central += e.name;
    }
    const std::uint32_t centralOffset = std::uint32_t(out.size());
    out += central;
    put(out, 0x06054b50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    put(out, std::uint32_t(entries.size()), 2);
    put(out, std::uint32_t(entries.size()), 2);
    put(out, std::uint32_t(central.size()), 4);
    put(out, centralOffset, 4);
    put(out, 0, 2);
    return out;
}

// The folders and files of a tiny bundle, to which a row adds its entry.
inline std::vector<ZipEntry> plainBundleEntries()
{
    return {
        {"Cartolo.app/", S_IFDIR | 0755, ""},
        {"Cartolo.app/Contents/", S_IFDIR | 0755, ""},
        {"Cartolo.app/Contents/bin/", S_IFDIR | 0755, ""},
        {"Cartolo.app/Contents/bin/cartolo", S_IFREG | 0755, "#!/bin/sh\n"},
    };
}

inline std::string bundleZipWith(std::vector<ZipEntry> extra, std::vector<ZipEntry> entries = plainBundleEntries())
{
    entries.insert(entries.end(), extra.begin(), extra.end());
    return craftZip(entries);
}

struct HostileArchive {
    const char *name;
    std::string zip;
    const char *error; // part of what unpacking reports; null when it unpacks harmlessly
};

// Archives that must never unpack: each puts something dangerous beside the
// entries of an otherwise plain bundle.
inline std::vector<HostileArchive> hostileArchives(const std::vector<ZipEntry> &base = plainBundleEntries())
{
    const auto bundleZipWith = [&base](std::vector<ZipEntry> extra) { return test::bundleZipWith(extra, base); };
    const auto file = [](const char *name, unsigned mode = S_IFREG | 0644) { return ZipEntry{name, mode, "x"}; };
    const auto link = [](const char *name, const char *target) { return ZipEntry{name, S_IFLNK | 0777, target}; };
    std::vector<ZipEntry> many = base;
    for (int i = 0; i < 60; ++i)
        many.push_back({"Cartolo.app/f" + std::to_string(i), S_IFREG | 0644, "x"});
    return {
        {"a path with ..", bundleZipWith({file("Cartolo.app/../../escaped")}), "unsafe path"},
        {"an absolute path", bundleZipWith({file("/tmp/cartolo-escaped")}), "unsafe path"},
        {"a backslash", bundleZipWith({file("Cartolo.app\\..\\..\\escaped")}), "unsafe path"},
        {"a . piece", bundleZipWith({file("Cartolo.app/./x")}), "unsafe path"},
        {"a link to an absolute path", bundleZipWith({link("Cartolo.app/Contents/etc", "/etc")}),
         "Cartolo.app/Contents/etc is a link that leads outside the bundle"},
        {"a link up and out", bundleZipWith({link("Cartolo.app/Contents/up", "../../..")}), "leads outside the bundle"},
        {"a file written through a link inside",
         bundleZipWith({link("Cartolo.app/Contents/lnk", "bin"), file("Cartolo.app/Contents/lnk/evil")}),
         "Cartolo.app/Contents/lnk is not a folder"},
        // libarchive's zip reader turns a FIFO into a plain file; the seal refuses it later.
        {"a FIFO", bundleZipWith({file("Cartolo.app/Contents/fifo", S_IFIFO | 0644)}), nullptr},
        {"a character device", bundleZipWith({file("Cartolo.app/Contents/null", S_IFCHR | 0666)}),
         "neither a folder, a file nor a link"},
        {"a setuid file", bundleZipWith({file("Cartolo.app/Contents/su", S_IFREG | 04755)}), "setuid, setgid or sticky"},
        {"a setgid folder", bundleZipWith({file("Cartolo.app/Contents/sg/", S_IFDIR | 02755)}), "setuid, setgid or sticky"},
        {"a name given twice", bundleZipWith({file("Cartolo.app/Contents/bin/cartolo", S_IFREG | 0755)}),
         "Cartolo.app/Contents/bin/cartolo is in the archive twice"},
        {"a folder named again as a file", bundleZipWith({file("Cartolo.app/Contents/bin")}), "in the archive twice"},
        {"a size that lies", bundleZipWith({ZipEntry{"Cartolo.app/big", S_IFREG | 0644, std::string(1000, 'a'), 10}}), ""},
        {"too many entries", craftZip(many), "more than 50 entries"},
    };
}

} // namespace cartolo::test
