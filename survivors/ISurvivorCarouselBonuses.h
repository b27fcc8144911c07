#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// The rewarded carousel's temporary boosts: a multiplier counts while its time is above 0.
class ISurvivorCarouselBonuses {
public:
    virtual ~ISurvivorCarouselBonuses() = default;
    virtual float GatherSpeedBonusTime() const = 0;
    virtual float GatherSpeedMultiplier() const = 0;
    virtual float MoveSpeedBonusTime() const = 0;
    virtual float MoveSpeedMultiplier() const = 0;
    // Called when a boost starts or ends, for as long as the subscription is held.
    virtual engine::Subscription SubscribeBonusRewardUpdate(std::function<void()> callback) = 0;
};

}  // namespace campfire
