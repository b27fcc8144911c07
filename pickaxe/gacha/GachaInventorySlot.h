#pragma once

#include "engine/core/Event.h"
#include "pickaxe/gacha/GachaItemsModelSave.h"
#include "pickaxe/gacha/eGachaItemType.h"

namespace campfire {

class GachaItem;

// One equipment slot of the gear inventory: its saved entry and the item worn in it.
class GachaInventorySlot {
public:
    explicit GachaInventorySlot(GachaInventorySlotSave* save) : _save(save) {}
    GachaInventorySlot(const GachaInventorySlot&) = delete;
    GachaInventorySlot& operator=(const GachaInventorySlot&) = delete;

    bool IsBusy() const { return _save->IsBusy; }
    eGachaItemType Type() const { return static_cast<eGachaItemType>(_save->Type); }
    // Null when the slot is empty.
    GachaItem* Item() const { return _item; }

    void SetItem(GachaItem* item, bool onStart);
    void RemoveItem();
    void Rebind(GachaInventorySlotSave* save) { _save = save; }

    engine::Event<GachaInventorySlot&> OnUpdateState;

private:
    GachaInventorySlotSave* _save;
    GachaItem* _item = nullptr;
};

}  // namespace campfire
