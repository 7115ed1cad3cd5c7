/*
 * Turns dotted version text into lists of integers and orders two versions place by place.
 * Components cuts the text at its dots and hands non-empty pieces to readPiece, compare pads the
 * shorter list with zeros, and systemSatisfies writes the system version as text so that it takes
 * the same path. Unreadable pieces become 0 instead of failing.
 */
#include "update-core/VersionNumber.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace cartolo::VersionNumber {

namespace {

std::int64_t readPiece(std::string_view piece)
{
    // Keep the characters with a Unicode numeric value; ill-formed UTF-8 is
    // not numeric and goes.
    std::string kept;
    const auto *s = reinterpret_cast<const uint8_t *>(piece.data());
    const int32_t length = static_cast<int32_t>(piece.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c >= 0 && u_getNumericValue(c) != U_NO_NUMERIC_VALUE)
            kept.append(piece.substr(size_t(start), size_t(i - start)));
    }
    // Letters are gone by now, but a kept ½ is not an ASCII digit and spoils the whole piece: 3½
    // reads as 0, not 3.
    if (kept.empty() || !std::all_of(kept.begin(), kept.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (error != std::errc() || end != kept.data() + kept.size())
        return 0;
    return value;
}

} // namespace

std::vector<std::int64_t> components(std::string_view version)
{
    std::vector<std::int64_t> out;
    size_t start = 0;
    while (start <= version.size()) {
        // With no dot left the piece runs to the end, and start then lands one past it, which ends
        // the loop. For 1..2 the pieces start at 0 and 3, and the empty one at 2 is skipped.
        const size_t dot = std::min(version.find('.', start), version.size());
        if (dot > start)
            out.push_back(readPiece(version.substr(start, dot - start)));
        start = dot + 1;
    }
    return out;
}

std::strong_ordering compare(std::string_view a, std::string_view b)
{
    const auto ca = components(a);
    const auto cb = components(b);
    for (size_t i = 0; i < std::max(ca.size(), cb.size()); ++i) {
        const std::int64_t x = i < ca.size() ? ca[i] : 0;
        const std::int64_t y = i < cb.size() ? cb[i] : 0;
        if (x != y)
            return x <=> y;
    }
    return std::strong_ordering::equal;
}

bool systemSatisfies(std::string_view minimum, SystemVersion system)
{
    const std::string text = std::to_string(system.major) + '.' + std::to_string(system.minor) + '.'
        + std::to_string(system.patch);
    return compare(text, minimum) != std::strong_ordering::less;
}

} // namespace cartolo::VersionNumber
