/*
 * Shows a rewarded video during the cooldown between slime waves and shortens that cooldown once
 * the reward is granted. Execute does nothing during an attack, with no cooldown left, or with
 * neither a video nor a ticket to use.
 */
#include "units/slimes/SlimesWaveReduceCooldownCommand.h"

#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/di/Injector.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

SlimesWaveReduceCooldownCommand::SlimesWaveReduceCooldownCommand(engine::di::Injector& injector) : _injector(injector) {}

void SlimesWaveReduceCooldownCommand::Execute() {
    auto& slimes = _injector.Get<MapSlimesModel>();
    auto* rewarded = _injector.TryGet<IRewardedTimeSkips>();  // bound by the shop, above units; none: no skip
    if (!rewarded || slimes.IsAttackActive() || slimes.Timer() <= 0.f) return;
    if (!rewarded->IsRewardedReady() && !rewarded->CanUseAdTicket()) return;
    const float skip = rewarded->GetSkipTimeByRV(slimes.TimerTotal());
    // The callback captures the model and the amount, not this, so it does not depend on the
    // command still existing.
    MapSlimesModel* model = &slimes;
    rewarded->TryShowRewarded(kPlacement, true, [model, skip](bool granted) {
        if (granted) model->TrySkipCooldownTime(skip);
    });
}

}  // namespace campfire
