/*
 * Chooses a loot box from the best rarity in the hero's inventory, draws the coins through
 * PickaxeSoftPrice and passes both to the victory popup in a request that the command also keeps.
 * Execute only fills in the request and adds nothing to the storage itself.
 */
#include "pickaxe/commands/PickaxeBossVictoryCommand.h"

#include <algorithm>

#include "base/enums/ePickaxeRarity.h"
#include "core/audio/AudioService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeSoftPrice.h"
#include "survivors/SurvivorsModel.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

PickaxeBossVictoryCommand::PickaxeBossVictoryCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeBossVictoryCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    // Starting at Common lets an empty inventory still earn a CommonBox. Pieces of Common, Rare
    // and Common leave best at Rare, so a RareBox; any other rarity above Common gives an EpicBox.
    int best = static_cast<int>(ePickaxeRarity::Common);
    for (const auto& item : pickaxe.SaveData->PickaxeBattle->PlayerInventory) best = std::max(best, static_cast<int>(item.ItemRarity));
    _request = std::make_shared<PickaxeBossVictoryPopupRequest>();
    _request->LootboxSubtype = best <= static_cast<int>(ePickaxeRarity::Common) ? eLootBoxSubtype::CommonBox
                               : best == static_cast<int>(ePickaxeRarity::Rare) ? eLootBoxSubtype::RareBox
                                                                                 : eLootBoxSubtype::EpicBox;
    // Without an average price or multipliers the draw is 0, and the popup is still requested.
    _request->SoftReward = PickaxeSoftPrice::Draw(_injector.Get<engine::Runtime>().GetRandom(), pickaxe.CommonData().BossSoftReward.PriceGen,
                                                  _injector.Get<SurvivorsModel>().GetAvargeUpgradePrice());
    if (auto* windows = _injector.TryGet<WindowsService>()) windows->RequestWindow(_request);
    if (auto* audio = _injector.TryGet<AudioService>()) {
        audio->PlaySound(eSoundType::PickaxeFightWin);
        audio->PlayMusic(eMusicType::PickaxeLevel);
    }
}

}  // namespace campfire
