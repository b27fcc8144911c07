#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeItems.h"
#include "base/enums/ePickaxeRarity.h"
#include "base/enums/eUnitObject.h"
#include "base/enums/eUnitStats.h"

namespace engine {
class Random;
}

namespace campfire {

// The slot and the rarity hung on an item's member; Undefined for a value without them.
ePickaxeItemType exGetPickaxeItemType(ePickaxeItems item);
ePickaxeRarity exGetPickaxeItemRarity(ePickaxeItems item);

// The fixed catalogue of expedition gear: the slot and rarity of each item, the object the hero
// shows for the weapons and hats, the short stat labels, and the lists loot is drawn from.
class PickaxeItems {
public:
    PickaxeItems() = delete;

    using TypeRarityMap = std::map<ePickaxeItemType, std::map<ePickaxeRarity, std::vector<ePickaxeItems>>>;

    static const std::vector<ePickaxeItems>& VIP_ITEMS();
    static const std::map<ePickaxeItems, eUnitObject>& WEAPONS_MAP();
    static const std::map<ePickaxeItems, eUnitObject>& EQUIP_MAP();
    static const std::map<eUnitStats, std::string>& STAT_NAME_MAP();
    // Every member, the VIP items and Undefined included.
    static const std::map<ePickaxeItems, ePickaxeItemType>& MAP_BY_TITEM();
    // These three leave the VIP items out; lists keep the value order.
    static const std::map<ePickaxeItemType, std::vector<ePickaxeItems>>& MAP_BY_TYPE();
    static const std::map<ePickaxeRarity, std::vector<ePickaxeItems>>& MAP_BY_RARITY();
    static const TypeRarityMap& MAP_BY_TYPE_RARITY();

    // A new empty list for a type without items.
    static std::vector<ePickaxeItems> GetItemsByType(ePickaxeItemType type);
    // Undefined for an item not in the catalogue.
    static ePickaxeItemType GetItemType(ePickaxeItems item);
    // The short label, or the member name ("Speed") for a stat without one.
    static std::string GetStatName(eUnitStats stat);
    // Undefined when the item is no weapon.
    static eUnitObject GetWeaponObject(ePickaxeItems item);
    // The hat worn for the item; Undefined when none.
    static eUnitObject GetEquipObject(ePickaxeItems item);
    // One item of that slot and rarity, uniformly; Undefined when there is none (rarities
    // above Epic). Never a VIP item.
    static ePickaxeItems GetItemWithRarityOfType(engine::Random& random, ePickaxeItemType type, ePickaxeRarity rarity);
};

}  // namespace campfire
