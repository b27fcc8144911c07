#pragma once

#include <memory>
#include <string>

namespace engine::platform {

// One HTTP GET through libcurl, driven without blocking: Start sends it, Poll (once per frame)
// moves it on, IsDone says when it has an answer or failed. Redirects are never followed.
class HttpRequest {
public:
    struct Options {
        double timeoutSeconds = 5.0;
        long maxRedirects = 0;
    };

    HttpRequest(std::string url, Options options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Poll();
    bool IsDone() const { return _done; }
    // The response status; 0 when none came (time-out, transport error).
    long Status() const { return _status; }
    const std::string& Error() const { return _error; }
    // A response header by name (case-insensitive), "" when absent.
    std::string Header(const std::string& name) const;

    // Polls until done (tests and tools only; the game polls per frame).
    void Wait();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _done = false;
    long _status = 0;
    std::string _error;
};

}  // namespace engine::platform
