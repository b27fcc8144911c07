/*
 * Turns a requested ad into a show by the rewarded model, with tickets allowed, and runs one of
 * the request's two handlers by whether the reward was granted.
 */
#include "shop/rewarded/ShowAdWithResultCommand.h"

#include "engine/di/Injector.h"
#include "shop/rewarded/RewardedModel.h"

namespace campfire {

ShowAdWithResultCommand::ShowAdWithResultCommand(engine::di::Injector& injector, const RequestAd& data)
    : _rewarded(injector.Get<RewardedModel>()), _data(data) {}

void ShowAdWithResultCommand::Execute() {
    if (!_rewarded.IsRewardedReady() && !_rewarded.CanUseAdTicket()) return;
    // The handlers are copied into the callback, so it does not depend on the command still
    // existing.
    _rewarded.TryShowRewarded(_data.Placement, true, [success = _data.OnSuccess, fail = _data.OnFail](RVDisplayInfo info) {
        if (info.IsRewardGranted) {
            if (success) success();
        } else if (fail) {
            fail();
        }
    });
}

}  // namespace campfire
