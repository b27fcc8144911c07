/*
 * Runs one GET as a libcurl easy handle inside its own multi handle. The constructor configures
 * and starts it, Poll carries it forward and records the outcome, and a callback gathers the
 * header lines along the way. Once _done is set, by an answer or a failure, Poll does nothing
 * more, so status and error stay as they are.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "engine/platform/LoopbackOnly.h"

namespace engine::platform {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The unsigned char parameter matters: tolower is undefined for a negative char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

struct HttpRequest::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::vector<std::pair<std::string, std::string>> headers;  // of the last response only

    static size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }  // not kept
    // libcurl passes one complete header line per call. "Content-Type: text/html\r\n" is stored as
    // "content-type" and "text/html"; the split is at the first colon, so a value may contain
    // others.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& impl = *static_cast<Impl*>(self);
        std::string line(data, size * count);
        // A status line opens a new response, such as the one after a redirect, so the headers
        // gathered before it are dropped.
        if (line.rfind("HTTP/", 0) == 0) impl.headers.clear();
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            const auto first = value.find_first_not_of(" \t");
            const auto last = value.find_last_not_of(" \t\r\n");
            value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
            impl.headers.emplace_back(Lower(line.substr(0, colon)), std::move(value));
        }
        // Returning a different count would make libcurl abort the transfer.
        return size * count;
    }
};

HttpRequest::HttpRequest(std::string url, Options options) : _impl(std::make_unique<Impl>()) {
    if (!LoopbackOnly::AllowUrl(url)) {
        _error = "refused: \"" + url + "\" is outside loopback";
        _done = true;
        return;
    }
    GlobalInit();
    _impl->multi = curl_multi_init();
    _impl->easy = curl_easy_init();
    if (!_impl->multi || !_impl->easy) {
        _error = "libcurl could not start a request";
        _done = true;
        return;
    }
    CURL* e = _impl->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only the web schemes; a setting cannot turn the probe into a file or other reader.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    // Impl lives on the heap, so this pointer stays good until the destructor has freed the
    // handles.
    curl_easy_setopt(e, CURLOPT_HEADERDATA, _impl.get());
    // A proxy from the environment would carry a loopback request off this machine.
    if (LoopbackOnly::Active()) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_multi_add_handle(_impl->multi, e);
    // The first step is taken right away, so a request can already be done when the constructor
    // returns.
    Poll();
}

HttpRequest::~HttpRequest() {
    // The easy handle leaves the multi handle before either is freed, as libcurl requires. Both
    // are null after a refused URL.
    if (_impl->multi && _impl->easy) curl_multi_remove_handle(_impl->multi, _impl->easy);
    if (_impl->easy) curl_easy_cleanup(_impl->easy);
    if (_impl->multi) curl_multi_cleanup(_impl->multi);
}

void HttpRequest::Poll() {
    if (_done) return;
    int running = 0;
    if (curl_multi_perform(_impl->multi, &running) != CURLM_OK) {
        _error = "libcurl failed";
        _done = true;
        return;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(_impl->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        _done = true;
        // An HTTP error such as 404 is still CURLE_OK here: it sets the status and leaves the
        // error empty.
        if (msg->data.result == CURLE_OK) {
            curl_easy_getinfo(_impl->easy, CURLINFO_RESPONSE_CODE, &_status);
        } else {
            _status = 0;
            _error = curl_easy_strerror(msg->data.result);
        }
    }
}

void HttpRequest::Wait() {
    while (!_done) {
        int ready = 0;
        // Sleeps until a socket is active, 50 ms at most, so the loop does not spin.
        curl_multi_poll(_impl->multi, nullptr, 0, 50, &ready);
        Poll();
    }
}

std::string HttpRequest::Header(const std::string& name) const {
    const std::string key = Lower(name);
    // When a header came more than once, the first one wins.
    for (const auto& [k, v] : _impl->headers)
        if (k == key) return v;
    return {};
}

}  // namespace engine::platform
