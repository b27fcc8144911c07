#pragma once

#include "pickaxe/gacha/GachaItemsModelSave.h"
#include "pickaxe/gacha/eGachaItemType.h"

namespace campfire {

// One slot of the gear inventory as the model shows it: its kind, and the item worn in it.
class GachaInventorySlot {
public:
    GachaInventorySlot(const GachaInventorySlotSave& save, const GachaItemSave* item) : _save(&save), _item(item) {}

    bool IsBusy() const { return _save->IsBusy; }
    eGachaItemType Type() const { return static_cast<eGachaItemType>(_save->Type); }
    // Null when the slot is empty.
    const GachaItemSave* Item() const { return _item; }

private:
    const GachaInventorySlotSave* _save;
    const GachaItemSave* _item;
};

}  // namespace campfire
