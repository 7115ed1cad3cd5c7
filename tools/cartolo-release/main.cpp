// cartolo-release: makes and checks what the updater trusts. Scripts call
// it, so output is plain, errors go to stderr naming the file and the fault,
// and a private key never reaches either stream.

#include "update-core/BundleArchive.h"
#include "update-core/BundleSeal.h"
#include "update-core/Bytes.h"
#include "update-core/FileIO.h"
#include "update-core/InfoPlist.h"
#include "update-core/UpdateManifest.h"
#include "update-core/UpdateSignature.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

// Scripts can tell the two apart: 1 means that the work or a check failed, 2 that the command line
// was wrong.
constexpr int exitInvalid = 1;
constexpr int exitUsage = 2;

constexpr const char *usage = R"(usage:
  cartolo-release keygen KEYFILE
  cartolo-release public-key KEYFILE
  cartolo-release release --key KEYFILE --executable FILE --version V --build N --minimum-system V
                          [--notes FILE] [--resources DIR] OUTDIR
  cartolo-release bundle --executable FILE --version V --build N --public-key BASE64 [--resources DIR] OUT.app
  cartolo-release seal --key KEYFILE BUNDLE
  cartolo-release zip BUNDLE OUT.zip
  cartolo-release manifest --key KEYFILE --zip FILE --version V --build N --minimum-system V [--notes FILE]
  cartolo-release verify-manifest --public-key BASE64 MANIFEST.json
  cartolo-release verify-seal --public-key BASE64 BUNDLE

release does bundle, seal, zip and manifest in one go: OUTDIR/Cartolo.app,
OUTDIR/Cartolo-N.zip and OUTDIR/latest.json.
A key file holds the 32-byte Ed25519 private key (seed) in Base64 on one line.
The verify commands exit with 0 when the signature is valid and 1 otherwise.
)";

// Returns the status it was given, so a command can report and leave in one statement. Results go
// to stdout and faults to stderr, which keeps captured output free of messages.
int fail(const std::string &message, int status = exitInvalid)
{
    std::cerr << "cartolo-release: " << message << "\n";
    return status;
}

int usageError(const std::string &message)
{
    std::cerr << "cartolo-release: " << message << "\n" << usage;
    return exitUsage;
}

// Private key bytes that are wiped when they go.
struct SecretBytes {
    // Copying is ruled out so that no second copy of the key is left behind unnoticed; a key
    // changes hands by moving.
    Bytes bytes;
    SecretBytes() = default;
    explicit SecretBytes(Bytes b) : bytes(std::move(b)) {}
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    SecretBytes(SecretBytes &&) = default;
    SecretBytes &operator=(SecretBytes &&) = default;
    ~SecretBytes()
    {
        // sodium_memzero is used because a compiler may drop a plain memset on memory that is
        // about to be freed. An object without bytes, as after a move, has nothing to wipe.
        if (!bytes.empty())
            sodium_memzero(bytes.data(), bytes.size());
    }
};

void wipe(std::string &s)
{
    if (!s.empty())
        sodium_memzero(s.data(), s.size());
}

// Returns the key, or nothing with the reason in error. The message names the file and the
// expected form but quotes none of its content.
std::optional<SecretBytes> readPrivateKey(const std::string &file, std::string &error)
{
    // 32 bytes make 44 characters of Base64, so the limit of 4096 is ample for a key file and
    // keeps a wrongly named large file from being read in.
    auto text = detail::readFile(file, 4096);
    if (!text) {
        error = text.error();
        return std::nullopt;
    }
    // Moved and not copied, so the wipe below reaches the buffer the text was read into.
    std::string line = std::move(text.value());
    // Drops one newline, the one keygen writes. Whatever else stands in the file is left for the
    // decoder to judge.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    auto bytes = Base64::decode(line);
    wipe(line);
    if (!bytes || bytes->size() != UpdateSignature::privateKeySize) {
        // Bytes of the wrong length may still be part of a key, so they are wiped as well.
        if (bytes)
            sodium_memzero(bytes->data(), bytes->size());
        error = file + ": not a private key (32 bytes in Base64 on one line)";
        return std::nullopt;
    }
    return SecretBytes(std::move(*bytes));
}

