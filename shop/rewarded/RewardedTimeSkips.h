/*
 * Lets features use rewarded videos and token prices through an interface, without depending on
 * the model's header or its display record.
 */
#pragma once

#include "core/rewarded/IRewardedTimeSkips.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class RewardedModel;

// The rewarded model as the timed features below the shop reach it.
class RewardedTimeSkips : public IRewardedTimeSkips {
public:
    explicit RewardedTimeSkips(engine::di::Injector& injector);

    int GetRequiredTokensForSkipTime(float timeLeft) const override;
    float GetSkipTimeByRV(float totalTime) const override;
    bool IsRewardedReady() const override;
    bool CanUseAdTicket() const override;
    void TryShowRewarded(eRewardedPlacement placement, bool canUseAdTicket, std::function<void(bool granted)> done) override;
    engine::Event<>* RewardedStatusChanged() override;

private:
    // Taken from the injector in the constructor and not owned; the model must outlive this
    // object.
    RewardedModel& _rewarded;
};

}  // namespace campfire
