#pragma once

#include "base/enums/eOfferPurchaseType.h"
#include "base/enums/eStorageItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How an offer is taken; Amount is the price of a GameCurrency offer and also scales a
// reward paid by the coin formula.
struct ShopOfferPurchaseData {
    eOfferPurchaseType Type = eOfferPurchaseType::Free;
    eStorageItem CurrencyType = eStorageItem::Undefined;
    double Amount = 0.0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("CurrencyType", CurrencyType);
        r.Read("Amount", Amount);
    }
};

}  // namespace campfire
