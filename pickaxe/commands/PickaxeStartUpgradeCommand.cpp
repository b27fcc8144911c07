/*
 * Takes the upgrade's price in gems and starts it, unless one is already running or the wallet
 * falls short.
 */
#include "pickaxe/commands/PickaxeStartUpgradeCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeStartUpgradeCommand::PickaxeStartUpgradeCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeStartUpgradeCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    auto& storage = _injector.Get<StorageModel>();
    // Read once before the upgrade starts, so the amount checked, taken and reported to analytics
    // stays the same even if starting it changes the upgrade data.
    const double price = pickaxe.GetPickaxeUpgradeData().Price;
    if (pickaxe.LootData().IsUpgradeActive() || !storage.CanTake(eStorageItem::Hard, price)) return;
    storage.Take(eStorageItem::Hard, price);
    pickaxe.StartPickaxeUpgrade();
    pickaxe.SaveWithWallet();
    if (auto* analytics = _injector.TryGet<AnalyticsModel>()) analytics->TrackGemsSpend(price, "pickaxe_upgrade");
}

}  // namespace campfire
