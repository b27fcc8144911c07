#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// What the gathering loop needs of the survivors' speed-up rules, answered from above the units:
// the factor a tapped loop is shortened by, and whether a rewarded gather-speed bonus runs (its
// time already sits in the processing stat then).
class IGatheringSpeedUp {
public:
    virtual ~IGatheringSpeedUp() = default;
    virtual float SpeedUpCoefficient() const = 0;
    virtual float GatherSpeedBonusTime() const = 0;
    // Called when a rewarded boost starts or ends, for as long as the subscription is held.
    virtual engine::Subscription SubscribeBonusRewardUpdated(std::function<void()> callback) = 0;
};

}  // namespace campfire
