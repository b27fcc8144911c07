/*
 * Empties an unlocked slot, returning the inputs of a running craft; an unknown or locked slot is
 * left alone.
 */
#include "crafting/resources/CraftSlotClearCommand.h"

#include "crafting/resources/ResourcesCraftingModel.h"

namespace campfire {

CraftSlotClearCommand::CraftSlotClearCommand(engine::di::Injector& injector, const CraftSlotClearData& data)
    : _crafting(injector.Get<ResourcesCraftingModel>()),
      _data(data) {}

void CraftSlotClearCommand::Execute() {
    const auto* slot = _crafting.GetSlot(_data.SlotFor, _data.SlotID);
    if (!slot || !_crafting.IsSlotUnlocked(_data.SlotFor, _data.SlotID)) return;
    // The refund runs while the slot still holds its recipe; -1 then marks it as empty.
    _crafting.TryRefundResource(_data.SlotFor, _data.SlotID);
    _crafting.SetReceiptToSlot(_data.SlotFor, _data.SlotID, -1);
}

}  // namespace campfire
