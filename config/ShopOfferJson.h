#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/ShopOfferPurchaseData.h"
#include "config/ShopOfferPurchaseLimitData.h"
#include "config/ShopOfferRewardData.h"

namespace campfire {

// The "ShopOffers" document: what each offer costs, how often it can be taken and what it
// grants, in order; the first reward is the one the views show.
struct ShopOfferJson {
    static constexpr std::string_view kCustomName = "ShopOffers";

    std::string Id;
    ShopOfferPurchaseData Purchase;
    ShopOfferPurchaseLimitData Limit;
    std::vector<ShopOfferRewardData> Rewards;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Purchase", Purchase);
        r.Read("Limit", Limit);
        r.Read("Rewards", Rewards);
    }
};

}  // namespace campfire
