/*
 * Offers a rewarded video or an ad ticket in exchange for time off the running upgrade. Execute
 * only checks the conditions and starts the request; the timer is cut in the callback, and only
 * when the reward is granted.
 */
#include "pickaxe/commands/PickaxeReduceUpgradeTimeCommand.h"

#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {

PickaxeReduceUpgradeTimeCommand::PickaxeReduceUpgradeTimeCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeReduceUpgradeTimeCommand::Execute() {
    auto* pickaxe = &_injector.Get<PickaxeModel>();
    auto* skips = _injector.TryGet<IRewardedTimeSkips>();
    if (!skips || !pickaxe->LootData().IsUpgradeActive()) return;
    if (!skips->IsRewardedReady() && !skips->CanUseAdTicket()) return;
    // Taken from the full time before the video, whatever the timer does while it plays.
    const float skip = skips->GetSkipTimeByRV(pickaxe->LootData().UpgradeTimeTotal());
    // ReduceUpgradeTime stops at 0.01 s, so a skip longer than the time left leaves the finish to
    // the model's own tick.
    skips->TryShowRewarded(eRewardedPlacement::pickaxe_upgrade_reduce_time, true, [pickaxe, skip](bool granted) {
        if (granted) pickaxe->ReduceUpgradeTime(skip);
    });
}

}  // namespace campfire
