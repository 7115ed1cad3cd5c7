/*
 * Hashes and reads files through descriptors, and signs and verifies update manifests with
 * Ed25519. message() reduces a manifest to a fixed sequence of text lines; sign and verify both
 * build their bytes with it, so a change to its output invalidates existing signatures. sign
 * passes those bytes to signMessage and stores the Base64 result in a copy, while verify decodes
 * that field and hands it to verifyMessage. Signing, verifying and deriving a public key require
 * sodiumReady() to succeed first.
 */
#include "update-core/UpdateSignature.h"

#include "update-core/FileIO.h"

#include <sodium.h>
#include <unicode/ucasemap.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

namespace cartolo {

namespace detail {

// sodium_init returns 0 the first time, 1 when already done and -1 on failure. The static local
// runs it once even with several threads calling, and a failure is remembered.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

Result<FileDigest> digestFile(const std::filesystem::path &file, bool noFollow)
{
    // O_NONBLOCK: a pipe swapped in for a listed file must not hang the walk.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW | O_NONBLOCK : 0));
    if (fd < 0)
        return Result<FileDigest>::failure(file.string() + ": " + std::generic_category().message(errno));
    // noFollow doubles as plainOnly: O_NOFOLLOW refuses a link in the last component, and fstat
    // then refuses a pipe or device that did open.
    auto digest = digestDescriptor(fd, file.string(), noFollow);
    ::close(fd); // nothing was written, so a failing close loses nothing
    return digest;
}

Result<FileDigest> digestDescriptor(int fd, const std::string &name, bool plainOnly)
{
    struct stat st;
    // Tests the open descriptor rather than the path, so the check and the reads concern the same
    // file.
    if (plainOnly && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
        return Result<FileDigest>::failure(name + ": not a plain file");

    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<unsigned char> block(size_t(1) << 20);
    FileDigest digest;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Result<FileDigest>::failure(name + ": " + std::generic_category().message(errno));
        if (n == 0)
            break;
        crypto_hash_sha256_update(&state, block.data(), static_cast<unsigned long long>(n));
        // Adds up what read() returned, so size matches the hashed bytes even if the file changes
        // meanwhile.
        digest.size += n;
    }
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, hash);
    digest.sha256 = toHex(hash);
    return digest;
}

Result<std::string> readFile(const std::filesystem::path &file, std::size_t maxBytes, bool noFollow)
{
    // O_NONBLOCK with noFollow: a FIFO put where a file should be must not hang.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW | O_NONBLOCK : 0));
    if (fd < 0)
        return Result<std::string>::failure(file.string() + ": " + std::generic_category().message(errno));
    auto text = readDescriptor(fd, maxBytes, file.string(), noFollow);
    ::close(fd);
    return text;
}

Result<std::string> readDescriptor(int fd, std::size_t maxBytes, const std::string &name, bool plainOnly)
{
    const auto failure = [&](const std::string &why) { return Result<std::string>::failure(name + ": " + why); };
    struct stat st;
    if (plainOnly && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
        return failure("not a plain file");
    std::string out;
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(std::generic_category().message(errno));
        if (n == 0)
            return out;
        // Tested before appending, so out never exceeds maxBytes; a file of exactly maxBytes
        // passes.
        if (out.size() + size_t(n) > maxBytes)
            return failure("larger than " + std::to_string(maxBytes) + " bytes");
        out.append(block, size_t(n));
    }
}

} // namespace detail

namespace {

std::string sha256Hex(std::string_view text)
{
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char *>(text.data()), text.size());
    return toHex(hash);
}

// Full Unicode lower-casing with the root locale, so the digest line is the
// same whatever the process locale is.
std::string lowerCased(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &status), ucasemap_close);
    if (U_FAILURE(status))
        return std::string(text);
    // First guess at the output size, 196 bytes for 64 of input. On overflow ICU reports the
    // length needed, and the second attempt uses a buffer of that size.
    std::string out(text.size() * 3 + 4, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = U_ZERO_ERROR;
        const int32_t length = ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                                    text.data(), static_cast<int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(size_t(length));
            continue;
        }
        // A buffer filled exactly yields a not-terminated warning, which U_FAILURE does not count
        // as an error; a real error returns the text unchanged.
        if (U_FAILURE(status))
            return std::string(text);
        out.resize(size_t(length));
        return out;
    }
    return std::string(text);
}

} // namespace

