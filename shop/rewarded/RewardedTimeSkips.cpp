/*
 * Forwards each call to the rewarded model and keeps no state of its own, so prices, readiness and
 * tickets always match what the model says.
 */
#include "shop/rewarded/RewardedTimeSkips.h"

#include "engine/di/Injector.h"
#include "shop/rewarded/RewardedModel.h"

namespace campfire {

RewardedTimeSkips::RewardedTimeSkips(engine::di::Injector& injector) : _rewarded(injector.Get<RewardedModel>()) {}

int RewardedTimeSkips::GetRequiredTokensForSkipTime(float timeLeft) const { return _rewarded.GetRequiredTokensForSkipTime(timeLeft); }
float RewardedTimeSkips::GetSkipTimeByRV(float totalTime) const { return _rewarded.GetSkipTimeByRV(totalTime); }
bool RewardedTimeSkips::IsRewardedReady() const { return _rewarded.IsRewardedReady(); }
bool RewardedTimeSkips::CanUseAdTicket() const { return _rewarded.CanUseAdTicket(); }

// Narrows the model's record to one bool, so a ticket and a watched video look alike to the
// caller; done may be empty.
void RewardedTimeSkips::TryShowRewarded(eRewardedPlacement placement, bool canUseAdTicket, std::function<void(bool)> done) {
    _rewarded.TryShowRewarded(placement, canUseAdTicket, [done = std::move(done)](RVDisplayInfo info) {
        if (done) done(info.IsRewardGranted);
    });
}

// Points at the model's own event, so it is never null and is valid only while the model lives.
engine::Event<>* RewardedTimeSkips::RewardedStatusChanged() { return &_rewarded.OnRewardedStatusChanged; }

}  // namespace campfire
