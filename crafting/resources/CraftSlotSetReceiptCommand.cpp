/*
 * Replaces a slot's recipe in three steps: check that the change is allowed, refund the craft
 * under way, then set the new recipe.
 */
#include "crafting/resources/CraftSlotSetReceiptCommand.h"

#include "crafting/resources/ResourcesCraftingModel.h"

namespace campfire {

CraftSlotSetReceiptCommand::CraftSlotSetReceiptCommand(engine::di::Injector& injector, const CraftSlotSetData& data)
    : _crafting(injector.Get<ResourcesCraftingModel>()),
      _data(data) {}

void CraftSlotSetReceiptCommand::Execute() {
    if (!_crafting.GetSlot(_data.SlotFor, _data.SlotID)) return;
    // Refunding first and then being refused would hand the inputs out while the craft goes on.
    if (!CanSet()) return;
    _crafting.TryRefundResource(_data.SlotFor, _data.SlotID);
    _crafting.SetReceiptToSlot(_data.SlotFor, _data.SlotID, _data.ReceiptID);
}

bool CraftSlotSetReceiptCommand::CanSet() const {
    if (!_crafting.IsSlotUnlocked(_data.SlotFor, _data.SlotID)) return false;
    // -1 empties the slot and needs no recipe check; another id must be both unlocked and found
    // among this facility's recipes.
    return _data.ReceiptID == -1 ||
           (_crafting.IsRecipeUnlocked(_data.SlotFor, _data.ReceiptID) && _crafting.GetReceipt(_data.SlotFor, _data.ReceiptID));
}

}  // namespace campfire
