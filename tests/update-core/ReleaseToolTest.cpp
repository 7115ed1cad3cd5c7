/*
 * Runs the release tool as a child process and checks its exit status, its two output streams and
 * the files it leaves behind. The fixture gives each test a fresh temporary folder, and its
 * helpers build on one another: run starts the tool, newKey and release call run with typical
 * arguments, and the tests feed the results into further commands. What the tool writes is also
 * read back through the update-core classes, so the tool and the library must agree on keys,
 * manifests and archives. Across the tests, exit status 1 means that the work failed and 2 that
 * the command line was wrong.
 */
#include "update-core/BundleArchive.h"
#include "update-core/Bytes.h"
#include "update-core/UpdateManifest.h"
#include "update-core/UpdateSignature.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the tool
// inherits the test's environment.
extern char **environ;

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

struct ToolRun {
    // Stays -1 when the tool could not be started or was ended by a signal. An exit status lies in
    // 0 to 255, so -1 matches none that a test expects.
    int status = -1;
    std::string out, err;
};

// Gives an empty string for a missing file as well as for an empty one, so a caller that must tell
// them apart has to check for the file itself.
std::string read(const fs::path &file)
{
    std::ostringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

// Creates missing parent folders and replaces existing content. The temporary stream is closed at
// the end of its statement, so the content is on file before the mode is set, and setting the mode
// explicitly makes it exact whatever the umask.
void write(const fs::path &file, const std::string &content, fs::perms perms = fs::perms(0644))
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    fs::permissions(file, perms);
}

class ReleaseTool : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share this path, which is why TearDown has to remove the whole folder before the next SetUp.
    fs::path dir = fs::temp_directory_path() / ("cartolo-release-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    ToolRun run(std::vector<std::string> args)
    {
        // argv points into the strings of args, so the program path has to be inserted first: a
        // later insertion could move the strings and leave the pointers dangling.
        args.insert(args.begin(), CARTOLO_RELEASE_TOOL);
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Output goes to files rather than pipes, so the tool can write any amount without
        // blocking while waitpid waits for it. Each run truncates both files, and the returned
        // ToolRun holds its own copies.
        const fs::path out = dir / "stdout", err = dir / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ToolRun r;
        // argv[0] is used as a path, without a search through PATH. A nonzero result means that no
        // child was started, so there is nothing to wait for.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = read(out);
        r.err = read(err);
        return r;
    }

    // A key file and its Base64 public key.
    std::pair<std::string, std::string> newKey(const std::string &name = "release.key")
    {
        const ToolRun r = run({"keygen", (dir / name).string()});
        EXPECT_EQ(r.status, 0) << r.err;
        // The tool ends the public key with a line feed, which is cut off here. With empty output
        // the length wraps to the largest value and substr simply returns an empty string. The
        // status check above is an EXPECT because ASSERT cannot be used in a function that returns
        // a value.
        return {(dir / name).string(), r.out.substr(0, r.out.size() - 1)};
    }

    // A release made by the tool: OUT/Cartolo.app, OUT/Cartolo-{build}.zip, OUT/latest.json.
    ToolRun release(const std::string &keyFile, const std::string &out, const std::string &version,
                    const std::string &build, const std::string &executable = {})
    {
        // Without an executable argument the script dir/cartolo is used, and it is written only if
        // absent. A test that has put its own file there keeps it.
        const fs::path exe = executable.empty() ? dir / "cartolo" : fs::path(executable);
        if (!fs::exists(exe))
            write(exe, "#!/bin/sh\necho cartolo\n", fs::perms(0755));
        return run({"release", "--key", keyFile, "--executable", exe.string(), "--version", version, "--build", build,
                    "--minimum-system", "6.1", (dir / out).string()});
    }

    // Two files are enough for seal to work on: a property list with identifier and build, and one
    // executable.
    void makeBundle(const fs::path &root)
    {
        write(root / "Contents/Info.plist",
              "<plist><dict><key>CFBundleIdentifier</key><string>org.cartolo.Cartolo</string>"
              "<key>CFBundleVersion</key><string>42</string></dict></plist>\n");
        write(root / "Contents/bin/cartolo", "binary", fs::perms(0755));
    }
};

} // namespace

