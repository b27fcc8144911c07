#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"
#include "shop/offers/ShopCategoryData.h"
#include "shop/offers/ShopRewardIconData.h"

namespace campfire {

// The shop's look: its tabs with the offers on each, and the reward icons.
class ShopConfig : public AAssetConfig {
public:
    std::vector<ShopCategoryData> ShopCategories;
    std::vector<ShopRewardIconData> ShopRewardIcons;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ShopCategories", ShopCategories);
        r.Read("ShopRewardIcons", ShopRewardIcons);
    }
    // Categories in order, offers in order; null when none has the id.
    const ShopOfferData* GetOffer(const std::string& offerId) const {
        for (const auto& c : ShopCategories)
            for (const auto& o : c.Offers)
                if (o.Id == offerId) return &o;
        return nullptr;
    }
    const std::string* GetRewardSpriteByValue(eStorageItem currency, float value) const {
        for (const auto& icons : ShopRewardIcons)
            if (icons.CurrencyType == currency) return icons.GetIconByRewardValue(value);
        return nullptr;
    }
};

}  // namespace campfire
