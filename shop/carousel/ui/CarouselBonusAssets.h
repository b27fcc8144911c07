#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "config/eCarouselBonusType.h"

namespace campfire {

// How one carousel bonus kind is shown: the popup's header and text, the HUD icon and the banner.
struct CarouselBonusAssets {
    eCarouselBonusType Type = eCarouselBonusType::Undefined;
    std::string Name;
    std::string Description;
    std::string IconHUD;
    std::string Banner;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Name", Name);
        r.Read("Description", Description);
        r.Read("IconHUD", IconHUD);
        r.Read("Banner", Banner);
    }
};

}  // namespace campfire
