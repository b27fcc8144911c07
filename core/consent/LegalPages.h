#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace campfire {

// Opens the terms or the privacy-policy page in the browser, from the addresses of
// LegalPagesConfig. Works in the loader scene too, before the configuration services exist.
class LegalPages {
public:
    enum class Page { Terms, Privacy };
    // False (logged) when there is no address or no browser took it.
    static bool Open(engine::Runtime& runtime, Page page);
    static std::string Address(engine::Runtime& runtime, Page page);
};

}  // namespace campfire
