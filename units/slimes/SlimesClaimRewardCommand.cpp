/*
 * Asks for a common pickaxe loot box, but only after the model accepts the claim; a refused claim
 * returns before the dispatch, so no box is requested.
 */
#include "units/slimes/SlimesClaimRewardCommand.h"

#include "core/signals/ShowGachaLootBoxSignal.h"
#include "units/slimes/MapSlimesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

SlimesClaimRewardCommand::SlimesClaimRewardCommand(engine::di::Injector& injector) : _injector(injector) {}

void SlimesClaimRewardCommand::Execute() {
    if (!_injector.Get<MapSlimesModel>().TryClaimRewradForSlimes()) return;
    _injector.Get<ShowGachaLootBoxSignal>().Dispatch(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
}

}  // namespace campfire
