#pragma once

#include "base/enums/eFreeOfferState.h"
#include "shop/offers/ShopModelSave.h"
#include "shop/offers/ShopOffer.h"

namespace campfire {

// A free offer: taken, it reloads for eight hours. Its state lives in the shop's save entry.
class ShopFreeOffer : public ShopOffer {
public:
    static constexpr float kTimeToReloadFreeOffer = 28800.f;

    // The entry must outlive the offer and stay where it is.
    ShopFreeOffer(ShopOfferJson json, ShopOfferData data, ShopFreeOffersSave& save);

    eFreeOfferState State() const { return static_cast<eFreeOfferState>(_save.State); }
    float TimeLeft() const { return _save.TimeLeftToAvailable; }
    int RewardedLeft() const { return _save.RewardedLeft; }
    float TimerProgress() const { return (kTimeToReloadFreeOffer - TimeLeft()) / kTimeToReloadFreeOffer; }

    void SetToReloadState();
    void WatchRV();
    void TimeTick(float deltaTime);
    // The timer ends; the offer turns available on the next tick.
    void SkipTimer();

    engine::Event<eFreeOfferState> OnStateChanged;

private:
    ShopFreeOffersSave& _save;
};

}  // namespace campfire
