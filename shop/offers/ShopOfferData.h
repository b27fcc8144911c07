#pragma once

#include <string>

#include "base/enums/eOfferUnlockType.h"
#include "base/enums/eShopCategory.h"
#include "base/enums/eShopOfferType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How an offer shows in the shop: its kind, tab, what opens it, its title and icon.
struct ShopOfferData {
    std::string Id;
    eShopOfferType Type = eShopOfferType::Consumable;
    eShopCategory ShopCategory = eShopCategory::SpecialOffers;
    eOfferUnlockType UnlockType = eOfferUnlockType::Default;
    std::string Name;  // empty: no title
    std::string Icon;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Type", Type);
        r.Read("ShopCategory", ShopCategory);
        r.Read("UnlockType", UnlockType);
        r.Read("Name", Name);
        r.Read("Icon", Icon);
    }
};

}  // namespace campfire
