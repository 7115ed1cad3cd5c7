/*
 * Runs one blocking GET through libcurl on a fresh handle and hands the body to the caller's sink
 * piece by piece. A Receiver on the stack links the two callbacks to the options: onData counts
 * bytes and can stop the transfer, and onProgress polls the cancel flag. Once the transfer ends,
 * its result and the receiver's flag are folded into the Outcome.
 */
#include "updater/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace cartolo::HttpTransfer {

namespace {

struct Receiver {
    const Options *options;
    const std::function<bool(const char *, size_t)> *sink;
    std::int64_t received = 0;
    bool tooLarge = false;
};

size_t onData(char *data, size_t size, size_t count, void *user)
{
    auto *r = static_cast<Receiver *>(user);
    const size_t n = size * count;
    // libcurl does not apply CURLOPT_MAXFILESIZE to chunked bodies: count here.
    if (r->received + std::int64_t(n) > r->options->maxBytes) {
        // Returning less than n makes libcurl abort. With maxBytes 100 and 90 received, a piece of
        // 20 is refused whole, so the sink never sees a byte beyond the limit.
        r->tooLarge = true;
        return 0;
    }
    r->received += std::int64_t(n);
    return (*r->sink)(data, n) ? n : 0;
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *r = static_cast<Receiver *>(user);
    // A non-zero return aborts the transfer, so a cancel takes effect even while no data arrives.
    return r->options->cancel && r->options->cancel->load() ? 1 : 0;
}

} // namespace

Outcome get(const std::string &url, const Options &options, const std::function<bool(const char *, size_t)> &sink)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Outcome outcome;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        outcome.error = "libcurl could not start";
        return outcome;
    }
    Receiver receiver{&options, &sink};
    char errorText[CURL_ERROR_SIZE] = {};
    const bool https = url.rfind("https:", 0) == 0;
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A URL that begins with https: may be redirected only to https; others may move to either
    // scheme.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    // Checks the announced length before the body arrives. A maxBytes of 0 means no limit to
    // libcurl, but onData still refuses the first byte.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &receiver);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    if (!options.userAgent.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.c_str());

    const CURLcode code = curl_easy_perform(c);
    // Read even after a failure, so that the caller can tell an oversized 200 from an oversized
    // error page.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.tooLarge = receiver.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    outcome.transferred = code == CURLE_OK;
    if (!outcome.transferred)
        outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return outcome;
}

} // namespace cartolo::HttpTransfer
