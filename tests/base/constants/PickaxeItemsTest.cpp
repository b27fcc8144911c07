#include <gtest/gtest.h>

#include "base/constants/PickaxeItems.h"

namespace campfire {
namespace {

using I = ePickaxeItems;
using O = eUnitObject;
using T = ePickaxeItemType;

TEST(PickaxeItems, SlotsAndObjectsOfTheCatalogue) {
    struct Case {
        ePickaxeItems item;
        ePickaxeItemType type;
        eUnitObject weapon, equip;
    };
    const Case cases[] = {
        {I::px_com_cap_2, T::Hat, O::Undefined, O::Equip_BaseballCap},
        {I::px_epic_cap_2, T::Hat, O::Undefined, O::Equip_WarBonnet},
        {I::px_rare_cap_3, T::Hat, O::Undefined, O::Equip_TopHat},
        {I::px_com_face_1, T::FaceAccessories, O::Undefined, O::Undefined},
        {I::px_com_melee_1, T::MeleeWeapon, O::Weapon_Wrench, O::Undefined},
        {I::px_epic_melee_3, T::MeleeWeapon, O::Weapon_Chainsaw, O::Undefined},
        {I::px_com_ranged_1, T::RangedWeapon, O::Weapon_Pistol, O::Undefined},
        {I::px_rare_ranged_3, T::RangedWeapon, O::Weapon_SubmachineGun3, O::Undefined},
        {I::px_vip_bazooka, T::RangedWeapon, O::Weapon_RocketLauncher, O::Undefined},
        {I::px_rare_shirt_3, T::Shirt, O::Undefined, O::Undefined},
        {I::px_epic_pant_1, T::Pants, O::Undefined, O::Undefined},
        {I::Undefined, T::Undefined, O::Undefined, O::Undefined},
        {static_cast<I>(74), T::Undefined, O::Undefined, O::Undefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        EXPECT_EQ(PickaxeItems::GetItemType(c.item), c.type);
        EXPECT_EQ(PickaxeItems::GetWeaponObject(c.item), c.weapon);
        EXPECT_EQ(PickaxeItems::GetEquipObject(c.item), c.equip);
    }
}

// Every item has a slot; exactly the weapons have a weapon object of their kind (melee 6000s,
// ranged 5000s) and exactly the hats a hat.
TEST(PickaxeItems, EveryItemHasASlotAndOnlyWeaponsAndHatsShowAnObject) {
    int weapons = 0, hats = 0;
    for (int v = 1; v <= 73; ++v) {
        const auto item = static_cast<I>(v);
        SCOPED_TRACE(v);
        const T type = PickaxeItems::GetItemType(item);
        ASSERT_NE(type, T::Undefined);
        const auto weapon = static_cast<int>(PickaxeItems::GetWeaponObject(item));
        const auto equip = static_cast<int>(PickaxeItems::GetEquipObject(item));
        if (type == T::MeleeWeapon) EXPECT_EQ(weapon / 1000, 6);
        else if (type == T::RangedWeapon) EXPECT_EQ(weapon / 1000, 5);
        else EXPECT_EQ(weapon, 0);
        EXPECT_EQ(equip != 0, type == T::Hat);
        weapons += weapon != 0;
        hats += equip != 0;
    }
    EXPECT_EQ(weapons, 19);
    EXPECT_EQ(hats, 9);
}

}  // namespace
}  // namespace campfire
