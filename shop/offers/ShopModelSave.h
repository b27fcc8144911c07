#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// A free offer's state and its reload timer.
class ShopFreeOffersSave {
public:
    std::string OfferId;
    std::int32_t State = 0;  // eFreeOfferState; 0 is available
    float TimeLeftToAvailable = 0.0f;
    std::int32_t RewardedLeft = 0;

    template <class V>
    void Visit(V& v) {
        v("OfferId", OfferId);
        v("State", State);
        v("TimeLeftToAvailable", TimeLeftToAvailable);
        v("RewardedLeft", RewardedLeft);
    }
};

// How often a limited offer was bought.
class PurchasedLimitedOfferSave {
public:
    std::string OfferId;
    std::int32_t PurchasedCount = 0;

    template <class V>
    void Visit(V& v) {
        v("OfferId", OfferId);
        v("PurchasedCount", PurchasedCount);
    }
};

// Today's daily offers.
class DailyOffersSave {
public:
    std::vector<std::string> ActiveOffers;
    float TimeLeftToNextOffers = 0.0f;  // written as 0, never read
    std::int32_t Index = 0;             // the rotation's day

    template <class V>
    void Visit(V& v) {
        v("ActiveOffers", ActiveOffers);
        v("TimeLeftToNextOffers", TimeLeftToNextOffers);
        v("Index", Index);
    }
};

class ShopModelSave : public ASaveData {
public:

    std::vector<ShopFreeOffersSave> FreeOffers;
    std::vector<PurchasedLimitedOfferSave> PurchasedLimitedOffers;
    DailyOffersSave DailyOffers;
    std::vector<std::int32_t> PurchasedOffers;  // eShopOfferType values bought at least once

    template <class V>
    void Visit(V& v) {
        v("free", FreeOffers);
        v("limited", PurchasedLimitedOffers);
        v("daily", DailyOffers);
        v("purchased", PurchasedOffers);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
