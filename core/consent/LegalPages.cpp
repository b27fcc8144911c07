#include "core/consent/LegalPages.h"

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/consent/LegalPagesConfig.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"

namespace campfire {

std::string LegalPages::Address(engine::Runtime& runtime, Page page) {
    const LegalPagesConfig* config = nullptr;
    std::unique_ptr<ConfigsProviderService> local;
    // The consent window opens before the game's services exist: then a provider of its own reads the address.
    if (auto* configs = runtime.Injection().TryGet<ConfigsProviderService>()) {
        config = configs->Get<LegalPagesConfig>();
    } else {
        local = std::make_unique<ConfigsProviderService>(runtime.Injection());
        config = local->Get<LegalPagesConfig>();
    }
    if (!config) return {};
    return page == Page::Terms ? config->TermsUrl : config->PrivacyUrl;
}

bool LegalPages::Open(engine::Runtime& runtime, Page page) {
    const std::string url = Address(runtime, page);
    const char* what = page == Page::Terms ? "terms" : "privacy-policy";
    if (url.empty()) {
        engine::log::Warning(std::string("CONSENT :: no address for the ") + what + " page (Configs/LegalPagesConfig)");
        return false;
    }
    // Only a platform with a browser binds one; elsewhere the address is logged.
    auto* opener = runtime.Injection().TryGet<engine::platform::UrlOpener>();
    if (!opener) {
        engine::log::Warning(std::string("CONSENT :: nothing opens web pages here; the ") + what + " page is " + url);
        return false;
    }
    return opener->Open(url);
}

}  // namespace campfire
