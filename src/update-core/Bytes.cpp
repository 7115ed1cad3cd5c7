/*
 * Checks UTF-8, renders bytes as hexadecimal and converts to and from Base64; the functions keep
 * no state and lean on ICU and libsodium for the decoding rules.
 */
#include "update-core/Bytes.h"

#include <sodium.h>
#include <unicode/utf8.h>

namespace cartolo {

bool isValidUtf8(std::string_view text)
{
    // U8_NEXT works with int32_t offsets, so a longer text is refused before its size is narrowed.
    if (text.size() > size_t(INT32_MAX))
        return false;
    const auto *s = reinterpret_cast<const uint8_t *>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // An ill-formed sequence makes U8_NEXT set c negative.
        if (c < 0)
            return false;
    }
    return true;
}

std::string toHex(ByteView bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

namespace Base64 {

std::string encode(ByteView bytes)
{
    // This length counts the terminating NUL that sodium_bin2base64 writes, hence the trim below.
    const size_t length = sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string out(length, '\0');
    sodium_bin2base64(out.data(), length, bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(length - 1); // the terminating NUL
    return out;
}

std::optional<Bytes> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    if (text.empty())
        return Bytes();
    // Sized as if there were no padding: "QQ==" gets 3 bytes, decodes to 1 and is trimmed to that.
    Bytes out(text.size() / 4 * 3);
    size_t length = 0;
    // No ignore set and no end pointer: libsodium then rejects any byte outside
    // the alphabet, wrong padding, non-zero leftover bits and trailing data.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    out.resize(length);
    return out;
}

} // namespace Base64
} // namespace cartolo
