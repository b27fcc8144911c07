/*
 * Charges speed-up tokens for the time a craft still needs and then ends the wait. The checks come
 * before the payment, so a refused call costs nothing.
 */
#include "crafting/resources/SkipResourceCraftTimeCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "world/storage/StorageModel.h"

namespace campfire {

SkipResourceCraftTimeCommand::SkipResourceCraftTimeCommand(engine::di::Injector& injector, const CraftingSlot& data)
    : _storage(injector.Get<StorageModel>()),
      _skips(injector.Get<IRewardedTimeSkips>()),
      _analytics(injector.Get<AnalyticsModel>()),
      _data(data) {}

void SkipResourceCraftTimeCommand::Execute() {
    // The craft may have finished between the click and this call; then no tokens are due.
    if (!_data.IsCraftInProgress()) return;
    // Priced before SkipCraftTime, while the time left is still the real one.
    const int tokens = _skips.GetRequiredTokensForSkipTime(_data.CraftTimeLeft());
    if (!_storage.CanTake(eStorageItem::SpeedUpToken, tokens)) return;
    _storage.Take(eStorageItem::SpeedUpToken, tokens);
    _analytics.TrackSpeedUpTokensSpend(tokens, _data.CraftingType() == eCraftingType::Refined
                                                   ? eSpendSpeedUpTokensPlacement::item_craft_refinery
                                                   : eSpendSpeedUpTokensPlacement::item_craft_workshop);
    _data.SkipCraftTime();
}

}  // namespace campfire
