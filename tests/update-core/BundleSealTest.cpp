/*
 * Seals a small bundle, alters it, and checks that verification or sealing refuses it with the
 * expected message. Each case starts from a fresh Bundle on disk. In the tampering table the
 * change comes after sealing; some rows use forgeListing, which signs an altered listing with the
 * right key, so that the refusal must come from a check other than the signature. In the table of
 * refused sealings the change comes first. BundleCase rows drive both tables.
 */
#include "update-core/BundleSeal.h"
#include "update-core/UpdateSignature.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

// Shared by sealing and forgeListing, which is what makes a forged listing count as properly
// signed.
const Bytes key = Bytes(32, 7);

// Only the identifier and the build vary, as they are what the seal's header repeats; the other
// values stay fixed.
std::string plist(const std::string &identifier, const std::string &build)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleIdentifier</key>\n  <string>" + identifier + "</string>\n"
           "  <key>CFBundleShortVersionString</key>\n  <string>1.4.0</string>\n"
           "  <key>CFBundleVersion</key>\n  <string>" + build + "</string>\n"
           "  <key>CartoloUpdateKey</key>\n  <string>abc=</string>\n"
           "</dict>\n</plist>\n";
}

// Creates missing parent folders and replaces a file that exists. The mode is set explicitly
// afterwards, so it does not depend on the umask, which matters because the seal records it. A
// path that is a link is followed, so the link has to be removed first if it is to be replaced.
void write(const fs::path &file, const std::string &content, fs::perms perms = fs::perms(0644))
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    fs::permissions(file, perms);
}

// A file that cannot be opened reads as an empty string, without an error.
std::string read(const fs::path &file)
{
    std::ostringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

// A small Cartolo.app with a nested folder, an empty folder, links inside
// the bundle and a name that needs escaping.
struct Bundle {
    // The bundle sits one level below a folder of its own, so a test can put something outside the
    // bundle and have it cleaned up too. The path is the same for each Bundle of a process, so two
    // must not exist at once.
    fs::path root = fs::temp_directory_path() / ("cartolo-seal-" + std::to_string(::getpid())) / "Cartolo.app";

    Bundle()
    {
        fs::remove_all(root.parent_path());
        write(root / "Contents/Info.plist", plist("org.cartolo.Cartolo", "42"));
        // The literal is split after \x7f because E is a hexadecimal digit and would be read as
        // part of the escape. The size is 5000 + 1 + 3 = 5004 bytes, which the listing must show.
        write(root / "Contents/bin/cartolo", std::string(5000, 'x') + "\x7f" "ELF", fs::perms(0755));
        write(root / "Contents/lib/libpack.so.1", "library");
        fs::create_symlink("libpack.so.1", root / "Contents/lib/libpack.so");
        // The space, the é and the percent sign each need escaping in the listing.
        write(root / "Contents/Resources/Read me é%.txt", "notes\n");
        // Links are relative to their own folder: this one leads from Contents/Resources to
        // Contents/bin, so it stays inside the bundle.
        fs::create_symlink("../bin", root / "Contents/Resources/bin");
        // Nothing is put in here, so its removal shows only if folders have entries of their own.
        fs::create_directories(root / "Contents/Resources/translations");
    }
    ~Bundle() { fs::remove_all(root.parent_path()); }

    fs::path operator/(const char *relative) const { return root / relative; }
};

// Replaces the listing of the seal and signs it again with the right key, so
// only the verifier's own checks stand in the way.
void forgeListing(const Bundle &b, const std::function<void(std::string &)> &edit)
{
    std::string text = read(b / "Contents/_CodeSignature/CodeResources");
    // Cuts off the signature line and keeps the line feed before it, so what is signed again ends
    // as the sealed text did. The bundle has to be sealed before this is called.
    std::string body = text.substr(0, text.rfind("signature "));
    edit(body);
    const auto signature = UpdateSignature::signMessage(asBytes(body), key);
    write(b / "Contents/_CodeSignature/CodeResources", body + "signature " + Base64::encode(*signature) + "\n");
}

// An edit for forgeListing that adds entry lines where they belong.
std::function<void(std::string &)> adding(std::vector<std::string> lines)
{
    // Mutable because the captured lines grow with those of the listing. The function is therefore
    // good for one edit: a second call would add the first listing once more.
    return [lines](std::string &body) mutable {
        std::istringstream in(body);
        std::string header, line;
        // The first three lines are the format, the identifier and the build; they stay on top and
        // out of the sorting.
        for (int i = 0; i < 3 && std::getline(in, line); ++i)
            header += line + "\n";
        while (std::getline(in, line))
            lines.push_back(line);
        // Sorting puts the new lines in their proper places, so the listing is not refused for its
        // order before the check under test is reached.
        std::sort(lines.begin(), lines.end());
        body = header;
        for (const auto &l : lines)
            body += l + "\n";
    };
}

// One row of a table: what is done to a fresh bundle, and the error it must give.
struct BundleCase {
    // The name appears in the trace of a failing row. The error is looked for anywhere in the
    // message, so a row can give just the telling part.
    const char *name;
    std::function<void(const Bundle &)> change;
    const char *error;
};

} // namespace