TEST_F(ReleaseTool, KeygenWritesAPrivateFileOnceAndNeverPrintsTheKey)
{
    const auto [keyFile, publicKey] = newKey();
    struct stat st;
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    // Only the owner may read or write the private key.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string keyText = read(keyFile);
    // 44 Base64 characters and a line feed. 44 characters are 11 groups of four, which carry 31 to
    // 33 bytes.
    ASSERT_EQ(keyText.size(), 45u);
    EXPECT_EQ(keyText.back(), '\n');
    const auto seed = Base64::decode(keyText.substr(0, 44));
    ASSERT_TRUE(seed);
    // Ties the two results of keygen together: the public key derived from the file must be the
    // one that was printed.
    EXPECT_EQ(Base64::encode(*UpdateSignature::publicKey(*seed)), publicKey);

    const ToolRun again = run({"keygen", keyFile});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find(keyFile), std::string::npos);
    EXPECT_EQ(read(keyFile), keyText) << "an existing key must survive";

    const ToolRun shown = run({"public-key", keyFile});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out, publicKey + "\n");
    // The search leaves out the line feed, so the key would be found even in the middle of a
    // message.
    for (const ToolRun &r : {again, shown})
        EXPECT_EQ((r.out + r.err).find(keyText.substr(0, 44)), std::string::npos);

    // keygen does not create the parent folder.
    const ToolRun noFolder = run({"keygen", (dir / "missing/k").string()});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.err.find("missing/k: No such file"), std::string::npos);
}

TEST_F(ReleaseTool, MalformedKeyFilesAreNamedButNotShown)
{
    const std::string good = read(newKey().first);
    // Besides the empty, shortened, doubled and padded texts, the last row has the right shape but
    // the wrong content: 31 bytes fill 10 groups of three with one byte over, so they also encode
    // to 44 characters, and only the decoded length gives them away.
    const std::string rows[] = {"", good.substr(0, 40) + "\n", good + good, " " + good, good.substr(0, 44) + "\r\n",
                                Base64::encode(Bytes(31, 9)) + "\n"};
    for (const std::string &content : rows) {
        write(dir / "bad.key", content, fs::perms(0600));
        const ToolRun r = run({"public-key", (dir / "bad.key").string()});
        EXPECT_EQ(r.status, 1) << content;
        EXPECT_NE(r.err.find("bad.key: not a private key"), std::string::npos) << r.err;
        // The size test comes first because substr(1, 8) throws on the empty row. Starting at 1
        // steps over the space that begins one of the rows, so the eight characters are key text.
        EXPECT_TRUE(content.size() < 8 || r.err.find(content.substr(1, 8)) == std::string::npos);
    }
    EXPECT_NE(run({"public-key", (dir / "none.key").string()}).err.find("none.key: No such file"), std::string::npos);
}

