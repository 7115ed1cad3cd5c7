#pragma once

#include "update-core/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cartolo {

// The release description the update server publishes as "latest.json".
// Text fields hold UTF-8. Field order is the JSON key order.
struct UpdateManifest {
    std::string version;       // marketing version, shown to the user
    std::int64_t build = 0;    // installed only when greater than the running build
    std::int64_t size = 0;     // exact size of the release archive in bytes
    std::string sha256;        // of the archive, 64 hexadecimal characters
    std::string minimumSystem; // dotted version text
    std::optional<std::string> notes;
    std::string signature;     // Base64 of the Ed25519 signature of the message

    bool operator==(const UpdateManifest &) const = default;

    // Fails as a whole, with no partial manifest: invalid JSON (a byte-order
    // mark included), not an object,
    // a required key missing, a text that is not a JSON string, a build or size
    // that is not a JSON integer within 64 signed bits, or notes that are
    // neither a string nor null. Unknown keys are ignored; nothing is checked
    // for content here.
    static Result<UpdateManifest> fromJson(std::string_view json);

    // Keys in field order; "notes" only when present. indent < 0 is compact.
    // Text that is not valid UTF-8 is written with U+FFFD in its place.
    std::string toJson(int indent = -1) const;
};

} // namespace cartolo
