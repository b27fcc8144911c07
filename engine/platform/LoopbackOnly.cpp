/*
 * Decides whether a probe may go to an address or URL while an environment switch is on. Both
 * checks rely on IsLoopbackAddress, which accepts numeric addresses and never resolves a name; a
 * URL is first split by libcurl's parser to get its host. With the switch off, both allow their
 * argument without looking at it.
 */
#include "engine/platform/LoopbackOnly.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace engine::platform {

bool LoopbackOnly::Active() {
    const char* value = std::getenv("CAMPFIRE_LOOPBACK_ONLY");
    // Exactly "1" turns it on; unset, empty, "0" or "true" leave it off.
    return value && std::string_view(value) == "1";
}

bool LoopbackOnly::IsLoopbackAddress(std::string_view host) {
    // libcurl returns an IPv6 host in its brackets, which inet_pton does not accept.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

namespace {

// libcurl's own parser: the scheme and the host it would connect to, user names and odd forms
// included. Empty parts for what does not parse.
struct UrlParts {
    std::string scheme, host;
};
UrlParts Parse(std::string_view url) {
    UrlParts parts;
    CURLU* parsed = curl_url();
    if (!parsed) return parts;
    if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
        for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
            char* text = nullptr;
            // The text is allocated by libcurl, so it is copied out before curl_free, which
            // accepts null.
            if (curl_url_get(parsed, part, &text, 0) == CURLUE_OK && text) *out = text;
            curl_free(text);
        }
    }
    curl_url_cleanup(parsed);
    return parts;
}

}  // namespace

// A URL that does not parse has an empty host, which is no numeric address, so the result is
// false.
bool LoopbackOnly::IsLoopbackUrl(std::string_view url) { return IsLoopbackAddress(Parse(url).host); }

bool LoopbackOnly::AllowAddress(std::string_view address) {
    if (!Active() || IsLoopbackAddress(address)) return true;
    log::Warning("NETWORK :: refused to ping " + std::string(address) + ": CAMPFIRE_LOOPBACK_ONLY=1 allows loopback addresses only");
    return false;
}

bool LoopbackOnly::AllowUrl(std::string_view url) {
    if (!Active()) return true;
    // Only the web schemes reach the network; the request refuses every other one itself.
    const UrlParts parts = Parse(url);
    if ((parts.scheme != "http" && parts.scheme != "https") || IsLoopbackAddress(parts.host)) return true;
    log::Warning("NETWORK :: refused to request " + std::string(url) + ": CAMPFIRE_LOOPBACK_ONLY=1 allows loopback addresses only");
    return false;
}

}  // namespace engine::platform