TEST_F(ReleaseTool, ManifestIsSignedAndVerifies)
{
    const auto [keyFile, publicKey] = newKey();
    // Byte i is i * 7919 % 251, for example 138 for i = 1, so the content is the same on every run
    // and repeats only after 251 bytes.
    std::string program(3'000'000, '\0');
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = char((i * 7919) % 251);
    write(dir / "big", program, fs::perms(0755));
    ASSERT_EQ(release(keyFile, "r42", "1.4.0", "42", (dir / "big").string()).status, 0);
    // Moved away from the bundle and the latest.json that release put beside it, so manifest has
    // just the archive to work from.
    fs::rename(dir / "r42/Cartolo-42.zip", dir / "Cartolo-42.zip");
    write(dir / "notes.txt", "Faster packing.\n");

    const ToolRun made = run({"manifest", "--key", keyFile, "--zip", (dir / "Cartolo-42.zip").string(), "--version",
                          "1.4.0", "--build", "42", "--minimum-system", "6.1", "--notes", (dir / "notes.txt").string()});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto m = UpdateManifest::fromJson(made.out);
    ASSERT_TRUE(m) << m.error();
    EXPECT_EQ(m->version, "1.4.0");
    EXPECT_EQ(m->build, 42);
    // Size and hash are taken again from the archive on disk, independently of what the tool
    // reported.
    EXPECT_EQ(m->size, std::int64_t(fs::file_size(dir / "Cartolo-42.zip")));
    EXPECT_EQ(m->sha256, *UpdateSignature::sha256(dir / "Cartolo-42.zip"));
    EXPECT_EQ(m->minimumSystem, "6.1");
    EXPECT_EQ(m->notes, "Faster packing.\n");
    EXPECT_TRUE(UpdateSignature::verify(*m, *Base64::decode(publicKey)));

    write(dir / "latest.json", made.out);
    EXPECT_EQ(run({"verify-manifest", "--public-key", publicKey, (dir / "latest.json").string()}).status, 0);

    // The copy keeps the old signature while its size is one larger, so it still parses and fails
    // only at the signature. The file cut to 20 characters already fails at parsing.
    UpdateManifest changed = *m;
    changed.size += 1;
    write(dir / "changed.json", changed.toJson());
    write(dir / "broken.json", made.out.substr(0, 20));
    const auto otherKey = newKey("other.key").second;
    // Dropping the first four characters of the public key removes one whole Base64 group, so the
    // rest is still well-formed but three bytes short.
    const struct { std::vector<std::string> args; const char *error; } failures[] = {
        {{"--public-key", publicKey, (dir / "changed.json").string()}, "changed.json: the signature is not valid"},
        {{"--public-key", otherKey, (dir / "latest.json").string()}, "latest.json: the signature is not valid"},
        {{"--public-key", publicKey, (dir / "broken.json").string()}, "broken.json: not a manifest"},
        {{"--public-key", publicKey.substr(4), (dir / "latest.json").string()}, "--public-key: not a public key"},
        {{"--public-key", publicKey, (dir / "none.json").string()}, "none.json: No such file"},
    };
    for (const auto &f : failures) {
        std::vector<std::string> args = f.args;
        args.insert(args.begin(), "verify-manifest");
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 1) << f.error;
        EXPECT_NE(r.err.find(f.error), std::string::npos) << r.err;
    }
}

TEST_F(ReleaseTool, ManifestRefusesBadInput)
{
    const std::string keyFile = newKey().first;
    ASSERT_EQ(release(keyFile, "r42", "1.4.0", "42").status, 0);
    fs::rename(dir / "r42/Cartolo-42.zip", dir / "a.zip");
    // In UTF-8 the byte E9 starts a sequence of three bytes, so it is invalid at the end of the
    // text.
    write(dir / "latin1.txt", "caf\xe9");
    // Starts from a valid command line and changes one thing. An option already present gets the
    // new value, as with --zip; any other is appended with its value, as with --notes and
    // --colour. it + 1 is valid because each option in the list is followed by a value.
    const auto args = [&](const std::string &option, const std::string &value) {
        std::vector<std::string> a = {"manifest", "--key", keyFile, "--zip", (dir / "a.zip").string(), "--version",
                                      "1.4.0", "--build", "42", "--minimum-system", "6.1"};
        const auto it = std::find(a.begin(), a.end(), option);
        if (it != a.end())
            *(it + 1) = value;
        else
            a.insert(a.end(), {option, value});
        return a;
    };
    // Status 1 goes with values that cannot be used, status 2 with options that are unknown,
    // missing or repeated. 9223372036854775808 is 2^63, one more than a signed 64-bit integer can
    // hold. The last two rows are spelled out because args can neither leave out an option nor
    // repeat one.
    const struct { std::vector<std::string> args; int status; const char *error; } rows[] = {
        {args("--zip", (dir / "none.zip").string()), 1, "none.zip: No such file"},
        {args("--key", (dir / "none.key").string()), 1, "none.key: No such file"},
        {args("--build", "1.5"), 1, "--build \"1.5\" is not a whole number"},
        {args("--build", "-1"), 1, "--build \"-1\""},
        {args("--build", "9223372036854775808"), 1, "is not a whole number"},
        {args("--version", ""), 1, "--version is empty"},
        {args("--version", "1.4\n2"), 1, "version contains a line feed"},
        {args("--notes", (dir / "latin1.txt").string()), 1, "latin1.txt: the notes are not UTF-8"},
        {args("--notes", (dir / "none.txt").string()), 1, "none.txt: No such file"},
        {args("--colour", "red"), 2, "unknown option --colour"},
        {{"manifest", "--key", keyFile}, 2, "manifest needs --zip"},
        {{"manifest", "--key", keyFile, "--key", keyFile}, 2, "--key given twice"},
    };
    for (const auto &row : rows) {
        const ToolRun r = run(row.args);
        EXPECT_EQ(r.status, row.status) << row.error;
        EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
        // A refused manifest leaves nothing on standard output, not even a partial document.
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(ReleaseTool, SealAndVerifySeal)
{
    const auto [keyFile, publicKey] = newKey();
    const std::string bundle = (dir / "Cartolo.app").string();
    makeBundle(bundle);
    const ToolRun sealed = run({"seal", "--key", keyFile, bundle});
    ASSERT_EQ(sealed.status, 0) << sealed.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "Cartolo.app/Contents/_CodeSignature/CodeResources"));
    EXPECT_EQ(run({"verify-seal", "--public-key", publicKey, bundle}).status, 0);

    // This has to run before the bundle is changed below, so that the key is the only reason for
    // the refusal.
    const ToolRun wrongKey = run({"verify-seal", "--public-key", newKey("other.key").second, bundle});
    EXPECT_EQ(wrongKey.status, 1);
    EXPECT_NE(wrongKey.err.find("not signed with the release key"), std::string::npos);

    // The new content has the same length and mode as the old, so only a comparison of the content
    // itself can notice the change.
    write(dir / "Cartolo.app/Contents/bin/cartolo", "binarY", fs::perms(0755));
    const ToolRun tampered = run({"verify-seal", "--public-key", publicKey, bundle});
    EXPECT_EQ(tampered.status, 1);
    EXPECT_NE(tampered.err.find("Contents/bin/cartolo has changed content"), std::string::npos) << tampered.err;

    // A missing bundle or a missing --public-key is a usage error and gives 2, unlike the failed
    // checks above.
    EXPECT_EQ(run({"seal", "--key", keyFile}).status, 2);
    EXPECT_EQ(run({"verify-seal", bundle}).status, 2);
}

