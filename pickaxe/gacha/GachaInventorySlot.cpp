/*
 * Keeps the slot's saved entry and its live item pointer in step.
 */
#include "pickaxe/gacha/GachaInventorySlot.h"

#include "pickaxe/gacha/GachaItem.h"

namespace campfire {

void GachaInventorySlot::SetItem(GachaItem* item, bool onStart) {
    _save->IsBusy = item != nullptr;
    // An empty slot is saved with id -1.
    _save->ItemUniqueId = item ? item->UniqueId() : -1;
    _item = item;
    // Raised last, so listeners see the finished state.
    if (!onStart) OnUpdateState.Raise(*this);
}

void GachaInventorySlot::RemoveItem() {
    _save->IsBusy = false;
    _save->ItemUniqueId = -1;
    _item = nullptr;
    OnUpdateState.Raise(*this);
}

}  // namespace campfire
