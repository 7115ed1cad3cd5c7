/*
 * Packs small app bundles and unpacks them and other archives, checking the error texts and what
 * ends up on disk. Each test works in a Scratch folder, whose staging subfolder is where unpacking
 * may write. One test makes a round trip, one runs through a table of crafted archives from
 * ZipCraft.h, and one tries an oversized bundle, a tar and a missing file. They share the same
 * limits.
 */
#include "update-core/BundleArchive.h"
#include "ZipCraft.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

// 64 << 20 is 67108864, the figure the test of the oversized bundle expects in the error text.
const BundleArchive::Limits testLimits{64 << 20, 50};

// A folder that is emptied before use and removed afterwards. The process id keeps test programs
// running side by side apart, but within one process the path is the same, so only one Scratch may
// exist at a time.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("cartolo-archive-" + std::to_string(::getpid()));
    // Built from `root`, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    fs::path into = root / "staging";
    Scratch()
    {
        fs::remove_all(root);
        fs::create_directories(into);
    }
    ~Scratch() { fs::remove_all(root); }

    fs::path zip(const std::string &bytes) const
    {
        // The temporary stream closes at the end of this statement, so the archive is complete
        // before its path is handed out. Another call overwrites it.
        std::ofstream(root / "a.zip", std::ios::binary) << bytes;
        return root / "a.zip";
    }
};

} // namespace

TEST(BundleArchive, PackThenUnpackKeepsModesAndLinksWhateverTheUmask)
{
    Scratch s;
    const fs::path app = s.root / "src/Cartolo.app";
    fs::create_directories(app / "Contents/bin");
    fs::create_directories(app / "Contents/ro");
    std::ofstream(app / "Contents/bin/cartolo") << "#!/bin/sh\n";
    std::ofstream(app / "Contents/ro/readme") << "r";
    fs::permissions(app / "Contents/bin/cartolo", fs::perms(0750));
    fs::permissions(app / "Contents/ro/readme", fs::perms(0400));
    // The folder loses its write permission last, since no file could be made in it afterwards by
    // an ordinary user.
    fs::permissions(app / "Contents/ro", fs::perms(0555));
    fs::create_symlink("bin/cartolo", app / "Contents/run");
    ASSERT_TRUE(BundleArchive::pack(app, s.root / "a.zip"));

    // This umask strips group and other permissions from whatever is created, so 0750, 0555 and
    // 0755 can come out right only if unpacking sets the modes explicitly. The old mask returns at
    // once so that later steps are not affected.
    const mode_t old = ::umask(077);
    const auto unpacked = BundleArchive::unpack(s.root / "a.zip", s.into, testLimits);
    ::umask(old);
    ASSERT_TRUE(unpacked) << unpacked.error();
    const fs::path out = s.into / "Cartolo.app";
    EXPECT_EQ(fs::status(out / "Contents/bin/cartolo").permissions(), fs::perms(0750));
    EXPECT_EQ(fs::status(out / "Contents/ro/readme").permissions(), fs::perms(0400));
    EXPECT_EQ(fs::status(out / "Contents/ro").permissions(), fs::perms(0555));
    EXPECT_EQ(fs::status(out / "Contents").permissions(), fs::perms(0755));
    ASSERT_TRUE(fs::is_symlink(out / "Contents/run"));
    // The link's target is compared as text: it must still be the relative path, not one resolved
    // to a place on this machine.
    EXPECT_EQ(fs::read_symlink(out / "Contents/run"), "bin/cartolo");

    // The same tree gives the same archive.
    ASSERT_TRUE(BundleArchive::pack(app, s.root / "b.zip"));
    std::ifstream a(s.root / "a.zip", std::ios::binary), b(s.root / "b.zip", std::ios::binary);
    // With both ends given, std::equal also fails when one archive is merely the beginning of the
    // other.
    EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b), {}));
    // Deleting a file needs write permission on its folder, so both read-only folders are opened
    // up before Scratch removes them.
    fs::permissions(app / "Contents/ro", fs::perms(0755));
    fs::permissions(out / "Contents/ro", fs::perms(0755));
}

TEST(BundleArchive, HostileArchivesFailAndNothingLeavesTheFolder)
{
    for (const auto &row : test::hostileArchives()) {
        SCOPED_TRACE(row.name);
        Scratch s;
        // A file left there by an earlier run would fail the check at the end of the row.
        fs::remove("/tmp/cartolo-escaped");
        const auto result = BundleArchive::unpack(s.zip(row.zip), s.into, testLimits);
        // A row without an error text must unpack, and then only plain files and folders may come
        // out.
        if (row.error) {
            ASSERT_FALSE(result);
            EXPECT_NE(result.error().find(row.error), std::string::npos) << result.error();
        } else {
            ASSERT_TRUE(result) << result.error();
            for (const auto &e : fs::recursive_directory_iterator(s.into)) {
                // symlink_status describes the entry itself, so a link counts as a link even when
                // it leads to a plain file.
                const auto type = e.symlink_status().type();
                EXPECT_TRUE(type == fs::file_type::regular || type == fs::file_type::directory) << e.path();
            }
        }
        // Only the staging folder and the archive are in the scratch root.
        size_t count = 0;
        for (const auto &e : fs::directory_iterator(s.root))
            count += e.path() == s.into || e.path() == s.root / "a.zip" ? 0 : 1;
        EXPECT_EQ(count, 0u);
        EXPECT_FALSE(fs::exists("/tmp/cartolo-escaped"));
    }
}

TEST(BundleArchive, BombsAndOtherFormatsFail)
{
    Scratch s;
    // 200 MiB of zeros in a few hundred kilobytes.
    const fs::path app = s.root / "bomb/Cartolo.app";
    fs::create_directories(app);
    {
        // The enclosing block closes the stream, so all 200 MiB are on disk before pack() reads
        // them.
        std::ofstream zeros(app / "zeros", std::ios::binary);
        const std::string block(1 << 20, '\0');
        for (int i = 0; i < 200; ++i)
            zeros << block;
    }
    ASSERT_TRUE(BundleArchive::pack(app, s.root / "bomb.zip"));
    fs::remove_all(s.root / "bomb");
    // 400 << 10 is 409600 bytes. The archive itself is far below the limit, so the failure has to
    // come from counting the unpacked bytes.
    EXPECT_LT(fs::file_size(s.root / "bomb.zip"), 400u << 10);
    const auto bomb = BundleArchive::unpack(s.root / "bomb.zip", s.into, testLimits);
    ASSERT_FALSE(bomb);
    EXPECT_NE(bomb.error().find("unpacks to more than 67108864 bytes"), std::string::npos) << bomb.error();

    // A tar can hold hard links; only zip archives are read.
    fs::create_directories(s.root / "t");
    std::ofstream(s.root / "t/a") << "a";
    fs::create_hard_link(s.root / "t/a", s.root / "t/b");
    ASSERT_EQ(std::system(("tar -C '" + s.root.string() + "' -cf '" + (s.root / "t.tar").string() + "' t").c_str()), 0);
    // Staging starts empty again, so that nothing from the attempt above is mistaken for the tar's
    // content.
    fs::remove_all(s.into);
    fs::create_directories(s.into);
    EXPECT_FALSE(BundleArchive::unpack(s.root / "t.tar", s.into, testLimits));
    EXPECT_FALSE(fs::exists(s.into / "t/b"));
    EXPECT_FALSE(BundleArchive::unpack(s.root / "missing.zip", s.into, testLimits));
}
