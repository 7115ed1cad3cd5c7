#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace cartolo::HttpTransfer {

// Bounds of one GET. Everything here is enforced while the body arrives, so
// a hostile server can neither make it endless nor make it hang.
struct Options {
    std::string userAgent;              // empty: libcurl's default
    long connectTimeoutSeconds = 20;
    long totalTimeoutSeconds = 0;       // 0: no bound on the whole transfer
    long lowSpeedBytesPerSecond = 1024; // slower than this ...
    long lowSpeedSeconds = 30;          // ... for this long aborts
    std::int64_t maxBytes = 0;          // the body may not be longer
    const std::atomic_bool *cancel = nullptr;
};

struct Outcome {
    bool transferred = false; // the whole response arrived
    bool tooLarge = false;    // the body passed maxBytes (announced or received)
    long status = 0;          // the HTTP status, 0 when none arrived
    std::string error;        // libcurl's description when not transferred
};

// A GET of an http or https URL: no cookies, no cache, redirects only to the
// URL's own scheme (https never downgrades), at most five of them, TLS
// certificates verified. The body goes to sink in pieces; sink returns false
// to abort.
Outcome get(const std::string &url, const Options &options, const std::function<bool(const char *, size_t)> &sink);

} // namespace cartolo::HttpTransfer
