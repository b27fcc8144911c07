#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// Opens a web page in the device's browser. Only plain http and https addresses are opened:
// an address comes from content, and anything else (a file, a custom scheme, control
// characters) could make the browser do more than show a page. This base has no browser: it
// logs what it would open (headless runs, tests); the window backend overrides Launch.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the page was handed to the browser (or, without one, logged).
    bool Open(std::string_view url);
    static bool IsOpenable(std::string_view url);

    const std::string& LastOpened() const { return _last; }
    int OpenedCount() const { return _count; }

protected:
    virtual bool Launch(const std::string& url);

private:
    std::string _last;
    int _count = 0;
};

}  // namespace engine::platform
