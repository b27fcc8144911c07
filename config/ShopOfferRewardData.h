#pragma once

#include "base/enums/eLootBoxType.h"
#include "base/enums/eOfferRewardType.h"
#include "base/enums/eStorageItem.h"
#include "base/json/JsonFieldReader.h"
#include "config/ShopOfferPickaxeRewardData.h"

namespace campfire {

// One reward of a shop offer; Bonus is the extra on the first purchase of the offer's type.
struct ShopOfferRewardData {
    eOfferRewardType RewardType = eOfferRewardType::Currency;
    eStorageItem CurrencyType = eStorageItem::Undefined;
    float Amount = 0.f;
    float Bonus = 0.f;
    eLootBoxType LootBoxType = eLootBoxType::Pickaxe;
    ShopOfferPickaxeRewardData Pickaxe;

    void ReadFields(JsonFieldReader& r) {
        r.Read("RewardType", RewardType);
        r.Read("CurrencyType", CurrencyType);
        r.Read("Amount", Amount);
        r.Read("Bonus", Bonus);
        r.Read("LootBoxType", LootBoxType);
        r.Read("Pickaxe", Pickaxe);
    }
};

}  // namespace campfire
