/*
 * Feeds JSON text to the manifest decoder and compares the result, or the failure, with tables of
 * expected outcomes, then checks the encoder's exact output. Many rows come from one complete
 * document in which a helper swaps or drops a single key, so such a row differs from a valid
 * manifest in just that place. The last test closes the loop by decoding what the encoder wrote.
 */
#include "update-core/UpdateManifest.h"

#include <gtest/gtest.h>

using namespace cartolo;

namespace {

// The complete manifest with one key's JSON value replaced, or the key left
// out when value is null.
std::string with(std::string_view key, const char *value)
{
    // Values are raw JSON text, quotes included, so a row can put a number, null, an array or
    // ill-formed bytes where a string belongs.
    const std::pair<std::string_view, const char *> fields[] = {
        {"version", "\"1.4.0\""}, {"build", "42"}, {"size", "1234"}, {"sha256", "\"abc\""},
        {"minimumSystem", "\"6.1\""}, {"notes", "\"n\""}, {"signature", "\"sig\""}};
    std::string json = "{";
    for (auto [name, json_value] : fields) {
        // A key that matches none of the fields leaves the document complete.
        if (name == key) {
            if (!value)
                continue;
            json_value = value;
        }
        // The string holds just the brace until a field is written, so its size decides whether a
        // comma is due; dropping the first key leaves no leading comma.
        json += (json.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + json_value;
    }
    return json + "}";
}

} // namespace

TEST(UpdateManifest, DecodesEveryFieldAndIgnoresUnknownKeys)
{
    const auto m = UpdateManifest::fromJson(with("", nullptr));
    ASSERT_TRUE(m) << m.error();
    const UpdateManifest expected{"1.4.0", 42, 1234, "abc", "6.1", "n", "sig"};
    EXPECT_EQ(*m, expected);

    const struct { std::string json; std::optional<std::string> notes; } rows[] = {
        {with("notes", nullptr), std::nullopt},
        {with("notes", "null"), std::nullopt},
        {with("notes", "\"\""), std::string()},
        {with("notes", "\"caf\\u00e9\""), std::string("café")},
    };
    for (const auto &row : rows) {
        const auto decoded = UpdateManifest::fromJson(row.json);
        ASSERT_TRUE(decoded) << row.json << ": " << decoded.error();
        EXPECT_EQ(decoded->notes, row.notes) << row.json;
    }

    // Unknown keys stand before and after the known ones, one with nested content. The negative
    // build and the largest 64-bit size show that decoding does not limit the numbers beyond their
    // type.
    const auto extra = UpdateManifest::fromJson(
        R"({"future":{"x":[1,2]},"version":"2","build":-3,"size":9223372036854775807,"sha256":"",)"
        R"("minimumSystem":"","signature":"","channel":"beta"})");
    ASSERT_TRUE(extra) << extra.error();
    EXPECT_EQ(extra->build, -3);
    EXPECT_EQ(extra->size, INT64_MAX);
}

TEST(UpdateManifest, DecodingFailsAsAWhole)
{
    // Only notes may be absent, so it has no "missing" row. Numbers must be written as integers,
    // which refuses 1.0 as well as 1.5, and must fit a signed 64-bit value: 9223372036854775808 is
    // one too many.
    const struct { const char *why; std::string json; } rows[] = {
        {"invalid JSON", R"({"version":"1.4.0",)"},
        {"trailing data", with("", nullptr) + "x"},
        {"a byte-order mark", "\xEF\xBB\xBF" + with("", nullptr)},
        {"empty document", ""},
        {"an array", "[1,2]"},
        {"missing version", with("version", nullptr)},
        {"missing build", with("build", nullptr)},
        {"missing size", with("size", nullptr)},
        {"missing sha256", with("sha256", nullptr)},
        {"missing minimumSystem", with("minimumSystem", nullptr)},
        {"missing signature", with("signature", nullptr)},
        {"build 1.5", with("build", "1.5")},
        {"build 1.0", with("build", "1.0")},
        {"build 2^63", with("build", "9223372036854775808")},
        {"build below -2^63", with("build", "-9223372036854775809")},
        {"build as text", with("build", "\"42\"")},
        {"size 2^64", with("size", "18446744073709551616")},
        {"size null", with("size", "null")},
        {"version a number", with("version", "1.4")},
        {"sha256 null", with("sha256", "null")},
        {"minimumSystem an array", with("minimumSystem", "[\"6\"]")},
        {"signature an object", with("signature", "{}")},
        {"notes a number", with("notes", "3")},
        {"notes false", with("notes", "false")},
        {"invalid UTF-8", with("version", "\"\xff\"")},
    };
    for (const auto &row : rows) {
        const auto m = UpdateManifest::fromJson(row.json);
        EXPECT_FALSE(m) << row.why << ": " << row.json;
        // A failure must carry some text, but its wording is left open here.
        EXPECT_FALSE(m.error().empty()) << row.why;
    }
    // Extremes that do fit.
    EXPECT_TRUE(UpdateManifest::fromJson(with("build", "-9223372036854775808")));
}

TEST(UpdateManifest, EncodesInFieldOrderAndRoundTrips)
{
    // Without notes the key is left out altogether, not written as null.
    UpdateManifest m{"1.4.0", 42, 1234, "abc", "6.1", std::nullopt, "sig"};
    EXPECT_EQ(m.toJson(),
              R"({"version":"1.4.0","build":42,"size":1234,"sha256":"abc","minimumSystem":"6.1","signature":"sig"})");
    // The quotes and the line feed must be escaped, while the dash stays as plain UTF-8.
    m.notes = "Line \"one\"\nzwei – drei";
    EXPECT_EQ(m.toJson(),
              R"({"version":"1.4.0","build":42,"size":1234,"sha256":"abc","minimumSystem":"6.1",)"
              R"("notes":"Line \"one\"\nzwei – drei","signature":"sig"})");
    for (const std::string &json : {m.toJson(), m.toJson(2)}) {
        const auto back = UpdateManifest::fromJson(json);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, m);
    }
}
