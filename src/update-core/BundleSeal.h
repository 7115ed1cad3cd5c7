#pragma once

#include "update-core/Bytes.h"
#include "update-core/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The seal of a Cartolo.app bundle: Contents/_CodeSignature/CodeResources
// lists every folder, file and link below the bundle folder (the seal file
// itself excepted) in byte order of their relative paths, bound to the
// bundle identifier and build of Contents/Info.plist, and carries an Ed25519
// signature of that listing by the release key. A text file:
//
//   cartolo-seal/1
//   identifier org.cartolo.Cartolo
//   build 42
//   Contents folder 0755
//   Contents/bin/cartolo file 0755 81234 <sha256 hex>
//   Contents/lib/libx.so link libx.so.1
//   signature <Base64 of 64 bytes>
//
// Every line ends with a line feed; the signature covers all bytes before
// the "signature" line. Paths and link targets are written with every byte
// outside printable ASCII, and "%", as %XX (upper-case hex). Modes are the
// permission bits in octal. Exactly one rendering is valid for a given tree.
// Errors show paths in the same escaped form.
namespace cartolo::BundleSeal {

inline constexpr std::string_view sealPath = "Contents/_CodeSignature/CodeResources";
inline constexpr std::string_view infoPlistPath = "Contents/Info.plist";

struct Sealed {
    std::string identifier; // CFBundleIdentifier
    std::string build;      // CFBundleVersion, decimal
    std::size_t entries = 0;
};

// Writes the seal. Fails when Contents/Info.plist lacks an identifier equal
// to UpdateSignature::bundleID or a decimal CFBundleVersion, when a link
// leads outside the bundle or round in a loop, when an entry is neither
// folder, file nor link, or when the key is not 32 bytes. Links are never
// followed.
Result<Sealed> seal(const std::filesystem::path &bundle, ByteView privateKey);

// Strict check of a bundle against its seal: fails on a bad signature, a
// malformed or non-canonical seal, a path with "." or ".." pieces, an entry
// that is unlisted, missing or changed in type, mode, size, content or link
// target, a link that leads outside the bundle or loops, another identifier than
// UpdateSignature::bundleID, or an Info.plist that disagrees with the seal.
// The error names the first problem. Links are never followed.
Result<Sealed> verifySeal(const std::filesystem::path &bundle, ByteView publicKey);

} // namespace cartolo::BundleSeal
