/*
 * Buys a production slot with coins, unlocks it and reports the purchase to the analytics call of
 * its facility.
 */
#include "crafting/resources/CraftSlotPurchaseCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

CraftSlotPurchaseCommand::CraftSlotPurchaseCommand(engine::di::Injector& injector, const CraftSlotPurchaseData& data)
    : _crafting(injector.Get<ResourcesCraftingModel>()),
      _storage(injector.Get<StorageModel>()),
      _analytics(injector.Get<AnalyticsModel>()),
      _data(data) {}

void CraftSlotPurchaseCommand::Execute() {
    const auto* slot = _crafting.GetSlot(_data.SlotFor, _data.SlotID);
    // Slots unlocked by configuration count as unlocked too and cannot be bought.
    if (!slot || slot->IsUnlocked()) return;
    // Read once, so the sum checked is the sum taken: 250 at a multiplier of 0.9 costs 225.
    const double price = slot->UnlockPrice();
    if (!_storage.CanTake(eStorageItem::Soft, price)) return;
    _storage.Take(eStorageItem::Soft, price);
    _crafting.UnlockSlot(_data.SlotFor, _data.SlotID);
    // Both calls get the id plus one, then the id itself: 3 and 2 for slot 2.
    if (_data.SlotFor == eCraftingType::Refined)
        _analytics.TrackRefinerySlotPurchased(_data.SlotID + 1, _data.SlotID);
    else
        _analytics.TrackWorkshopSlotPurchased(_data.SlotID + 1, _data.SlotID);
}

}  // namespace campfire
