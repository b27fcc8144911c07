#pragma once

#include <vector>

#include "base/enums/eShopCategory.h"
#include "base/json/JsonFieldReader.h"
#include "shop/offers/ShopOfferData.h"

namespace campfire {

// One shop tab and the offers shown on it.
struct ShopCategoryData {
    eShopCategory Category = eShopCategory::SpecialOffers;
    std::vector<ShopOfferData> Offers;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Category", Category);
        r.Read("Offers", Offers);
    }
};

}  // namespace campfire