namespace UpdateSignature {

std::string message(const UpdateManifest &m)
{
    std::string out;
    // Puts the line feed before each line but the first, so the message has no trailing one. The
    // first line is not empty, so an empty later field still keeps its place.
    const auto line = [&out](std::string_view text) {
        if (!out.empty())
            out.push_back('\n');
        out.append(text);
    };
    line("cartolo-update/1");
    line(bundleID);
    line(m.version);
    line(std::to_string(m.build));
    line(std::to_string(m.size));
    // Lower-casing makes "AB12" and "ab12" yield the same message.
    line(lowerCased(m.sha256));
    line(m.minimumSystem);
    // Notes may hold line feeds; their digest takes one line whatever they contain. Absent notes
    // are hashed as empty text.
    line(sha256Hex(m.notes.value_or(std::string())));
    return out;
}

// Takes the 32-byte seed as the private key and expands it into libsodium's key pair on each call.
Result<Bytes> signMessage(ByteView message, ByteView privateKey)
{
    if (privateKey.size() != privateKeySize)
        return Result<Bytes>::failure("the private key is " + std::to_string(privateKey.size())
                                      + " bytes long instead of 32");
    if (!detail::sodiumReady())
        return Result<Bytes>::failure("libsodium could not be initialised");
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk, sk, privateKey.data());
    Bytes signature(crypto_sign_BYTES);
    const int rc = crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), sk);
    // Wipes the expanded key before rc is examined, so it is cleared on the failure path too.
    sodium_memzero(sk, sizeof sk);
    if (rc != 0)
        return Result<Bytes>::failure("Ed25519 signing failed");
    return signature;
}

bool verifyMessage(ByteView message, ByteView signature, ByteView publicKey)
{
    // libsodium reads fixed lengths from these pointers, so the sizes must be checked first; a
    // short signature would be read past its end.
    if (publicKey.size() != publicKeySize || signature.size() != signatureSize || !detail::sodiumReady())
        return false;
    // libsodium also refuses small-order and non-canonical keys and signatures.
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), publicKey.data()) == 0;
}

Result<UpdateManifest> sign(const UpdateManifest &manifest, ByteView privateKey)
{
    UpdateManifest copy = manifest;
    copy.sha256 = lowerCased(copy.sha256);
    const std::pair<const char *, const std::string *> texts[] = {
        {"version", &copy.version}, {"sha256", &copy.sha256}, {"minimumSystem", &copy.minimumSystem}};
    for (const auto &[name, text] : texts) {
        // A line feed in one of these would shift the lines after it: version "1\n2" would put "2"
        // where the build belongs. build and size are numbers and cannot hold one.
        if (text->find('\n') != std::string::npos)
            return Result<UpdateManifest>::failure(std::string(name) + " contains a line feed");
        if (!isValidUtf8(*text))
            return Result<UpdateManifest>::failure(std::string(name) + " is not valid UTF-8");
    }
    if (copy.notes && !isValidUtf8(*copy.notes))
        return Result<UpdateManifest>::failure("notes are not valid UTF-8");

    const std::string bytes = message(copy);
    auto signature = signMessage(asBytes(bytes), privateKey);
    if (!signature)
        return Result<UpdateManifest>::failure(signature.error());
    // signature is not part of message(), so setting it last leaves the signed bytes as they were.
    copy.signature = Base64::encode(*signature);
    return copy;
}

bool verify(const UpdateManifest &manifest, ByteView publicKey)
{
    const auto signature = Base64::decode(manifest.signature);
    if (!signature)
        return false;
    // The temporary string behind asBytes lives until verifyMessage returns, so the view stays
    // valid.
    return verifyMessage(asBytes(message(manifest)), *signature, publicKey);
}

Result<Bytes> publicKey(ByteView privateKey)
{
    if (privateKey.size() != privateKeySize)
        return Result<Bytes>::failure("the private key is " + std::to_string(privateKey.size())
                                      + " bytes long instead of 32");
    if (!detail::sodiumReady())
        return Result<Bytes>::failure("libsodium could not be initialised");
    Bytes pk(crypto_sign_PUBLICKEYBYTES);
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk.data(), sk, privateKey.data());
    // libsodium produces both halves of the pair; the secret one is not needed here and is wiped.
    sodium_memzero(sk, sizeof sk);
    return pk;
}

// The random seed is itself the private key that sign and publicKey accept.
Bytes newPrivateKey()
{
    Bytes seed(crypto_sign_SEEDBYTES);
    // randombytes works even if sodium_init failed; it reads the kernel's CSPRNG.
    detail::sodiumReady();
    randombytes_buf(seed.data(), seed.size());
    return seed;
}

Result<std::string> sha256(const std::filesystem::path &file)
{
    auto digest = detail::digestFile(file);
    if (!digest)
        return Result<std::string>::failure(digest.error());
    return std::move(digest->sha256);
}

} // namespace UpdateSignature
} // namespace cartolo