// Gives nothing both for text that does not decode and for a wrong length; the callers word the
// message.
std::optional<Bytes> parsePublicKey(const std::string &text)
{
    auto bytes = Base64::decode(text);
    if (!bytes || bytes->size() != UpdateSignature::publicKeySize)
        return std::nullopt;
    return bytes;
}

// "--name value" options and positional arguments, each option at most once;
// after "--" everything is positional.
struct Arguments {
    // The names are kept with their dashes, as in "--key". A non-empty error means that parsing
    // stopped midway and the other two members are incomplete.
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
    std::string error;
};

// Reads from index first on and accepts the options in known. For example, "--build 12 out" gives
// the option --build with the value 12 and the positional argument out. A word with a single dash
// counts as positional.
Arguments parse(int argc, char **argv, int first, const std::vector<std::string> &known)
{
    Arguments args;
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // The first "--" is swallowed; a second one is an ordinary argument.
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            args.positional.push_back(arg);
            continue;
        }
        if (std::find(known.begin(), known.end(), arg) == known.end()) {
            args.error = "unknown option " + arg;
            return args;
        }
        if (i + 1 >= argc) {
            args.error = arg + " needs a value";
            return args;
        }
        // emplace leaves an existing entry alone and says so, which is how a repeated option is
        // noticed. The step of i skips the value, which is taken as it stands even if it begins
        // with dashes.
        if (!args.options.emplace(arg, argv[++i]).second) {
            args.error = arg + " given twice";
            return args;
        }
    }
    return args;
}

// Writes a new private key to a file that must not exist yet and prints the matching public key.
// That key is derived before the file is opened, so a failure there leaves nothing on disk.
int keygen(const std::string &file)
{
    SecretBytes seed(UpdateSignature::newPrivateKey());
    const auto publicKey = UpdateSignature::publicKey(seed.bytes);
    if (!publicKey)
        return fail(publicKey.error());
    // This text is the private key in readable form, so it is wiped on the failing path as well as
    // on the good one.
    std::string text = Base64::encode(seed.bytes) + "\n";

    // O_EXCL: an existing key, perhaps the only copy of the release key, is never replaced.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        wipe(text);
        return fail(file + ": " + std::generic_category().message(errno)
                    + (errno == EEXIST ? " (an existing key is never overwritten)" : ""));
    }
    // The umask can take bits away from the mode given to open; this sets exactly read and write
    // for the owner.
    bool ok = ::fchmod(fd, 0600) == 0;
    // write may take less than it was offered, so the loop goes on from what has been written. A
    // call interrupted by a signal is repeated, and a result of 0 counts as a failure so that the
    // loop cannot spin.
    for (size_t written = 0; ok && written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += ok ? size_t(n) : 0;
    }
    // The key must have reached the disk before its public half is announced; a public key in use
    // whose private key was lost could sign nothing more.
    ok = ok && ::fsync(fd) == 0;
    // Kept now, because close and unlink below may change errno.
    const int error = errno;
    // close stands first in the condition so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    wipe(text);
    // Removes a key that is only partly written. Since O_EXCL made sure that this run created the
    // file, no older key can be hit.
    if (!ok) {
        ::unlink(file.c_str());
        return fail(file + ": cannot write the key: " + std::generic_category().message(error));
    }
    std::cout << Base64::encode(*publicKey) << "\n";
    return 0;
}

// Derives the public key again from the private one, so the line matches what keygen printed for
// that file.
int printPublicKey(const std::string &file)
{
    std::string error;
    const auto key = readPrivateKey(file, error);
    if (!key)
        return fail(error);
    const auto publicKey = UpdateSignature::publicKey(key->bytes);
    if (!publicKey)
        return fail(file + ": " + publicKey.error());
    std::cout << Base64::encode(*publicKey) << "\n";
    return 0;
}