// The pipeline's output is what the updater accepts: the sealed bundle
// survives the archive with modes and links, and the manifest describes it.
TEST_F(ReleaseTool, ReleaseMakesBundleArchiveAndManifest)
{
    const auto [keyFile, publicKey] = newKey();
    write(dir / "resources/icons/cartolo.svg", "<svg/>");
    // This file and the executable below go in with mode 0700 and are expected to come out of the
    // archive with 0755.
    write(dir / "resources/bin-helper", "#!/bin/sh\n", fs::perms(0700));
    // The link target is relative to the link's own folder, so it still resolves after the
    // resources have been copied and unpacked elsewhere.
    fs::create_symlink("icons/cartolo.svg", dir / "resources/icon.svg");
    write(dir / "cartolo", "#!/bin/sh\necho cartolo\n", fs::perms(0700));
    const ToolRun made = run({"release", "--key", keyFile, "--executable", (dir / "cartolo").string(), "--version",
                              "1.4.0", "--build", "42", "--minimum-system", "6.1", "--resources",
                              (dir / "resources").string(), (dir / "out").string()});
    ASSERT_EQ(made.status, 0) << made.err;

    const auto m = UpdateManifest::fromJson(read(dir / "out/latest.json"));
    ASSERT_TRUE(m) << m.error();
    EXPECT_EQ(m->build, 42);
    EXPECT_EQ(m->sha256, *UpdateSignature::sha256(dir / "out/Cartolo-42.zip"));
    EXPECT_TRUE(UpdateSignature::verify(*m, *Base64::decode(publicKey)));

    fs::create_directories(dir / "unpacked");
    const auto unpacked = BundleArchive::unpack(dir / "out/Cartolo-42.zip", dir / "unpacked");
    ASSERT_TRUE(unpacked) << unpacked.error();
    const std::string app = (dir / "unpacked/Cartolo.app").string();
    // Checks the seal on the unpacked copy, so anything sealed that was lost or altered on the way
    // through the archive would show here.
    EXPECT_EQ(run({"verify-seal", "--public-key", publicKey, app}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "unpacked/Cartolo.app/Contents/Resources/icon.svg"));
    EXPECT_EQ(fs::status(dir / "unpacked/Cartolo.app/Contents/bin/cartolo").permissions(), fs::perms(0755));
    EXPECT_EQ(fs::status(dir / "unpacked/Cartolo.app/Contents/Resources/bin-helper").permissions(), fs::perms(0755));
    const std::string plist = read(dir / "unpacked/Cartolo.app/Contents/Info.plist");
    EXPECT_NE(plist.find("<string>" + publicKey + "</string>"), std::string::npos);
    // The match includes the line feed and the two spaces of indentation, so a change in how the
    // tool lays out the property list breaks this line too.
    EXPECT_NE(plist.find("<key>CFBundleShortVersionString</key>\n  <string>1.4.0</string>"), std::string::npos);

    // The output folder's bundle is never replaced by a second run.
    EXPECT_EQ(release(keyFile, "out", "1.4.0", "42").status, 1);
}

