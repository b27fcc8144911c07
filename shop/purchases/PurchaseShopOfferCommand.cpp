/*
 * Carries out one shop purchase according to the offer's purchase type. A currency price is taken
 * from storage first, a direct offer is granted at once, and a free offer is granted when
 * available or after a rewarded video. Each grant sends the rewards through ShopOfferRewardsSignal
 * and then records the purchase in ShopModel. A refused purchase does neither.
 */
#include "shop/purchases/PurchaseShopOfferCommand.h"

#include "base/enums/EnumInfo.h"
#include "core/analytics/AnalyticsModel.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/ShopOfferRewardsSignal.h"
#include "shop/rewarded/RewardedModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// Services fetched with Get are used without a check; those fetched with TryGet may be null, and
// each use tests for that.
PurchaseShopOfferCommand::PurchaseShopOfferCommand(engine::di::Injector& injector, const PurchaseShopOfferData& data)
    : Offer(data.Offer),
      OfferTransform(data.OfferTransform),
      _shop(injector.Get<ShopModel>()),
      _storage(injector.Get<StorageModel>()),
      _rewarded(injector.TryGet<RewardedModel>()),
      _rewards(injector.Get<ShopOfferRewardsSignal>()),
      _tutorial(injector.TryGet<TutorialModel>()),
      _analytics(injector.TryGet<AnalyticsModel>()) {}

void PurchaseShopOfferCommand::Execute() {
    if (!Offer) {
        engine::log::Warning("Shop: a purchase without an offer is ignored");
        return;
    }
    const auto& price = Offer->PurchaseData();
    switch (price.Type) {
        case eOfferPurchaseType::GameCurrency:
            // The shop tutorial hands its first pack over for free.
            if (!IsTutorialActive()) {
                // Too small a balance ends the purchase silently: nothing is taken, granted or
                // recorded. With the tutorial active, the check, the payment and the spend
                // analytics are all skipped, but the grant and the record still happen.
                if (!_storage.CanTake(price.CurrencyType, price.Amount)) return;
                _storage.Take(price.CurrencyType, price.Amount);
                SendCurrencySpendAnalytics(price.CurrencyType, price.Amount);
            }
            SetReward();
            Record();
            return;
        case eOfferPurchaseType::Direct:
            SetReward();
            Record();
            return;
        case eOfferPurchaseType::Free:
            // A Free purchase type on an offer of another class fails the cast and ends in the
            // refusal below, as Advertising does.
            if (auto* free = dynamic_cast<ShopFreeOffer*>(Offer)) {
                ProcessFreeChestReward(*free);
                return;
            }
            break;
        case eOfferPurchaseType::Advertising: break;
    }
    // Nothing would be granted: recording it would count a purchase that never happened.
    engine::log::Warning("Shop: offer " + Offer->Id() + " with purchase type " +
                         std::string(EnumInfo<eOfferPurchaseType>::NameOf(price.Type)) + " cannot be taken, refused");
}

// Hands over the whole reward list, with the transform passed in by the caller.
void PurchaseShopOfferCommand::SetReward() {
    ShopOfferRewardInfo info;
    info.Offer = Offer;
    info.Rewards = Offer->GetRewards();
    info.OfferTransform = OfferTransform;
    _rewards.Dispatch(info);
}

void PurchaseShopOfferCommand::Record() {
    _shop.TrySetOfferPurchasedLimited(*Offer);
    _shop.SetOfferToPurchased(*Offer);
}

// An available offer is granted at once and starts reloading. While it reloads, a rewarded video
// can grant it instead, as long as views are left; with 0 left the tap is only logged.
void PurchaseShopOfferCommand::ProcessFreeChestReward(ShopFreeOffer& offer) {
    if (offer.State() == eFreeOfferState::Available) {
        // The state changes before the rewards go out, so a handler that looks at the offer no
        // longer finds it available.
        offer.SetToReloadState();
        SetReward();
        Record();
        return;
    }
    if (offer.RewardedLeft() <= 0) {
        engine::log::Info("Shop: free offer " + offer.Id() + " reloads, no video left");
        return;
    }
    if (!_rewarded) {
        engine::log::Warning("Shop: no rewarded videos, free offer " + offer.Id() + " not granted");
        return;
    }
    // The command is gone when the video ends: the callback keeps what it needs.
    ShopFreeOffer* target = &offer;
    // Takes the address of the model itself, not of this command's member, so it stays usable
    // after the command is destroyed.
    ShopModel* shop = &_shop;
    ShopOfferRewardsSignal* rewards = &_rewards;
    engine::Transform* from = OfferTransform;
    // Only copied pointers are captured, never this. The offer, shop and signal must live until
    // the video ends. A view that earns no reward changes nothing.
    _rewarded->TryShowRewarded(eRewardedPlacement::shop_free_chest, true, [target, shop, rewards, from](RVDisplayInfo result) {
        if (!result.IsRewardGranted) return;
        // A second video for the same view (a double tap) finds none left.
        if (target->RewardedLeft() <= 0) return;
        // The view is used up before the grant; the remaining steps repeat SetReward and Record,
        // which cannot be called without the command.
        target->WatchRV();
        ShopOfferRewardInfo info;
        info.Offer = target;
        info.Rewards = target->GetRewards();
        info.OfferTransform = from;
        rewards->Dispatch(info);
        shop->TrySetOfferPurchasedLimited(*target);
        shop->SetOfferToPurchased(*target);
    });
}

// Without a tutorial model the answer is false, so the normal price applies.
bool PurchaseShopOfferCommand::IsTutorialActive() const {
    return _tutorial && _tutorial->IsTutorialActive(eTutorials::T11_ShopIntroduction);
}

void PurchaseShopOfferCommand::SendCurrencySpendAnalytics(eStorageItem currency, double amount) {
    // Only Hard spending is reported; other currencies are taken without an event.
    if (currency == eStorageItem::Hard && _analytics) _analytics->TrackGemsSpend(amount, Offer->GetAnalyticsPurchaseSource());
}

}  // namespace campfire
