// cartolo-release: makes and checks what the updater trusts. Scripts call
// it, so output is plain, errors go to stderr naming the file and the fault,
// and a private key never reaches either stream.

#include "update-core/BundleSeal.h"
#include "update-core/Bytes.h"
#include "update-core/FileIO.h"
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
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

using namespace cartolo;

namespace {

constexpr int exitInvalid = 1;
constexpr int exitUsage = 2;

constexpr const char *usage = R"(usage:
  cartolo-release keygen KEYFILE
  cartolo-release public-key KEYFILE
  cartolo-release manifest --key KEYFILE --zip FILE --version V --build N --minimum-system V [--notes FILE]
  cartolo-release verify-manifest --public-key BASE64 MANIFEST.json
  cartolo-release seal --key KEYFILE BUNDLE
  cartolo-release verify-seal --public-key BASE64 BUNDLE

A key file holds the 32-byte Ed25519 private key (seed) in Base64 on one line.
The verify commands exit with 0 when the signature is valid and 1 otherwise.
)";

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
    Bytes bytes;
    SecretBytes() = default;
    explicit SecretBytes(Bytes b) : bytes(std::move(b)) {}
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    SecretBytes(SecretBytes &&) = default;
    SecretBytes &operator=(SecretBytes &&) = default;
    ~SecretBytes()
    {
        if (!bytes.empty())
            sodium_memzero(bytes.data(), bytes.size());
    }
};

void wipe(std::string &s)
{
    if (!s.empty())
        sodium_memzero(s.data(), s.size());
}

std::optional<SecretBytes> readPrivateKey(const std::string &file, std::string &error)
{
    auto text = detail::readFile(file, 4096);
    if (!text) {
        error = text.error();
        return std::nullopt;
    }
    std::string line = std::move(text.value());
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    auto bytes = Base64::decode(line);
    wipe(line);
    if (!bytes || bytes->size() != UpdateSignature::privateKeySize) {
        if (bytes)
            sodium_memzero(bytes->data(), bytes->size());
        error = file + ": not a private key (32 bytes in Base64 on one line)";
        return std::nullopt;
    }
    return SecretBytes(std::move(*bytes));
}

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
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
    std::string error;
};

Arguments parse(int argc, char **argv, int first, const std::vector<std::string> &known)
{
    Arguments args;
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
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
        if (!args.options.emplace(arg, argv[++i]).second) {
            args.error = arg + " given twice";
            return args;
        }
    }
    return args;
}

int keygen(const std::string &file)
{
    SecretBytes seed(UpdateSignature::newPrivateKey());
    const auto publicKey = UpdateSignature::publicKey(seed.bytes);
    if (!publicKey)
        return fail(publicKey.error());
    std::string text = Base64::encode(seed.bytes) + "\n";

    // O_EXCL: an existing key, perhaps the only copy of the release key, is never replaced.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        wipe(text);
        return fail(file + ": " + std::generic_category().message(errno)
                    + (errno == EEXIST ? " (an existing key is never overwritten)" : ""));
    }
    bool ok = ::fchmod(fd, 0600) == 0;
    for (size_t written = 0; ok && written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += ok ? size_t(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    wipe(text);
    if (!ok) {
        ::unlink(file.c_str());
        return fail(file + ": cannot write the key: " + std::generic_category().message(error));
    }
    std::cout << Base64::encode(*publicKey) << "\n";
    return 0;
}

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

std::optional<std::int64_t> parseBuild(const std::string &text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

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
    if (m.version.empty())
        return fail("--version is empty");
    if (m.minimumSystem.empty())
        return fail("--minimum-system is empty");
    const auto build = parseBuild(args.options.at("--build"));
    if (!build)
        return fail("--build \"" + args.options.at("--build") + "\" is not a whole number from 0 to 2^63-1");
    m.build = *build;

    if (const auto it = args.options.find("--notes"); it != args.options.end()) {
        auto notes = detail::readFile(it->second, 1 << 20);
        if (!notes)
            return fail(notes.error());
        if (!isValidUtf8(*notes))
            return fail(it->second + ": the notes are not UTF-8 text");
        m.notes = std::move(notes.value());
    }

    std::string error;
    const auto key = readPrivateKey(args.options.at("--key"), error);
    if (!key)
        return fail(error);

    // Size and digest come from the same read, so they describe the same bytes.
    const auto zip = detail::digestFile(args.options.at("--zip"));
    if (!zip)
        return fail(zip.error());
    m.size = zip->size;
    m.sha256 = zip->sha256;

    const auto signedManifest = UpdateSignature::sign(m, key->bytes);
    if (!signedManifest)
        return fail("cannot sign the manifest: " + signedManifest.error());
    std::cout << signedManifest->toJson(2) << "\n";
    return 0;
}

// The public key of a verify command that takes --public-key and one
// argument; on a fault, status is the exit status.
std::optional<Bytes> verifyArguments(const Arguments &args, const std::string &needs, int &status)
{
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
    const auto m = UpdateManifest::fromJson(*text);
    if (!m)
        return fail(file + ": not a manifest: " + m.error());
    if (!UpdateSignature::verify(*m, *publicKey))
        return fail(file + ": the signature is not valid for this key");
    std::cout << file << ": valid signature for version " << m->version << " build " << m->build << "\n";
    return 0;
}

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
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage;
        return 0;
    }
    if (sodium_init() < 0)
        return fail("libsodium could not be initialised");

    if (command == "keygen" || command == "public-key") {
        if (argc != 3 || std::string(argv[2]).rfind("--", 0) == 0)
            return usageError(command + " needs exactly one KEYFILE");
        return command == "keygen" ? keygen(argv[2]) : printPublicKey(argv[2]);
    }

    const std::map<std::string, std::pair<std::vector<std::string>, int (*)(const Arguments &)>> commands = {
        {"manifest", {{"--key", "--zip", "--version", "--build", "--minimum-system", "--notes"}, manifest}},
        {"verify-manifest", {{"--public-key"}, verifyManifest}},
        {"seal", {{"--key"}, seal}},
        {"verify-seal", {{"--public-key"}, verifySeal}},
    };
    const auto it = commands.find(command);
    if (it == commands.end())
        return usageError("unknown command " + command);
    const Arguments args = parse(argc, argv, 2, it->second.first);
    if (!args.error.empty())
        return usageError(args.error);
    return it->second.second(args);
}
