// Update manifests as the updater receives them: parsed, then checked
// against the release key; whatever parses must write and parse again.

#include "update-core/UpdateManifest.h"
#include "update-core/UpdateSignature.h"

#include <cstdint>
#include <string_view>

using namespace cartolo;

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Bytes publicKey = *UpdateSignature::publicKey(Bytes(32, 7));
    const auto manifest = UpdateManifest::fromJson(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!manifest)
        return 0;
    UpdateSignature::verify(*manifest, publicKey);
    if (!UpdateManifest::fromJson(manifest->toJson()))
        __builtin_trap();
    return 0;
}