TEST(BundleSeal, SealThenVerify)
{
    Bundle b;
    const auto sealed = BundleSeal::seal(b.root, key);
    ASSERT_TRUE(sealed) << sealed.error();
    EXPECT_EQ(sealed->identifier, "org.cartolo.Cartolo");
    EXPECT_EQ(sealed->build, "42");
    // The folders are Contents, bin, lib, Resources, translations and _CodeSignature, which
    // sealing creates. The seal file is not counted.
    EXPECT_EQ(sealed->entries, 12u); // 6 folders, 4 files, 2 links

    const std::string text = read(b / "Contents/_CodeSignature/CodeResources");
    // rfind with position 0 looks only at the start of the text, so this asks whether the listing
    // begins with these lines.
    EXPECT_EQ(text.rfind("cartolo-seal/1\nidentifier org.cartolo.Cartolo\nbuild 42\nContents folder 0", 0), 0u);
    // A space becomes %20, é its two UTF-8 bytes %C3%A9, and the percent sign itself %25. The 6 is
    // the size of "notes" with its line feed.
    EXPECT_NE(text.find("\nContents/Resources/Read%20me%20%C3%A9%25.txt file 0644 6 "), std::string::npos);
    EXPECT_NE(text.find("\nContents/bin/cartolo file 0755 5004 "), std::string::npos);
    EXPECT_NE(text.find("\nContents/lib/libpack.so link libpack.so.1\n"), std::string::npos);
    EXPECT_NE(text.find("\nContents/_CodeSignature folder "), std::string::npos);

    const auto verified = BundleSeal::verifySeal(b.root, *UpdateSignature::publicKey(key));
    ASSERT_TRUE(verified) << verified.error();
    EXPECT_EQ(verified->build, "42");

    // Sealing again replaces the seal and still verifies, even after a
    // sealing that died half-way.
    write(b / "Contents/Resources/new.txt", "n");
    write(b / "Contents/_CodeSignature/CodeResources.new", "half");
    ASSERT_TRUE(BundleSeal::seal(b.root, key));
    EXPECT_TRUE(BundleSeal::verifySeal(b.root, *UpdateSignature::publicKey(key)));
}

