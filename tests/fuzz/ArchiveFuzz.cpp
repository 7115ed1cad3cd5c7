// Release archives as the updater unpacks them: whatever the bytes, nothing
// may be created outside the folder it unpacks into.

#include "FuzzSupport.h"
#include "update-core/BundleArchive.h"

#include <filesystem>

using namespace cartolo;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fs::path root = fuzz::scratchFolder();
    const fs::path zip = fuzz::writeInput("input.zip", data, size);
    const fs::path folder = root / "unpacked";
    fs::remove_all(folder);
    fs::create_directory(folder);
    BundleArchive::unpack(zip, folder, BundleArchive::Limits{1 << 20, 1000});
    for (const auto &entry : fs::directory_iterator(root))
        if (entry.path() != zip && entry.path() != folder)
            __builtin_trap(); // an entry escaped the folder
    fs::remove_all(folder);
    return 0;
}
