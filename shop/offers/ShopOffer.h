#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/ShopOfferJson.h"
#include "engine/core/Event.h"
#include "shop/offers/ShopOfferData.h"

namespace campfire {

// One offer of the shop: its document record joined with how it shows.
class ShopOffer {
public:
    ShopOffer(ShopOfferJson json, ShopOfferData data);
    virtual ~ShopOffer() = default;
    ShopOffer(const ShopOffer&) = delete;
    ShopOffer& operator=(const ShopOffer&) = delete;

    const std::string& Id() const { return _data.Id; }
    eShopOfferType Type() const { return _data.Type; }
    eShopCategory ShopCategory() const { return _data.ShopCategory; }
    eOfferUnlockType UnlockType() const { return _data.UnlockType; }
    const std::string& Name() const { return _data.Name; }
    const std::string& Icon() const { return _data.Icon; }
    bool ShowTitle() const { return !_data.Name.empty(); }
    bool IsLimitReached() const { return _isLimitReached; }
    bool IsUnlocked() const { return _isUnlocked; }
    const ShopOfferPurchaseData& PurchaseData() const { return _json.Purchase; }
    const ShopOfferPurchaseLimitData& PurchaseLimitData() const { return _json.Limit; }

    const std::vector<ShopOfferRewardData>& GetRewards() const { return _json.Rewards; }
    // An offer without rewards answers an empty reward rather than reading past the list.
    const ShopOfferRewardData& GetFirstReward() const;
    void Purchase() { OnOfferPurchased.Raise(); }
    void Remove() { OnOfferRemoved.Raise(); }
    void SetLimitReached() { _isLimitReached = true; }
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }
    bool HasFirstPurchaseBonus() const;
    // The currency and amount of the first reward with a bonus; (Undefined, 0) without one.
    std::pair<eStorageItem, float> GetFirstPurchaseBonus() const;
    // "shop_" and the id in lower case.
    std::string GetAnalyticsPurchaseSource() const;

    engine::Event<> OnOfferPurchased;
    engine::Event<> OnOfferRemoved;

private:
    ShopOfferJson _json;
    ShopOfferData _data;
    bool _isLimitReached = false;
    bool _isUnlocked = false;
};

}  // namespace campfire
