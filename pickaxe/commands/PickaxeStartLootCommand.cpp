#include "pickaxe/commands/PickaxeStartLootCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeStartLootCommand::PickaxeStartLootCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeStartLootCommand::Execute() {
    auto& storage = _injector.Get<StorageModel>();
    if (storage.Count(eStorageItem::Pickaxe) <= 0.0) return;
    auto& pickaxe = _injector.Get<PickaxeModel>();
    storage.Take(eStorageItem::Pickaxe, 1.0);
    pickaxe.SwitchToLootMode();
    pickaxe.SaveWithWallet();
    if (auto* analytics = _injector.TryGet<AnalyticsModel>()) analytics->TrackPickaxeSpend(1.0);
}

}  // namespace campfire