TEST(BundleSeal, TamperingFails)
{
    const BundleCase rows[] = {
        {"a changed byte",
         [](const Bundle &b) {
             std::string s = read(b / "Contents/bin/cartolo");
             // The length stays 5004 and the mode stays 0755, so only a comparison of the content
             // can notice the change.
             s[100] = 'y';
             write(b / "Contents/bin/cartolo", s, fs::perms(0755));
         },
         "Contents/bin/cartolo has changed content"},
        {"a changed Info.plist", [](const Bundle &b) { write(b / "Contents/Info.plist", plist("org.cartolo.Cartolo", "43")); },
         "Contents/Info.plist has changed content"},
        {"an added file", [](const Bundle &b) { write(b / "Contents/Resources/payload.sh", "x"); },
         "Contents/Resources/payload.sh is not listed"},
        {"an added file with a line feed in its name", [](const Bundle &b) { write(b / "Contents/bad\nname", "x"); },
         "Contents/bad%0Aname is not listed"},
        {"a file added to the seal folder", [](const Bundle &b) { write(b / "Contents/_CodeSignature/extra", "x"); },
         "Contents/_CodeSignature/extra is not listed"},
        {"an added link", [](const Bundle &b) { fs::create_symlink("cartolo", b / "Contents/bin/alias"); },
         "Contents/bin/alias is not listed"},
        {"a removed file", [](const Bundle &b) { fs::remove(b / "Contents/lib/libpack.so.1"); },
         "Contents/lib/libpack.so.1 is sealed but missing"},
        {"a removed folder", [](const Bundle &b) { fs::remove(b / "Contents/Resources/translations"); },
         "Contents/Resources/translations is sealed but missing"},
        {"a changed mode", [](const Bundle &b) { fs::permissions(b / "Contents/bin/cartolo", fs::perms(04755)); },
         "Contents/bin/cartolo has mode 4755, sealed with 0755"},
        {"a changed folder mode", [](const Bundle &b) { fs::permissions(b / "Contents/lib", fs::perms(0777)); },
         "Contents/lib has mode 0777"},
        {"a link re-targeted outside",
         [](const Bundle &b) {
             // create_symlink fails when the name exists, so the old link goes first.
             fs::remove(b / "Contents/lib/libpack.so");
             fs::create_symlink("/usr/lib/x86_64-linux-gnu/libc.so.6", b / "Contents/lib/libpack.so");
         },
         "Contents/lib/libpack.so leads to /usr/lib/x86_64-linux-gnu/libc.so.6"},
        {"a link replaced by its file",
         [](const Bundle &b) {
             // Without this, write() would follow the link and rewrite libpack.so.1, leaving the
             // link in place.
             fs::remove(b / "Contents/lib/libpack.so");
             write(b / "Contents/lib/libpack.so", "library");
         },
         "Contents/lib/libpack.so is a file, sealed as a link"},
        {"the seal made a link",
         [](const Bundle &b) {
             // The link leads to the genuine seal, so its content would verify. The expected text
             // is the system's for ELOOP, which Linux also gives when a link is opened with
             // O_NOFOLLOW.
             fs::rename(b / "Contents/_CodeSignature/CodeResources", b / "Contents/Resources/seal");
             fs::create_symlink("../Resources/seal", b / "Contents/_CodeSignature/CodeResources");
         },
         "CodeResources: Too many levels of symbolic links"},
        {"the seal a FIFO, which must not hang the check",
         [](const Bundle &b) {
             // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
             fs::remove(b / "Contents/_CodeSignature/CodeResources");
             ::mkfifo((b / "Contents/_CodeSignature/CodeResources").c_str(), 0644);
         },
         "CodeResources: not a plain file"},
        {"a sealed file hard-linked to one outside the bundle",
         [](const Bundle &b) { fs::create_hard_link(b / "Contents/bin/cartolo", b.root.parent_path() / "outside"); },
         "Contents/bin/cartolo: has more than one hard link"},
        {"no seal", [](const Bundle &b) { fs::remove(b / "Contents/_CodeSignature/CodeResources"); },
         "CodeResources: No such file"},
        {"a line after the signature",
         [](const Bundle &b) {
             // The signature line must be the last one; an entry after it would not be covered by
             // the signature.
             write(b / "Contents/_CodeSignature/CodeResources",
                   read(b / "Contents/_CodeSignature/CodeResources") + "Contents/x file 0644 0 00\n");
         },
         "no signature line"},
        {"a listing changed without the key",
         [](const Bundle &b) {
             std::string s = read(b / "Contents/_CodeSignature/CodeResources");
             // Replaces nine characters by nine, so the listing stays well-formed and only the
             // signature no longer fits. The file on disk keeps mode 0755, yet the message must be
             // about the key.
             s.replace(s.find("file 0755"), 9, "file 0775");
             write(b / "Contents/_CodeSignature/CodeResources", s);
         },
         "not signed with the release key"},
        {"a signed path with ..",
         [](const Bundle &b) {
             forgeListing(b, adding({"Contents/../../etc folder 0755"}));
         },
         "line 5: not a relative path"},
        {"a signed absolute path",
         [](const Bundle &b) { forgeListing(b, adding({"/etc folder 0755"})); },
         "not a relative path"},
        {"a signed listing out of order",
         [](const Bundle &b) {
             // The found position is the line feed that ends the header, so adding 1 puts the new
             // line before the entry for Contents, where it sorts too late.
             forgeListing(b, [](std::string &body) { body.insert(body.find("\nContents ") + 1, "Contents/zzz folder 0755\n"); });
         },
         "out of order"},
        {"a signed non-canonical escape",
         [](const Bundle &b) {
             forgeListing(b, [](std::string &body) {
                 // %6F stands for o, which needs no escaping. Accepting it would give one path two
                 // spellings in the listing, so it is refused although it decodes to a file that
                 // exists.
                 body.replace(body.find("Contents/bin/cartolo"), 20, "Contents/bin/cart%6Flo");
             });
         },
         "not a relative path"},
        {"a signed link leading outside through another link",
         [](const Bundle &b) {
             // Read as plain text, "../up/.." from Contents/Resources ends in Contents. Followed
             // step by step, `up` is the bundle's root and the last ".." climbs above it, so links
             // on the way have to be resolved to see the escape.
             fs::create_symlink("..", b / "Contents/up");
             fs::create_symlink("../up/..", b / "Contents/Resources/escape");
             // Both links are on disk and listed, so neither can be reported as unlisted or
             // missing and the refusal must be about where they lead.
             forgeListing(b, adding({"Contents/Resources/escape link ../up/..", "Contents/up link .."}));
         },
         "Contents/Resources/escape is a link that leads outside the bundle"},
        {"another identifier, signed",
         [](const Bundle &b) {
             // The first match is in the header, the identifier line. Info.plist keeps the usual
             // identifier.
             forgeListing(b, [](std::string &body) { body.replace(body.find("org.cartolo.Cartolo"), 19, "org.example.App"); });
         },
         "the seal is for \"org.example.App\""},
        {"another build, signed",
         [](const Bundle &b) { forgeListing(b, [](std::string &body) { body.replace(body.find("build 42"), 8, "build 43"); }); },
         "Contents/Info.plist disagrees with the seal"},
    };
    const Bytes publicKey = *UpdateSignature::publicKey(key);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Bundle b;
        ASSERT_TRUE(BundleSeal::seal(b.root, key));
        // The bundle verifies before the change, so a refusal afterwards is due to the change
        // alone.
        ASSERT_TRUE(BundleSeal::verifySeal(b.root, publicKey));
        row.change(b);
        const auto result = BundleSeal::verifySeal(b.root, publicKey);
        // Stops the test here, because error() is read next and there is one only when
        // verification failed.
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(row.error), std::string::npos) << result.error();
    }
}

