#pragma once

#include "update-core/Bytes.h"
#include "update-core/Result.h"
#include "update-core/UpdateManifest.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace cartolo::UpdateSignature {

// The application's bundle identifier: the second line of every signed
// message and the identifier a downloaded bundle must carry.
inline constexpr std::string_view bundleID = "org.cartolo.Cartolo";

inline constexpr size_t privateKeySize = 32; // the Ed25519 seed
inline constexpr size_t publicKeySize = 32;
inline constexpr size_t signatureSize = 64;

// The exact bytes signed for a manifest: eight lines joined by line feeds
// ("cartolo-update/1", bundleID, version, build, size, lower-cased sha256,
// minimumSystem, SHA-256 hex of the notes), no final line feed. The signature
// never enters it; absent and empty notes give the same message.
std::string message(const UpdateManifest &manifest);

// A copy with sha256 lower-cased and signature filled in. Fails on a key that
// is not 32 bytes, and on text fields that contain a line feed or are not
// valid UTF-8, since those would make the message ambiguous.
Result<UpdateManifest> sign(const UpdateManifest &manifest, ByteView privateKey);

// Never fails: a malformed key, non-canonical Base64 or a wrong signature all
// give false.
bool verify(const UpdateManifest &manifest, ByteView publicKey);

Result<Bytes> publicKey(ByteView privateKey);
Bytes newPrivateKey();

// Plain Ed25519 (RFC 8032) over any message; sign and verify build on these.
Result<Bytes> signMessage(ByteView message, ByteView privateKey);
bool verifyMessage(ByteView message, ByteView signature, ByteView publicKey);

// SHA-256 of a file as 64 lower-case hexadecimal characters, read in 1 MiB
// blocks. The error names the file and the system's reason.
Result<std::string> sha256(const std::filesystem::path &file);

} // namespace cartolo::UpdateSignature
