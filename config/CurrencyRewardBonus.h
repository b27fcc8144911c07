/*
 * Adds one amount to the carousel bonus base, whose own fields ReadFields must read explicitly.
 */
#pragma once

#include "config/CarouselBonusBase.h"

namespace campfire {

// An amount of gems.
struct CurrencyRewardBonus : CarouselBonusBase {
    double RewardAmount = 0.0;

    void ReadFields(JsonFieldReader& r) {
        CarouselBonusBase::ReadFields(r);
        r.Read("RewardAmount", RewardAmount);
    }
};

}  // namespace campfire