// Accepts plain decimal digits up to the end of the text. "12" gives 12; "12a" stops early and is
// refused, as are " 12" and "+12"; "-1" is read but refused as negative, and a number above 2^63-1
// is reported as out of range.
std::optional<std::int64_t> parseBuild(const std::string &text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Meant for text between tags: quotes stay as they are, so the result does not fit an attribute.
// One pass over the input means that the ampersands it adds are not escaped again.
std::string xmlEscaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// A private folder under TMPDIR, removed with its content when it goes.
struct ScratchFolder {
    // Stays empty when the folder could not be made; users of the type have to test for that.
    fs::path path;
    ScratchFolder()
    {
        const char *base = std::getenv("TMPDIR");
        // An unset and an empty TMPDIR both lead to /tmp. mkdtemp then replaces the six X in this
        // string with the name it chose and creates the folder for the owner alone.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/cartolo-release-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder()
    {
        // The form with an error code does not throw for file system errors, which a destructor
        // must not do. What cannot be removed is left behind without a message.
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

// The archive is unpacked as the updater unpacks it, and its bundle must
// carry a valid seal by this key, the identifier, and the build and version
// about to be signed: a manifest never vouches for an archive the updater
// would refuse, or for another release's archive.
std::optional<std::string> archiveFault(const std::string &zip, ByteView publicKey, const UpdateManifest &m)
{
    // The returned text is the fault, and nothing means the archive passed. The folder lives as
    // long as this call, so the unpacked bundle is gone after any of the returns below.
    ScratchFolder scratch;
    if (scratch.path.empty())
        return "cannot create a scratch folder: " + std::generic_category().message(errno);
    if (auto unpacked = BundleArchive::unpack(zip, scratch.path); !unpacked)
        return unpacked.error();
    // The bundle is looked up under this one name, so an archive that holds it under another name
    // does not pass.
    const fs::path bundle = scratch.path / "Cartolo.app";
    const auto sealed = BundleSeal::verifySeal(bundle, publicKey);
    if (!sealed) {
        // Name the bundle as it is in the archive, not by the scratch folder.
        std::string why = sealed.error();
        // "/tmp/cartolo-release-abc123/Cartolo.app: ..." becomes "Cartolo.app: ..."; the extra 1
        // takes the slash along. Each round shortens the text, so the loop ends.
        for (size_t at; (at = why.find(scratch.path.string())) != std::string::npos;)
            why.replace(at, scratch.path.string().size() + 1, "");
        return zip + ": the bundle in the archive has no valid seal by this key: " + why;
    }
    if (sealed->identifier != UpdateSignature::bundleID)
        return zip + ": the sealed bundle is " + sealed->identifier + ", not " + std::string(UpdateSignature::bundleID);
    // Compared as text: a sealed build of "042" is not build 42.
    if (sealed->build != std::to_string(m.build))
        return zip + ": the sealed bundle is build " + sealed->build + ", not " + std::to_string(m.build);
    // Identifier and build come with the result of the seal check; the version does not, so it is
    // read from Info.plist once that check has passed. A missing entry counts as a wrong version.
    const auto strings = InfoPlist::readStrings(bundle / BundleSeal::infoPlistPath, /*noFollow=*/true);
    if (!strings || !strings->count("CFBundleShortVersionString")
        || strings->at("CFBundleShortVersionString") != m.version)
        return zip + ": the sealed bundle is not version " + m.version;
    return std::nullopt;
}

// The manifest of an archive, signed; fails with the message to print.
Result<UpdateManifest> signedManifest(const std::string &keyFile, const std::string &zip, UpdateManifest m,
                                      const std::optional<std::string> &notesFile)
{
    using R = Result<UpdateManifest>;
    // The simple checks come first, before the key is read or the archive is hashed and unpacked.
    if (m.version.empty())
        return R::failure("--version is empty");
    if (m.minimumSystem.empty())
        return R::failure("--minimum-system is empty");
    if (notesFile) {
        // The limit is 1 << 20 = 1,048,576 bytes.
        auto notes = detail::readFile(*notesFile, 1 << 20);
        if (!notes)
            return R::failure(notes.error());
        // JSON text is UTF-8, so other bytes could not be carried in the manifest unchanged.
        if (!isValidUtf8(*notes))
            return R::failure(*notesFile + ": the notes are not UTF-8 text");
        m.notes = std::move(notes.value());
    }
    std::string error;
    const auto key = readPrivateKey(keyFile, error);
    if (!key)
        return R::failure(error);
    // Derived from the key that signs, so the archive is checked against the signer and not
    // against a key given separately.
    const auto publicKey = UpdateSignature::publicKey(key->bytes);
    if (!publicKey)
        return R::failure(keyFile + ": " + publicKey.error());

    // Size and digest come from the same read, so they describe the same bytes.
    const auto digest = detail::digestFile(zip);
    if (!digest)
        return R::failure(digest.error());
    // Size and digest must be in place before sign is called, which takes the manifest as it
    // stands.
    m.size = digest->size;
    m.sha256 = digest->sha256;
    // The signed manifest exists before the archive has been looked into, but it leaves this
    // function on the last line, after the checks below have passed.
    auto result = UpdateSignature::sign(m, key->bytes);
    if (!result)
        return R::failure("cannot sign the manifest: " + result.error());
    if (const auto fault = archiveFault(zip, *publicKey, m))
        return R::failure(*fault);
    // The archive must still be the one checked and measured.
    const auto again = detail::digestFile(zip);
    // Unpacking opened the archive by name a second time, so another file could have taken its
    // place meanwhile. The same digest before and after ties the checked archive to the signed
    // one.
    if (!again || again->sha256 != m.sha256)
        return R::failure(zip + ": changed while it was checked");
    return result;
}

// Keeps an option that was left out apart from one given with an empty value: the first gives
// nothing, the second an empty string.
std::optional<std::string> option(const Arguments &args, const std::string &name)
{
    const auto it = args.options.find(name);
    return it == args.options.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Prints the signed manifest to stdout and writes no file. A missing option is a usage error with
// status 2, while a value that does not fit ends with status 1.
int manifest(const Arguments &args)
{
    for (const char *required : {"--key", "--zip", "--version", "--build", "--minimum-system"})
        if (!args.options.count(required))
            return usageError(std::string("manifest needs ") + required);
    if (!args.positional.empty())
        return usageError("manifest takes no argument " + args.positional.front());

    UpdateManifest m;
    m.version = args.options.at("--version");
    m.minimumSystem = args.options.at("--minimum-system");
    const auto build = parseBuild(args.options.at("--build"));
    if (!build)
        return fail("--build \"" + args.options.at("--build") + "\" is not a whole number from 0 to 2^63-1");
    m.build = *build;
    const auto result = signedManifest(args.options.at("--key"), args.options.at("--zip"), m, option(args, "--notes"));
    if (!result)
        return fail(result.error());
    std::cout << result->toJson(2) << "\n";
    return 0;
}

// Copies a folder's files and folders with normalised modes (0644, 0755 for
// executables and folders); links are copied as links.
Status copyResources(const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    // The walk names a folder before what is in it, so the target folder exists when its files
    // follow. Links to folders are not entered. An error in a step ends the loop and is reported
    // after it.
    for (fs::recursive_directory_iterator it(from, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        // With from as "res", the entry "res/icons/a.png" goes to "icons/a.png" under the target.
        const fs::path target = to / it->path().lexically_relative(from);
        // Looks at the entry itself and not at what a link points to; otherwise the link case
        // below would not be reached.
        const auto status = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(status)) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (fs::is_directory(status)) {
            fs::create_directory(target, ec);
            if (!ec)
                fs::permissions(target, fs::perms(0755), ec);
        } else if (fs::is_regular_file(status)) {
            // The owner's execute bit decides: 0700 becomes 0755 and 0640 becomes 0644, so the
            // bundle does not depend on the umask or on local modes.
            const bool executable = (status.permissions() & fs::perms::owner_exec) != fs::perms::none;
            fs::copy_file(it->path(), target, ec);
            if (!ec)
                fs::permissions(target, fs::perms(executable ? 0755 : 0644), ec);
        } else {
            // Pipes, sockets and devices cannot go into a bundle, so they stop the copy instead of
            // being left out silently.
            return Status::failure(it->path().string() + ": neither a folder, a file nor a link");
        }
        if (ec)
            break;
    }
    if (ec)
        return Status::failure(from.string() + ": " + ec.message());
    return success();
}

// Lays out Cartolo.app: Info.plist, bin/cartolo and the resources.
Status layOut(const fs::path &app, const std::string &executable, const std::string &version, std::int64_t build,
              const std::string &publicKey, const std::optional<std::string> &resources)
{
    std::error_code ec;
    // Asks about the name itself, so a link that leads nowhere counts as existing too and nothing
    // is written through it.
    if (fs::exists(fs::symlink_status(app, ec)))
        return Status::failure(app.string() + ": already exists");
    fs::create_directories(app / "Contents/bin", ec);
    if (ec)
        return Status::failure(app.string() + ": " + ec.message());
    // Set explicitly because the umask may have taken bits away when the folders were created.
    for (const fs::path &folder : {app, app / "Contents", app / "Contents/bin"})
        fs::permissions(folder, fs::perms(0755), ec);
    fs::copy_file(executable, app / "Contents/bin/cartolo", ec);
    if (ec)
        return Status::failure(executable + ": " + ec.message());
    fs::permissions(app / "Contents/bin/cartolo", fs::perms(0755), ec);
    // A failed copy matters only when --resources was given. Without it the folder is made, empty,
    // by the lines that follow.
    if (auto copied = copyResources(resources ? fs::path(*resources) : fs::path(), app / "Contents/Resources");
        resources && !copied)
        return copied;
    fs::create_directories(app / "Contents/Resources", ec);
    fs::permissions(app / "Contents/Resources", fs::perms(0755), ec);

    // The version is free text and is escaped. The public key is written as it comes, so callers
    // have to pass valid Base64: bundle checks it with parsePublicKey and release encodes it
    // itself.
    std::ofstream plist(app / "Contents/Info.plist", std::ios::binary);
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
             "<plist version=\"1.0\">\n<dict>\n"
          << "  <key>CFBundleIdentifier</key>\n  <string>" << UpdateSignature::bundleID << "</string>\n"
          << "  <key>CFBundleName</key>\n  <string>Cartolo</string>\n"
          << "  <key>CFBundleShortVersionString</key>\n  <string>" << xmlEscaped(version) << "</string>\n"
          << "  <key>CFBundleVersion</key>\n  <string>" << build << "</string>\n"
          << "  <key>CartoloUpdateKey</key>\n  <string>" << publicKey << "</string>\n"
          << "</dict>\n</plist>\n";
    // Buffered text may reach the disk only now, so the stream is tested after closing and not
    // before.
    plist.close();
    if (!plist)
        return Status::failure((app / "Contents/Info.plist").string() + ": cannot write");
    fs::permissions(app / "Contents/Info.plist", fs::perms(0644), ec);
    return success();
}

// Builds the folder without a seal; the seal command adds that later with the private key, which
// is not needed here.
int bundle(const Arguments &args)
{
    for (const char *required : {"--executable", "--version", "--build", "--public-key"})
        if (!args.options.count(required))
            return usageError(std::string("bundle needs ") + required);
    if (args.positional.size() != 1)
        return usageError("bundle needs one OUT.app");
    const auto build = parseBuild(args.options.at("--build"));
    if (!build)
        return fail("--build \"" + args.options.at("--build") + "\" is not a whole number from 0 to 2^63-1");
    // Checked before anything is created, so a mistyped key leaves no half-made bundle.
    if (!parsePublicKey(args.options.at("--public-key")))
        return fail("--public-key: not a public key (32 bytes in Base64)");
    const auto laid = layOut(args.positional.front(), args.options.at("--executable"), args.options.at("--version"),
                             *build, args.options.at("--public-key"), option(args, "--resources"));
    if (!laid)
        return fail(laid.error());
    return 0;
}

// Takes the bundle first and the archive second. It has no options of its own, so parse has
// already refused any word that begins with two dashes, unless it follows "--".
int zip(const Arguments &args)
{
    if (args.positional.size() != 2)
        return usageError("zip needs one bundle and one OUT.zip");
    if (auto packed = BundleArchive::pack(args.positional[0], args.positional[1]); !packed)
        return fail(packed.error());
    return 0;
}

// The steps depend on each other: the bundle is laid out, sealed, packed, and then the archive is
// measured, checked and signed. A failure stops the run and leaves the results of the earlier
// steps in OUTDIR.
int release(const Arguments &args)
{
    for (const char *required : {"--key", "--executable", "--version", "--build", "--minimum-system"})
        if (!args.options.count(required))
            return usageError(std::string("release needs ") + required);
    if (args.positional.size() != 1)
        return usageError("release needs one OUTDIR");
    const fs::path out = args.positional.front();
    const auto build = parseBuild(args.options.at("--build"));
    if (!build)
        return fail("--build \"" + args.options.at("--build") + "\" is not a whole number from 0 to 2^63-1");
    std::string error;
    // Read before anything is created, so a wrong key file is found while OUTDIR is still
    // untouched.
    const auto key = readPrivateKey(args.options.at("--key"), error);
    if (!key)
        return fail(error);
    const auto publicKey = UpdateSignature::publicKey(key->bytes);
    if (!publicKey)
        return fail(publicKey.error());

    std::error_code ec;
    fs::create_directories(out, ec);
    const fs::path app = out / "Cartolo.app";
    // Build 42 gives Cartolo-42.zip, so archives of different builds can lie side by side.
    const fs::path archive = out / ("Cartolo-" + std::to_string(*build) + ".zip");
    // layOut refuses an existing bundle, so a second run into the same OUTDIR stops here until
    // Cartolo.app has been moved away.
    if (auto laid = layOut(app, args.options.at("--executable"), args.options.at("--version"), *build,
                           Base64::encode(*publicKey), option(args, "--resources"));
        !laid)
        return fail(laid.error());
    // The seal describes the finished bundle, so it comes after the last file is in place and
    // before packing, which carries it into the archive.
    if (auto sealed = BundleSeal::seal(app, key->bytes); !sealed)
        return fail(sealed.error());
    if (auto packed = BundleArchive::pack(app, archive); !packed)
        return fail(packed.error());

    UpdateManifest m;
    m.version = args.options.at("--version");
    m.build = *build;
    m.minimumSystem = args.options.at("--minimum-system");
    // Reads the key file once more. Had it changed since the bundle was sealed, the seal check in
    // there would fail against the new key.
    const auto result = signedManifest(args.options.at("--key"), archive.string(), m, option(args, "--notes"));
    if (!result)
        return fail(result.error());
    // Written last, after the archive has passed its checks, so a run that fails earlier writes no
    // latest.json.
    std::ofstream manifestFile(out / "latest.json", std::ios::binary);
    manifestFile << result->toJson(2) << "\n";
    manifestFile.close();
    if (!manifestFile)
        return fail((out / "latest.json").string() + ": cannot write");
    std::cout << app.string() << "\n" << archive.string() << "\n" << (out / "latest.json").string() << "\n";
    return 0;
}

// The public key of a verify command that takes --public-key and one
// argument; on a fault, status is the exit status.
std::optional<Bytes> verifyArguments(const Arguments &args, const std::string &needs, int &status)
{
    // Sets status and prints the message when something is wrong; on success status is left alone.
    // Callers return it when they get no key.
    if (!args.options.count("--public-key") || args.positional.size() != 1) {
        status = usageError(needs);
        return std::nullopt;
    }
    auto publicKey = parsePublicKey(args.options.at("--public-key"));
    if (!publicKey)
        status = fail("--public-key: not a public key (32 bytes in Base64)");
    return publicKey;
}

int verifyManifest(const Arguments &args)
{
    int status = 0;
    const auto publicKey = verifyArguments(args, "verify-manifest needs --public-key BASE64 and one manifest file", status);
    if (!publicKey)
        return status;
    const std::string &file = args.positional.front();
    const auto text = detail::readFile(file, 1 << 20);
    if (!text)
        return fail(text.error());
    // Reading the JSON proves nothing about who wrote it; version and build are printed only once
    // the signature has been verified.
    const auto m = UpdateManifest::fromJson(*text);
    if (!m)
        return fail(file + ": not a manifest: " + m.error());
    if (!UpdateSignature::verify(*m, *publicKey))
        return fail(file + ": the signature is not valid for this key");
    std::cout << file << ": valid signature for version " << m->version << " build " << m->build << "\n";
    return 0;
}

// Seals the bundle where it stands. The sealed identifier and build are printed so that a script's
// log shows what was signed.
int seal(const Arguments &args)
{
    if (!args.options.count("--key") || args.positional.size() != 1)
        return usageError("seal needs --key KEYFILE and one bundle");
    std::string error;
    const auto key = readPrivateKey(args.options.at("--key"), error);
    if (!key)
        return fail(error);
    const auto sealed = BundleSeal::seal(args.positional.front(), key->bytes);
    if (!sealed)
        return fail(sealed.error());
    std::cout << args.positional.front() << ": sealed " << sealed->entries << " entries of " << sealed->identifier
              << " build " << sealed->build << "\n";
    return 0;
}

// Needs the public key alone, so a bundle can be checked on a machine that does not hold the
// private one.
int verifySeal(const Arguments &args)
{
    int status = 0;
    const auto publicKey = verifyArguments(args, "verify-seal needs --public-key BASE64 and one bundle", status);
    if (!publicKey)
        return status;
    const auto sealed = BundleSeal::verifySeal(args.positional.front(), *publicKey);
    if (!sealed)
        return fail(sealed.error());
    std::cout << args.positional.front() << ": valid seal of " << sealed->identifier << " build " << sealed->build
              << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usageError("no command");
    const std::string command = argv[1];
    // Answered before libsodium is set up, so the help works even if that fails.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage;
        return 0;
    }
    // Must come before the commands that use libsodium. A negative result is a failure; 1 just
    // means that it was set up already.
    if (sodium_init() < 0)
        return fail("libsodium could not be initialised");

    // These two take no options and go past parse. A name with two leading dashes is refused, so
    // "keygen --help" does not create a key file of that name; "./--help" would still work.
    if (command == "keygen" || command == "public-key") {
        if (argc != 3 || std::string(argv[2]).rfind("--", 0) == 0)
            return usageError(command + " needs exactly one KEYFILE");
        return command == "keygen" ? keygen(argv[2]) : printPublicKey(argv[2]);
    }

    // Holds for each command the options it accepts and the function that runs it. Which of them
    // are required is checked in the functions, so a new option has to be added here and, if it
    // must be given, there as well.
    const std::map<std::string, std::pair<std::vector<std::string>, int (*)(const Arguments &)>> commands = {
        {"manifest", {{"--key", "--zip", "--version", "--build", "--minimum-system", "--notes"}, manifest}},
        {"verify-manifest", {{"--public-key"}, verifyManifest}},
        {"seal", {{"--key"}, seal}},
        {"verify-seal", {{"--public-key"}, verifySeal}},
        {"bundle", {{"--executable", "--version", "--build", "--public-key", "--resources"}, bundle}},
        {"zip", {{}, zip}},
        {"release",
         {{"--key", "--executable", "--version", "--build", "--minimum-system", "--notes", "--resources"}, release}},
    };
    const auto it = commands.find(command);
    if (it == commands.end())
        return usageError("unknown command " + command);
    // Index 2 is the first word after the command. Faults found here end with the usage text and
    // status 2, before the command has done anything.
    const Arguments args = parse(argc, argv, 2, it->second.first);
    if (!args.error.empty())
        return usageError(args.error);
    return it->second.second(args);
}
