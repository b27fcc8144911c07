#pragma once

#include <string>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The addresses of the terms and the privacy-policy pages, opened from the consent screen and
// the settings popup.
class LegalPagesConfig : public AAssetConfig {
public:
    std::string TermsUrl;
    std::string PrivacyUrl;

    void ReadFields(JsonFieldReader& r) {
        r.Read("TermsUrl", TermsUrl);
        r.Read("PrivacyUrl", PrivacyUrl);
    }
};

}  // namespace campfire