TEST(BundleSeal, WrongKeyFails)
{
    Bundle b;
    ASSERT_TRUE(BundleSeal::seal(b.root, key));
    // This key has the right length but belongs to another pair, so the signature must fail to
    // match.
    const auto result = BundleSeal::verifySeal(b.root, *UpdateSignature::publicKey(Bytes(32, 8)));
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("not signed with the release key"), std::string::npos);
    // A public key one byte short must give an error as well.
    EXPECT_FALSE(BundleSeal::verifySeal(b.root, Bytes(31, 1)));
}

TEST(BundleSeal, RefusesToSealWhatCannotVerify)
{
    // These changes are made before sealing, and seal() itself must name the problem instead of
    // signing a bundle that verification would refuse later.
    const BundleCase rows[] = {
        {"a link outside", [](const Bundle &b) { fs::create_symlink("/etc/passwd", b / "Contents/passwd"); },
         "Contents/passwd is a link that leads outside"},
        {"a link up and out", [](const Bundle &b) { fs::create_symlink("../../../x", b / "Contents/lib/x"); },
         "Contents/lib/x is a link that leads outside"},
        {"a link out through another link",
         [](const Bundle &b) {
             // The same pair of links as in the tampering table, here caught at sealing: each
             // looks harmless by its text, but together they climb above the bundle.
             fs::create_symlink("..", b / "Contents/up");
             fs::create_symlink("../up/..", b / "Contents/Resources/escape");
         },
         "Contents/Resources/escape is a link that leads outside"},
        {"a link loop",
         [](const Bundle &b) {
             // Each link leads to the other, so following them never ends at a file or folder. The
             // message names `a`, the first of the two in order.
             fs::create_symlink("b", b / "Contents/a");
             fs::create_symlink("a", b / "Contents/b");
         },
         "Contents/a is a link that goes round in a loop"},
        {"a pipe", [](const Bundle &b) { ::mkfifo((b / "Contents/fifo").c_str(), 0644); },
         "neither a folder, a file nor a link"},
        {"two names for one file",
         [](const Bundle &b) { fs::create_hard_link(b / "Contents/lib/libpack.so.1", b / "Contents/lib/libpack.so.2"); },
         "has more than one hard link"},
        {"another identifier", [](const Bundle &b) { write(b / "Contents/Info.plist", plist("org.example.App", "42")); },
         "CFBundleIdentifier is \"org.example.App\""},
        {"a build that is not decimal", [](const Bundle &b) { write(b / "Contents/Info.plist", plist("org.cartolo.Cartolo", "042")); },
         "CFBundleVersion \"042\" is not a decimal"},
        {"the seal folder a link",
         [](const Bundle &b) { fs::create_directory_symlink("Resources", b / "Contents/_CodeSignature"); },
         "_CodeSignature is not a folder"},
        {"no Info.plist", [](const Bundle &b) { fs::remove(b / "Contents/Info.plist"); }, "no Contents/Info.plist"},
        {"Info.plist a link",
         [](const Bundle &b) {
             // The file stays inside the bundle and can be read through the link, but Info.plist
             // must be a plain file itself, so it counts as absent.
             fs::rename(b / "Contents/Info.plist", b / "Contents/Resources/Info.plist");
             fs::create_symlink("Resources/Info.plist", b / "Contents/Info.plist");
         },
         "no Contents/Info.plist"},
        {"malformed Info.plist", [](const Bundle &b) { write(b / "Contents/Info.plist", "<plist><dict><key>a</key>"); },
         "Info.plist: unterminated"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Bundle b;
        // Unlike in TamperingFails, nothing is sealed beforehand, so a seal found at the end of
        // the row could only come from the refused call.
        row.change(b);
        const auto result = BundleSeal::seal(b.root, key);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(row.error), std::string::npos) << result.error();
        // A refused sealing must leave no seal behind. Where the seal folder is a link to
        // Resources, this path looks in there as well.
        EXPECT_FALSE(fs::exists(b / "Contents/_CodeSignature/CodeResources"));
    }
    // The loop's bundles are gone by now, which matters because this one uses the same path.
    Bundle b;
    // The bundle is in order this time, so the key, one byte short, is the reason for the refusal.
    EXPECT_FALSE(BundleSeal::seal(b.root, Bytes(31, 1)));
    // A folder that does not exist must give an error too, even with the right key.
    EXPECT_FALSE(BundleSeal::seal(b / "Contents/missing", key));
}
