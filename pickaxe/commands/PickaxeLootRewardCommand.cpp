/*
 * Rolls a piece, offers it in the loot popup and counts the run. The mode is left as it is here:
 * selling the piece, or equipping it as loot, is what returns the expedition to idle.
 */
#include "pickaxe/commands/PickaxeLootRewardCommand.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/popups/PickaxeLootPopupRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

PickaxeLootRewardCommand::PickaxeLootRewardCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeLootRewardCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    auto request = std::make_shared<PickaxeLootPopupRequest>();
    request->NewItem = PickaxeLootGenerator::Generate(_injector.Get<engine::Runtime>().GetRandom(), pickaxe);
    if (auto* windows = _injector.TryGet<WindowsService>()) windows->RequestWindow(request);
    // Counted after the roll, so the generator gets the model with the index and hero level from
    // before this reward.
    pickaxe.MoveLootIndex();
}

}  // namespace campfire
