#pragma once

#include "update-core/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace cartolo::InfoPlist {

// The text values of the top-level dictionary of an XML property list
// ("CFBundleIdentifier" → "org.cartolo.Cartolo"); values of other types are
// skipped. Enough XML for property lists: declarations, comments, CDATA and
// the predefined and numeric entities; no DTD processing. Fails on malformed
// XML or when the root is not <plist><dict>.
Result<std::map<std::string, std::string>> parseStrings(std::string_view xml);

// Reads at most 1 MiB; with noFollow a link in the last component is refused.
Result<std::map<std::string, std::string>> readStrings(const std::filesystem::path &file, bool noFollow = false);

} // namespace cartolo::InfoPlist
