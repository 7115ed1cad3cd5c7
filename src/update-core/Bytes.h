#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cartolo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view s)
{
    return {reinterpret_cast<const std::uint8_t *>(s.data()), s.size()};
}

// Well-formed UTF-8: no stray, overlong or surrogate sequences.
bool isValidUtf8(std::string_view text);

// Lower-case hexadecimal, two characters per byte, no separators.
std::string toHex(ByteView bytes);

namespace Base64 {
// Standard alphabet with "=" padding, no line breaks.
std::string encode(ByteView bytes);
// Strict: the whole text must be canonical padded Base64; whitespace, line
// breaks, missing padding or stray bits make it fail.
std::optional<Bytes> decode(std::string_view text);
} // namespace Base64

} // namespace cartolo
