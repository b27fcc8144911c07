/*
 * Builds the gear tables once from the annotations on the item enum's members and answers lookups
 * from them. The first call that needs a table runs Build through Catalogue, which reads slot and
 * rarity with the two exGet functions and leaves the VIP items out of the loot lists. Weapon
 * objects, hat objects and stat labels come from hand-written maps that are independent of that
 * build. The lookups turn a missing key into a default value instead of failing, and the random
 * pick draws from the table keyed by slot and rarity.
 */
#include "base/constants/PickaxeItems.h"

#include <algorithm>

#include "base/enums/EnumExtensions.h"
#include "engine/random/Random.h"

namespace campfire {

namespace {

using I = ePickaxeItems;
using O = eUnitObject;

// Filled once by Build and only read afterwards, so references to its maps stay valid until static
// destruction.
struct Tables {
    std::map<ePickaxeItems, ePickaxeItemType> byItem;
    std::map<ePickaxeItemType, std::vector<ePickaxeItems>> byType;
    std::map<ePickaxeRarity, std::vector<ePickaxeItems>> byRarity;
    PickaxeItems::TypeRarityMap byTypeRarity;
};

// Walks the members in value order: the slot of each, and the lists loot draws from.
Tables Build() {
    Tables t;
    const auto& vip = PickaxeItems::VIP_ITEMS();
    for (const ePickaxeItems item : EnumInfo<ePickaxeItems>::Values()) {
        const ePickaxeItemType type = exGetPickaxeItemType(item);
        const ePickaxeRarity rarity = exGetPickaxeItemRarity(item);
        // Recorded before the VIP check, so px_vip_bazooka keeps its slot here while the lists
        // below skip it.
        t.byItem[item] = type;
        if (std::find(vip.begin(), vip.end(), item) != vip.end()) continue;
        // A member without the annotation has Undefined for slot and rarity, and is still listed
        // under those keys.
        t.byType[type].push_back(item);
        t.byRarity[rarity].push_back(item);
    }
    // Works from the lists already filtered above, so VIP items stay out without a second check,
    // and value order carries over.
    for (const auto& [type, items] : t.byType) {
        auto& byRarity = t.byTypeRarity[type];
        for (const ePickaxeItems item : items) byRarity[exGetPickaxeItemRarity(item)].push_back(item);
    }
    return t;
}

// The static is initialised on first use, and the language makes concurrent first calls wait for
// it. Nothing Build calls may come back here: re-entering the initialisation is undefined
// behaviour.
const Tables& Catalogue() {
    static const Tables tables = Build();
    return tables;
}

// Returns a copy, and a value-initialised V for a missing key: an empty vector, or the enum value
// 0. The Undefined results promised in the header therefore depend on Undefined being 0.
template <class K, class V>
V Lookup(const std::map<K, V>& map, K key) {
    const auto it = map.find(key);
    return it == map.end() ? V{} : it->second;
}

}  // namespace

// Reads the annotation directly rather than MAP_BY_TITEM, because Build calls this while that
// table is still being made.
ePickaxeItemType exGetPickaxeItemType(ePickaxeItems item) {
    const auto* a = EnumExtensions::GetAttribute<PickaxeItemAttribute>(item);
    return a ? a->Type : ePickaxeItemType::Undefined;
}

ePickaxeRarity exGetPickaxeItemRarity(ePickaxeItems item) {
    const auto* a = EnumExtensions::GetAttribute<PickaxeItemAttribute>(item);
    return a ? a->Rarity : ePickaxeRarity::Undefined;
}

// Kept as its own static outside Tables because Build needs it to decide what to leave out.
const std::vector<ePickaxeItems>& PickaxeItems::VIP_ITEMS() {
    static const std::vector<ePickaxeItems> items{I::px_vip_bazooka};
    return items;
}

const std::map<ePickaxeItems, eUnitObject>& PickaxeItems::WEAPONS_MAP() {
    // VIP items belong here too: the bazooka is never drawn as loot but still needs an object to
    // show.
    static const std::map<ePickaxeItems, eUnitObject> map{
        {I::px_com_melee_1, O::Weapon_Wrench},          {I::px_com_melee_2, O::Weapon_LumberAxe},
        {I::px_com_melee_3, O::Weapon_ChefAxe},         {I::px_rare_melee_1, O::Weapon_NailBat},
        {I::px_rare_melee_2, O::Weapon_Crowbar},        {I::px_rare_melee_3, O::Weapon_PirateSabre},
        {I::px_epic_melee_1, O::Weapon_ClimbingAxe},    {I::px_epic_melee_2, O::Weapon_SavageAxe},
        {I::px_epic_melee_3, O::Weapon_Chainsaw},       {I::px_com_ranged_1, O::Weapon_Pistol},
        {I::px_com_ranged_2, O::Weapon_SubmachineGun2}, {I::px_com_ranged_3, O::Weapon_Pistol2},
        {I::px_rare_ranged_1, O::Weapon_PiratePistol},  {I::px_rare_ranged_2, O::Weapon_Revolver},
        {I::px_rare_ranged_3, O::Weapon_SubmachineGun3}, {I::px_epic_ranged_1, O::Weapon_AutomaticRifle},
        {I::px_epic_ranged_2, O::Weapon_Shotgun},       {I::px_epic_ranged_3, O::Weapon_SubmachineGun},
        {I::px_vip_bazooka, O::Weapon_RocketLauncher},
    };
    return map;
}

const std::map<ePickaxeItems, eUnitObject>& PickaxeItems::EQUIP_MAP() {
    static const std::map<ePickaxeItems, eUnitObject> map{
        {I::px_com_cap_2, O::Equip_BaseballCap},       {I::px_com_cap_3, O::Equip_VikingHelmet},
        {I::px_com_cap_4, O::Equip_SoldierKepi},       {I::px_rare_cap_1, O::Equip_PirateHat},
        {I::px_rare_cap_2, O::Equip_CowboyHat},        {I::px_rare_cap_3, O::Equip_TopHat},
        {I::px_epic_cap_1, O::Equip_PraetorianHelmet}, {I::px_epic_cap_2, O::Equip_WarBonnet},
        {I::px_epic_cap_3, O::Equip_NemesHeadcloth},
    };
    return map;
}

const std::map<eUnitStats, std::string>& PickaxeItems::STAT_NAME_MAP() {
    using S = eUnitStats;
    static const std::map<eUnitStats, std::string> map{
        {S::Damage, "ATK"},           {S::Health, "HP"},
        {S::Initiative, "INIT"},      {S::CritChance, "CRIT"},
        {S::Stun, "STUN"},            {S::Combo, "COMBO"},
        {S::Steal, "STEAL"},          {S::Regen, "REGEN"},
        {S::Dodge, "DODGE"},          {S::Poison, "POISON"},
        {S::AntiCritChance, "ANTI-CRIT"}, {S::AntiStun, "ANTI-STUN"},
        {S::AntiCombo, "ANTI-COMBO"}, {S::AntiSteal, "ANTI-STEAL"},
        {S::AntiDodge, "ANTI-DODGE"}, {S::AntiPosion, "ANTI-POISON"},
    };
    return map;
}

const std::map<ePickaxeItems, ePickaxeItemType>& PickaxeItems::MAP_BY_TITEM() { return Catalogue().byItem; }
const std::map<ePickaxeItemType, std::vector<ePickaxeItems>>& PickaxeItems::MAP_BY_TYPE() { return Catalogue().byType; }
const std::map<ePickaxeRarity, std::vector<ePickaxeItems>>& PickaxeItems::MAP_BY_RARITY() { return Catalogue().byRarity; }
const PickaxeItems::TypeRarityMap& PickaxeItems::MAP_BY_TYPE_RARITY() { return Catalogue().byTypeRarity; }

std::vector<ePickaxeItems> PickaxeItems::GetItemsByType(ePickaxeItemType type) { return Lookup(MAP_BY_TYPE(), type); }
ePickaxeItemType PickaxeItems::GetItemType(ePickaxeItems item) { return Lookup(MAP_BY_TITEM(), item); }
eUnitObject PickaxeItems::GetWeaponObject(ePickaxeItems item) { return Lookup(WEAPONS_MAP(), item); }
eUnitObject PickaxeItems::GetEquipObject(ePickaxeItems item) { return Lookup(EQUIP_MAP(), item); }

std::string PickaxeItems::GetStatName(eUnitStats stat) {
    // Searches by hand instead of using Lookup, whose default would be an empty label rather than
    // the member name.
    const auto& names = STAT_NAME_MAP();
    const auto it = names.find(stat);
    return it != names.end() ? it->second : std::string(EnumInfo<eUnitStats>::NameOf(stat));
}

ePickaxeItems PickaxeItems::GetItemWithRarityOfType(engine::Random& random, ePickaxeItemType type, ePickaxeRarity rarity) {
    const auto& byType = MAP_BY_TYPE_RARITY();
    const auto t = byType.find(type);
    // Both early returns come before the generator is used, so a failed pick does not advance its
    // sequence.
    if (t == byType.end()) return I::Undefined;
    const auto r = t->second.find(rarity);
    if (r == t->second.end() || r->second.empty()) return I::Undefined;
    // The upper bound is the list size and has to be exclusive: with three items the call is
    // Range(0, 3) and the valid indexes are 0 to 2. The empty check above keeps the range from
    // being Range(0, 0).
    return r->second[static_cast<std::size_t>(random.Range(0, static_cast<int>(r->second.size())))];
}

}  // namespace campfire
