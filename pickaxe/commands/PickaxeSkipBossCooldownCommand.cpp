/*
 * Takes time off the boss cooldown for a rewarded video or an ad ticket, provided a cooldown is
 * running. The model is changed only in the callback of a granted reward.
 */
#include "pickaxe/commands/PickaxeSkipBossCooldownCommand.h"

#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

PickaxeSkipBossCooldownCommand::PickaxeSkipBossCooldownCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeSkipBossCooldownCommand::Execute() {
    auto* pickaxe = &_injector.Get<PickaxeModel>();
    auto* skips = _injector.TryGet<IRewardedTimeSkips>();
    if (!skips || !pickaxe->BattleData().IsBossAtCooldown()) return;
    if (!skips->IsRewardedReady() && !skips->CanUseAdTicket()) return;
    // Worked out from the whole cooldown, not the part left, and fixed before the video starts, so
    // time passing during playback does not change it.
    const float skip = skips->GetSkipTimeByRV(pickaxe->BattleData().BossCooldownTotal());
    skips->TryShowRewarded(eRewardedPlacement::pickaxe_boss_reduce_time, true, [pickaxe, skip](bool granted) {
        if (granted) pickaxe->ReduceBossCooldownTime(skip);
    });
}

}  // namespace campfire
