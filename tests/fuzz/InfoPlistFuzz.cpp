// Info.plist files as the updater reads them from bundles.

#include "update-core/InfoPlist.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    cartolo::InfoPlist::parseStrings(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
