/*
 * Converts an update manifest between JSON text and its struct. fromJson turns away a byte-order
 * mark and then runs decode inside a try block; decode parses, lets readText and readInt64 fetch
 * the required keys and treats notes separately. Missing keys and wrong types travel as text in a
 * shared error string until decode wraps them in a Result. toJson is the way back and validates
 * nothing.
 */
#include "update-core/UpdateManifest.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace cartolo {

namespace {

using Json = nlohmann::json;

// Returns false with error set when the key is absent or holds another type; out is then left
// alone.
bool readText(const Json &object, const char *key, std::string &out, std::string &error)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("missing \"") + key + "\"";
        return false;
    }
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = it->get_ref<const std::string &>();
    return true;
}

bool readInt64(const Json &object, const char *key, std::int64_t &out, std::string &error)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("missing \"") + key + "\"";
        return false;
    }
    // The parser keeps non-negative integers unsigned, so 2^63 arrives here as
    // an unsigned value and must be refused; 1.5 or 1.0 arrive as floats.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            out = static_cast<std::int64_t>(value);
            return true;
        }
    } else if (it->is_number_integer()) {
        // Unsigned values also count as integers for this test, so their branch has to come first:
        // 2^63 would otherwise be converted to a negative number. What arrives here is signed,
        // such as -5.
        out = it->get<std::int64_t>();
        return true;
    }
    error = std::string("\"") + key + "\" is not an integer within 64 signed bits";
    return false;
}

Result<UpdateManifest> decode(std::string_view json)
{
    const Json document = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded())
        return Result<UpdateManifest>::failure("invalid JSON");
    if (!document.is_object())
        return Result<UpdateManifest>::failure("not a JSON object");

    UpdateManifest m;
    std::string error;
    // The chain stops at the first failing key, so error names that one and the partly filled m is
    // dropped.
    if (!readText(document, "version", m.version, error) || !readInt64(document, "build", m.build, error)
        || !readInt64(document, "size", m.size, error) || !readText(document, "sha256", m.sha256, error)
        || !readText(document, "minimumSystem", m.minimumSystem, error)
        || !readText(document, "signature", m.signature, error))
        return Result<UpdateManifest>::failure(error);

    // Absent and null notes both leave m.notes without a value; an empty string is stored as a
    // present one.
    if (const auto it = document.find("notes"); it != document.end() && !it->is_null()) {
        if (!it->is_string())
            return Result<UpdateManifest>::failure("\"notes\" is neither a string nor null");
        m.notes = it->get_ref<const std::string &>();
    }
    return m;
}

} // namespace

Result<UpdateManifest> UpdateManifest::fromJson(std::string_view json)
{
    // JSON text carries no byte-order mark (RFC 8259); the parser would skip one.
    if (json.substr(0, 3) == "\xEF\xBB\xBF")
        return Result<UpdateManifest>::failure("not valid JSON: a byte-order mark");
    // The parser reports syntax errors as a discarded value; anything else it
    // might throw (out of memory) must not leave the library either.
    try {
        return decode(json);
    } catch (const std::exception &e) {
        return Result<UpdateManifest>::failure(std::string("cannot decode: ") + e.what());
    }
}

std::string UpdateManifest::toJson(int indent) const
{
    // ordered_json keeps insertion order; plain json would sort the keys by name.
    nlohmann::ordered_json object;
    object["version"] = version;
    object["build"] = build;
    object["size"] = size;
    object["sha256"] = sha256;
    object["minimumSystem"] = minimumSystem;
    if (notes)
        object["notes"] = *notes;
    object["signature"] = signature;
    // The replace handler keeps dump from throwing on ill-formed UTF-8.
    return object.dump(indent, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace cartolo
