#pragma once

#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/BonusCooldown.h"
#include "config/CarouselBonusInfo.h"

namespace campfire {

// The "RewardedCarousel" document (its first record): the rests between offers and the bonuses.
struct RewardedCarouselJson {
    static constexpr std::string_view kCustomName = "RewardedCarousel";

    std::vector<BonusCooldown> Cooldown;
    CarouselBonusInfo Bonus;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Cooldown", Cooldown);
        r.Read("Bonus", Bonus);
    }
};

}  // namespace campfire
