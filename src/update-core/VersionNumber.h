#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cartolo::VersionNumber {

// Dotted version text as integers. Pieces are split at ".", empty pieces
// dropped; a piece keeps only its Unicode numeric characters, and reads as 0
// when nothing is left, when a non-ASCII numeric character survived, or when
// it overflows 64 signed bits. So "beta2..1" is [2, 1] and "1.x" is [1, 0].
std::vector<std::int64_t> components(std::string_view version);

// Component-wise, missing components count as 0: "1.2" == "1.2.0",
// "1.10" > "1.9". less means a comes before b.
std::strong_ordering compare(std::string_view a, std::string_view b);

struct SystemVersion {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;
};

// True unless the system version comes before the minimum.
bool systemSatisfies(std::string_view minimum, SystemVersion system);

} // namespace cartolo::VersionNumber
