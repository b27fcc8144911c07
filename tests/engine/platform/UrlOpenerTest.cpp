#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "tests/support/LogCapture.h"

namespace {

// Counts what reaches the browser.
class RecordingOpener : public engine::platform::UrlOpener {
public:
    std::vector<std::string> launched;

protected:
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return true;
    }
};

// Addresses come from content: only a plain web page reaches the browser; anything that could
// make it run, read a file or break out of an argument is refused with a log line.
TEST(UrlOpener, OnlyPlainWebAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.org/terms", true},
        {"http://example.org/privacy?lang=en#top", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"HTTPS://example.org", false},  // the scheme as content writes it: lower case only
        {"https://example.org/a b", false},
        {"https://example.org/\"--new-window", false},
        {"https://example.org/a\\b", false},
        {"https://example.org/\nsecond", false},
        {std::string("https://example.org/\0x", 21), false},
        {"https://example.org/\x7f", false},
        {"https://example.org/" + std::string(2048, 'a'), false},
        {"", false},
        {"example.org", false},
    };
    RecordingOpener opener;
    testsupport::LogCapture log;
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        EXPECT_EQ(engine::platform::UrlOpener::IsOpenable(c.url), c.opens);
        EXPECT_EQ(opener.Open(c.url), c.opens);
        if (!c.opens) ++refused;
    }
    EXPECT_EQ(opener.launched, (std::vector<std::string>{cases[0].url, cases[1].url}));
    EXPECT_EQ(opener.OpenedCount(), 2);
    EXPECT_EQ(opener.LastOpened(), cases[1].url);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "not a web page address, not opened"), refused);
}

}  // namespace
