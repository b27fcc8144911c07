/*
 * Finishes a running upgrade at once for tokens: prices the time left, takes the tokens, shortens
 * the timer and reports the spending. Every check comes before the first change, so an early
 * return leaves both wallet and upgrade untouched.
 */
#include "pickaxe/commands/PickaxeSkipUpgradeCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeSkipUpgradeCommand::PickaxeSkipUpgradeCommand(engine::di::Injector& injector, const IPickaxeLootData* const& loot)
    : _injector(injector), _loot(loot) {}

void PickaxeSkipUpgradeCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    // A signal sent with a null pointer falls back to the model's own loot data.
    const IPickaxeLootData& loot = _loot ? *_loot : pickaxe.LootData();
    auto* skips = _injector.TryGet<IRewardedTimeSkips>();
    if (!skips || !loot.IsUpgradeActive()) return;
    // Priced on the time left, so the cost follows the countdown and not the full length.
    const int tokens = skips->GetRequiredTokensForSkipTime(loot.UpgradeTimeLeft());
    auto& storage = _injector.Get<StorageModel>();
    if (!storage.CanTake(eStorageItem::SpeedUpToken, tokens)) return;
    storage.Take(eStorageItem::SpeedUpToken, tokens);
    pickaxe.SkipPickaxeUpgrade();
    // Puts the upgrade in the same commit as the tokens taken above, so neither is saved without
    // the other.
    pickaxe.SaveWithWallet();
    if (auto* analytics = _injector.TryGet<AnalyticsModel>())
        analytics->TrackSpeedUpTokensSpend(tokens, eSpendSpeedUpTokensPlacement::pickaxe_upgrade);
}

}  // namespace campfire
