#include "pickaxe/commands/PickaxeStartLootCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialModel.h"
#include "pickaxe/PickaxeModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeStartLootCommand::PickaxeStartLootCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeStartLootCommand::Execute() {
    auto& storage = _injector.Get<StorageModel>();
    if (storage.Count(eStorageItem::Pickaxe) <= 0.0) return;
    // The expedition's tutorial hands out the first loots, the fixed items that beat the first boss.
    // A game without that script loots at once: a wait for it would never end.
    if (auto* tutorial = _injector.TryGet<TutorialModel>(); tutorial && !tutorial->IsTutorialActive(eTutorials::T8_Gacha) &&
                                                             !tutorial->IsTutorialCompleted(eTutorials::T8_Gacha) &&
                                                             tutorial->HasScript(eTutorials::T8_Gacha)) {
        engine::log::Info("Pickaxe: no loot run before the expedition's tutorial has started");
        return;
    }
    auto& pickaxe = _injector.Get<PickaxeModel>();
    // The run's piece lives only in its popup until it is equipped or dropped: until then the
    // saved wallet keeps the pick, so a kill during the run gives the pick back, not nothing.
    storage.SettleHeld(eStorageItem::Pickaxe);  // an earlier run whose piece was never taken
    storage.Hold(eStorageItem::Pickaxe, 1.0);
    pickaxe.SwitchToLootMode();
    pickaxe.SaveWithWallet();
    if (auto* analytics = _injector.TryGet<AnalyticsModel>()) analytics->TrackPickaxeSpend(1.0);
}

}  // namespace campfire