// manifest signs only an archive whose sealed bundle is the release it names.
TEST_F(ReleaseTool, ManifestRefusesAnArchiveOfAnotherRelease)
{
    const auto [keyFile, publicKey] = newKey();
    const std::string otherKey = newKey("other.key").first;
    // Both releases have the same program, version and build, so the key that sealed them is what
    // sets them apart.
    ASSERT_EQ(release(keyFile, "r42", "1.4.0", "42").status, 0);
    ASSERT_EQ(release(otherKey, "other", "1.4.0", "42").status, 0);
    // A bundle changed after sealing, e.g. to carry another identifier.
    fs::create_directories(dir / "renamed");
    // fs::copy creates the last folder of its target but not the parents, so both parents must
    // exist before the copies below.
    fs::create_directories(dir / "changed");
    std::string plist = read(dir / "r42/Cartolo.app/Contents/Info.plist");
    // 19 is the length of org.cartolo.Cartolo. The rest of the property list, including version
    // and build, stays as it was.
    plist.replace(plist.find("org.cartolo.Cartolo"), 19, "org.example.Other");
    fs::copy(dir / "r42/Cartolo.app", dir / "changed/Cartolo.app", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    write(dir / "changed/Cartolo.app/Contents/Info.plist", plist);
    // zip packs the bundle as it stands without sealing it again, so the archive carries the old
    // seal beside the new property list.
    ASSERT_EQ(run({"zip", (dir / "changed/Cartolo.app").string(), (dir / "changed.zip").string()}).status, 0);
    // Here only the name of the bundle folder differs; its content and seal are untouched.
    fs::copy(dir / "r42/Cartolo.app", dir / "renamed/Other.app", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    ASSERT_EQ(run({"zip", (dir / "renamed/Other.app").string(), (dir / "renamed.zip").string()}).status, 0);
    write(dir / "plain.zip", "not a zip");

    const auto manifest = [&](const fs::path &zip, const std::string &version, const std::string &build) {
        return run({"manifest", "--key", keyFile, "--zip", zip.string(), "--version", version, "--build", build,
                    "--minimum-system", "6.1"});
    };
    // The commands run while this array is being filled, before the loop starts. That works
    // although all runs share the same output files, because each ToolRun keeps its own copy of
    // the text.
    const struct { const char *name; ToolRun r; const char *error; } rows[] = {
        {"another build", manifest(dir / "r42/Cartolo-42.zip", "1.4.0", "43"), "the sealed bundle is build 42, not 43"},
        {"another version", manifest(dir / "r42/Cartolo-42.zip", "1.5.0", "42"), "the sealed bundle is not version 1.5.0"},
        {"sealed by another key", manifest(dir / "other/Cartolo-42.zip", "1.4.0", "42"),
         "no valid seal by this key: Cartolo.app: the seal is not signed with the release key"},
        {"another identifier", manifest(dir / "changed.zip", "1.4.0", "42"), "Contents/Info.plist has changed content"},
        {"no Cartolo.app", manifest(dir / "renamed.zip", "1.4.0", "42"), "Cartolo.app: not a folder"},
        {"not a zip", manifest(dir / "plain.zip", "1.4.0", "42"), "plain.zip: "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.r.status, 1);
        EXPECT_NE(row.r.err.find(row.error), std::string::npos) << row.r.err;
        EXPECT_TRUE(row.r.out.empty());
    }
    // The same call with matching key, version and build succeeds, so the refusals above come from
    // the one thing that each row changes.
    EXPECT_EQ(manifest(dir / "r42/Cartolo-42.zip", "1.4.0", "42").status, 0);
}
