/*
 * Open filters an address through IsOpenable, records it and hands it to the virtual Launch; a
 * refused address changes neither the record nor the count.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/log/Log.h"

namespace engine::platform {

bool UrlOpener::IsOpenable(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web || url.size() > 2048) return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // 0x20 test.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        log::Warning("PLATFORM :: not a web page address, not opened: [" + std::string(url.substr(0, 200)) + "]");
        return false;
    }
    _last = std::string(url);
    ++_count;
    return Launch(_last);
}

bool UrlOpener::Launch(const std::string& url) {
    log::Info("PLATFORM :: no browser here; the page would open: " + url);
    return true;
}

}  // namespace engine::platform
