// Bundle seals as the updater reads them from a downloaded bundle: the
// listing parsed and checked against the tree and the release key.

#include "FuzzSupport.h"
#include "update-core/BundleSeal.h"
#include "update-core/UpdateSignature.h"

#include <filesystem>
#include <fstream>

using namespace cartolo;
namespace fs = std::filesystem;

// Builds one small bundle tree at start-up, then overwrites only its seal file with each input and
// checks the whole bundle. The path is shared, so the initializer must run first. The verdict is
// dropped: what counts as a finding is a crash, a hang or a sanitizer report.
static fs::path bundle;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    bundle = fs::path(fuzz::scratchFolder()) / "Cartolo.app";
    fs::create_directories(bundle / "Contents/_CodeSignature");
    fs::create_directories(bundle / "Contents/bin");
    std::ofstream(bundle / "Contents/Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>org.cartolo.Cartolo</string>"
           "<key>CFBundleVersion</key><string>42</string></dict></plist>\n";
    std::ofstream(bundle / "Contents/bin/cartolo") << "#!/bin/sh\n";
    fs::create_symlink("cartolo", bundle / "Contents/bin/link");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Bytes publicKey = *UpdateSignature::publicKey(Bytes(32, 7));
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before verifySeal runs.
    std::ofstream(bundle / BundleSeal::sealPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), std::streamsize(size));
    BundleSeal::verifySeal(bundle, publicKey);
    return 0;
}
