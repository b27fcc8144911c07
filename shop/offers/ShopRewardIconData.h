#pragma once

#include <string>
#include <vector>

#include "base/enums/eStorageItem.h"
#include "base/json/JsonFieldReader.h"
#include "shop/offers/ShopRewardIconValueData.h"

namespace campfire {

// A currency's reward icons, bigger piles for bigger amounts.
struct ShopRewardIconData {
    eStorageItem CurrencyType = eStorageItem::Undefined;
    std::vector<ShopRewardIconValueData> IconValues;

    void ReadFields(JsonFieldReader& r) {
        r.Read("CurrencyType", CurrencyType);
        r.Read("IconValues", IconValues);
    }
    // The first range holding the value, else the first icon; null without any.
    const std::string* GetIconByRewardValue(float value) const {
        for (const auto& v : IconValues)
            if (v.MinValue <= value && value <= v.MaxValue) return &v.Icon;
        return IconValues.empty() ? nullptr : &IconValues.front().Icon;
    }
};

}  // namespace campfire
