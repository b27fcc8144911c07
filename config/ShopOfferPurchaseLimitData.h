#pragma once

#include <cstdint>

#include "base/enums/eOfferPurchaseLimitType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How many times an offer can be bought.
struct ShopOfferPurchaseLimitData {
    eOfferPurchaseLimitType LimitType = eOfferPurchaseLimitType::Unlimited;
    std::int32_t LimitsAmount = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("LimitType", LimitType);
        r.Read("LimitsAmount", LimitsAmount);
    }
};

}  // namespace campfire
