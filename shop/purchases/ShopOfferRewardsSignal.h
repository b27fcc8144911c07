#pragma once

#include "engine/di/Signal.h"
#include "shop/purchases/ShopOfferRewardInfo.h"

namespace campfire {

// Grants the rewards of a purchase.
class ShopOfferRewardsSignal : public engine::di::Signal<ShopOfferRewardInfo> {};

}  // namespace campfire
