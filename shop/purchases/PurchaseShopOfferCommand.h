#pragma once

#include "base/enums/eStorageItem.h"
#include "engine/di/Command.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AnalyticsModel;
class RewardedModel;
class ShopFreeOffer;
class ShopModel;
class ShopOfferRewardsSignal;
class StorageModel;
class TutorialModel;

// Takes a shop offer: charges its price or runs the free offer's flow, grants it and records the
// purchase. A Direct offer is granted and recorded before the dispatch returns.
class PurchaseShopOfferCommand : public engine::di::Command {
public:
    PurchaseShopOfferCommand(engine::di::Injector& injector, const PurchaseShopOfferData& data);
    void Execute() override;

    // Grants the offer's rewards (the purchase is not recorded yet).
    void SetReward();
    void ProcessFreeChestReward(ShopFreeOffer& offer);
    bool IsTutorialActive() const;
    void SendCurrencySpendAnalytics(eStorageItem currency, double amount);

private:
    void Record();

    ShopOffer* Offer;
    engine::Transform* OfferTransform;
    ShopModel& _shop;
    StorageModel& _storage;
    RewardedModel* _rewarded;
    ShopOfferRewardsSignal& _rewards;
    TutorialModel* _tutorial;
    AnalyticsModel* _analytics;
};

}  // namespace campfire
