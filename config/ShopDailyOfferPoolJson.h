#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The "ShopDailyOfferPools" document: per pool, the offer id of each day of the rotation.
struct ShopDailyOfferPoolJson {
    static constexpr std::string_view kCustomName = "ShopDailyOfferPools";

    std::string Id;
    std::vector<std::string> Offers;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Offers", Offers);
    }
};

}  // namespace campfire
