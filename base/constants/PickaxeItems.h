#pragma once

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeItems.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

// The fixed catalogue of expedition gear: the slot each item is worn in, and the object the hero
// shows for the weapons and hats.
class PickaxeItems {
public:
    // Undefined for an item not in the catalogue.
    static ePickaxeItemType GetItemType(ePickaxeItems item);
    // Undefined when the item is no weapon.
    static eUnitObject GetWeaponObject(ePickaxeItems item);
    // The hat worn for the item; Undefined when none.
    static eUnitObject GetEquipObject(ePickaxeItems item);
};

}  // namespace campfire
