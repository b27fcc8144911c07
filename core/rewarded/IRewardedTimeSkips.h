#pragma once

#include <functional>

#include "core/rewarded/eRewardedPlacement.h"
#include "engine/core/Event.h"

namespace campfire {

// What timed features (crafting, the slime waves) ask of rewarded videos and speed-up tokens.
// The rewarded subsystem sits above them and may bind its own answer under this interface.
class IRewardedTimeSkips {
public:
    virtual ~IRewardedTimeSkips() = default;

    // Speed-up tokens that finish a timer with that many seconds left; at least 1.
    virtual int GetRequiredTokensForSkipTime(float timeLeft) const = 0;
    // Seconds one video takes off a timer of that full length.
    virtual float GetSkipTimeByRV(float totalTime) const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool CanUseAdTicket() const = 0;
    // Spends an ad ticket when allowed and held, else shows a video; calls back with whether
    // the reward is due.
    virtual void TryShowRewarded(eRewardedPlacement placement, bool canUseAdTicket, std::function<void(bool granted)> done) = 0;
    // Raised when a video becomes ready or stops being ready; null when nothing tells.
    virtual engine::Event<>* RewardedStatusChanged() { return nullptr; }
};

}  // namespace campfire
