/*
 * Runs a free offer's reload cycle directly on its save entry: the countdown starts at the full
 * reload time, ticks run it down, and reaching zero makes the offer available again.
 */
#include "shop/offers/ShopFreeOffer.h"

#include <algorithm>

namespace campfire {

ShopFreeOffer::ShopFreeOffer(ShopOfferJson json, ShopOfferData data, ShopFreeOffersSave& save)
    : ShopOffer(std::move(json), std::move(data)), _save(save) {}

void ShopFreeOffer::SetToReloadState() {
    _save.State = static_cast<std::int32_t>(eFreeOfferState::Reload);
    _save.TimeLeftToAvailable = kTimeToReloadFreeOffer;
    _save.RewardedLeft = 1;
    OnStateChanged.Raise(eFreeOfferState::Reload);
}

void ShopFreeOffer::WatchRV() {
    _save.RewardedLeft = std::max(_save.RewardedLeft - 1, 0);
    OnStateChanged.Raise(State());
}

void ShopFreeOffer::TimeTick(float deltaTime) {
    if (State() != eFreeOfferState::Reload) return;
    // The whole delta is taken at once, so a long absence is one tick: 28800 s left minus 30000 s
    // away ends as available with 0 left.
    _save.TimeLeftToAvailable -= deltaTime;
    if (_save.TimeLeftToAvailable > 0.f) return;
    _save.State = static_cast<std::int32_t>(eFreeOfferState::Available);
    _save.TimeLeftToAvailable = 0.f;
    OnStateChanged.Raise(eFreeOfferState::Available);
}

void ShopFreeOffer::SkipTimer() {
    if (State() == eFreeOfferState::Reload) _save.TimeLeftToAvailable = 0.f;
}

}  // namespace campfire
