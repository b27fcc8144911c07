#include "base/constants/PickaxeItems.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace campfire {

namespace {

using I = ePickaxeItems;
using O = eUnitObject;

constexpr std::pair<ePickaxeItems, ePickaxeItemType> kSlots[] = {
    {ePickaxeItems::Undefined, ePickaxeItemType::Undefined},
    {ePickaxeItems::px_com_cap_2, ePickaxeItemType::Hat},
    {ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat},
    {ePickaxeItems::px_com_cap_4, ePickaxeItemType::Hat},
    {ePickaxeItems::px_com_face_1, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_com_face_2, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_com_face_3, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_com_melee_1, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_com_melee_2, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_com_melee_3, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_com_neck_1, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_com_neck_2, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_com_neck_3, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_com_pant_1, ePickaxeItemType::Pants},
    {ePickaxeItems::px_com_pant_2, ePickaxeItemType::Pants},
    {ePickaxeItems::px_com_pant_3, ePickaxeItemType::Pants},
    {ePickaxeItems::px_com_rand_1, ePickaxeItemType::Random},
    {ePickaxeItems::px_com_rand_2, ePickaxeItemType::Random},
    {ePickaxeItems::px_com_rand_3, ePickaxeItemType::Random},
    {ePickaxeItems::px_com_ranged_1, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_com_ranged_2, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_com_ranged_3, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_com_shirt_1, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_com_shirt_2, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_com_shirt_3, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_epic_cap_1, ePickaxeItemType::Hat},
    {ePickaxeItems::px_epic_cap_2, ePickaxeItemType::Hat},
    {ePickaxeItems::px_epic_cap_3, ePickaxeItemType::Hat},
    {ePickaxeItems::px_epic_face_1, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_epic_face_2, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_epic_face_3, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_epic_melee_1, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_epic_melee_2, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_epic_melee_3, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_epic_neck_1, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_epic_neck_2, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_epic_neck_3, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_epic_pant_1, ePickaxeItemType::Pants},
    {ePickaxeItems::px_epic_pant_2, ePickaxeItemType::Pants},
    {ePickaxeItems::px_epic_pant_3, ePickaxeItemType::Pants},
    {ePickaxeItems::px_epic_rand_1, ePickaxeItemType::Random},
    {ePickaxeItems::px_epic_rand_2, ePickaxeItemType::Random},
    {ePickaxeItems::px_epic_rand_3, ePickaxeItemType::Random},
    {ePickaxeItems::px_epic_ranged_1, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_epic_ranged_2, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_epic_ranged_3, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_epic_shirt_1, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_epic_shirt_2, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_epic_shirt_3, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_rare_cap_1, ePickaxeItemType::Hat},
    {ePickaxeItems::px_rare_cap_2, ePickaxeItemType::Hat},
    {ePickaxeItems::px_rare_cap_3, ePickaxeItemType::Hat},
    {ePickaxeItems::px_rare_face_1, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_rare_face_2, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_rare_face_3, ePickaxeItemType::FaceAccessories},
    {ePickaxeItems::px_rare_melee_1, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_rare_melee_2, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_rare_melee_3, ePickaxeItemType::MeleeWeapon},
    {ePickaxeItems::px_rare_neck_1, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_rare_neck_2, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_rare_neck_3, ePickaxeItemType::Jewelry},
    {ePickaxeItems::px_rare_pant_1, ePickaxeItemType::Pants},
    {ePickaxeItems::px_rare_pant_2, ePickaxeItemType::Pants},
    {ePickaxeItems::px_rare_pant_3, ePickaxeItemType::Pants},
    {ePickaxeItems::px_rare_rand_1, ePickaxeItemType::Random},
    {ePickaxeItems::px_rare_rand_2, ePickaxeItemType::Random},
    {ePickaxeItems::px_rare_rand_3, ePickaxeItemType::Random},
    {ePickaxeItems::px_rare_ranged_1, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_rare_ranged_2, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_rare_ranged_3, ePickaxeItemType::RangedWeapon},
    {ePickaxeItems::px_rare_shirt_1, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_rare_shirt_2, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_rare_shirt_3, ePickaxeItemType::Shirt},
    {ePickaxeItems::px_vip_bazooka, ePickaxeItemType::RangedWeapon},
};

constexpr std::pair<ePickaxeItems, eUnitObject> kWeapons[] = {
    {I::px_com_melee_1, O::Weapon_Wrench},         {I::px_com_melee_2, O::Weapon_LumberAxe},
    {I::px_com_melee_3, O::Weapon_ChefAxe},        {I::px_rare_melee_1, O::Weapon_NailBat},
    {I::px_rare_melee_2, O::Weapon_Crowbar},       {I::px_rare_melee_3, O::Weapon_PirateSabre},
    {I::px_epic_melee_1, O::Weapon_ClimbingAxe},   {I::px_epic_melee_2, O::Weapon_SavageAxe},
    {I::px_epic_melee_3, O::Weapon_Chainsaw},      {I::px_com_ranged_1, O::Weapon_Pistol},
    {I::px_com_ranged_2, O::Weapon_SubmachineGun2}, {I::px_com_ranged_3, O::Weapon_Pistol2},
    {I::px_rare_ranged_1, O::Weapon_PiratePistol}, {I::px_rare_ranged_2, O::Weapon_Revolver},
    {I::px_rare_ranged_3, O::Weapon_SubmachineGun3}, {I::px_epic_ranged_1, O::Weapon_AutomaticRifle},
    {I::px_epic_ranged_2, O::Weapon_Shotgun},      {I::px_epic_ranged_3, O::Weapon_SubmachineGun},
    {I::px_vip_bazooka, O::Weapon_RocketLauncher},
};

constexpr std::pair<ePickaxeItems, eUnitObject> kHats[] = {
    {I::px_com_cap_2, O::Equip_BaseballCap},     {I::px_com_cap_3, O::Equip_VikingHelmet},
    {I::px_com_cap_4, O::Equip_SoldierKepi},     {I::px_rare_cap_1, O::Equip_PirateHat},
    {I::px_rare_cap_2, O::Equip_CowboyHat},      {I::px_rare_cap_3, O::Equip_TopHat},
    {I::px_epic_cap_1, O::Equip_PraetorianHelmet}, {I::px_epic_cap_2, O::Equip_WarBonnet},
    {I::px_epic_cap_3, O::Equip_NemesHeadcloth},
};

template <class V, std::size_t N>
V Lookup(const std::pair<ePickaxeItems, V> (&table)[N], ePickaxeItems item) {
    const auto it = std::find_if(std::begin(table), std::end(table), [item](const auto& e) { return e.first == item; });
    return it == std::end(table) ? V{} : it->second;
}

}  // namespace

ePickaxeItemType PickaxeItems::GetItemType(ePickaxeItems item) { return Lookup(kSlots, item); }
eUnitObject PickaxeItems::GetWeaponObject(ePickaxeItems item) { return Lookup(kWeapons, item); }
eUnitObject PickaxeItems::GetEquipObject(ePickaxeItems item) { return Lookup(kHats, item); }

}  // namespace campfire
