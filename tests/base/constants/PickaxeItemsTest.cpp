/*
 * Pins down the item catalogue: the slot, rarity, name and visible object of an item, and the
 * lists that random draws pick from. Single rows are compared with fixed tables first, then loops
 * over the whole value range check that the lookups and the maps agree in their totals. The draw
 * test comes after the list tests and relies on the same lists, so a wrong list shows up in both.
 * Values outside the enums are passed in too, and they must give Undefined or an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/constants/PickaxeItems.h"
#include "base/enums/EnumExtensions.h"
#include "engine/random/Random.h"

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
    // The last two rows are the misses: Undefined itself and 74, one past the highest item value.
    // Both must come back as Undefined in all three lookups instead of failing.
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
    // The values 1 to 73 have no gap: 8 slots with 9 drawable items each make 72, and the bazooka
    // is the one more. A new item has to move this bound and the totals below.
    for (int v = 1; v <= 73; ++v) {
        const auto item = static_cast<I>(v);
        SCOPED_TRACE(v);
        const T type = PickaxeItems::GetItemType(item);
        ASSERT_NE(type, T::Undefined);
        const auto weapon = static_cast<int>(PickaxeItems::GetWeaponObject(item));
        const auto equip = static_cast<int>(PickaxeItems::GetEquipObject(item));
        // Integer division keeps only the thousands, so any object numbered 6000 to 6999 gives 6
        // and counts as melee. The other slots must give 0, the value of Undefined.
        if (type == T::MeleeWeapon) EXPECT_EQ(weapon / 1000, 6);
        else if (type == T::RangedWeapon) EXPECT_EQ(weapon / 1000, 5);
        else EXPECT_EQ(weapon, 0);
        // Checks both directions at once: a hat without an object fails, and so does an object on
        // something that is no hat.
        EXPECT_EQ(equip != 0, type == T::Hat);
        weapons += weapon != 0;
        hats += equip != 0;
    }
    // Nine melee and nine ranged items come from the draw lists, and the bazooka makes 19. It has
    // a weapon object like the others, although it can't be drawn.
    EXPECT_EQ(weapons, 19);
    EXPECT_EQ(hats, 9);
}

using R = ePickaxeRarity;

// Rarity and name ride on each member; the slot names read as the player sees them.
TEST(PickaxeItems, RarityAndNamesOfTheMembers) {
    struct Case {
        ePickaxeItems item;
        ePickaxeItemType type;
        ePickaxeRarity rarity;
        const char* name;
    };
    // The bazooka is rated Epic here even though the epic draw list leaves it out, so rarity alone
    // doesn't tell whether an item can drop.
    const Case cases[] = {
        {I::px_com_cap_2, T::Hat, R::Common, "Cap"},
        {I::px_com_cap_4, T::Hat, R::Common, "Soldier Cap"},
        {I::px_com_shirt_3, T::Shirt, R::Common, "Vest"},
        {I::px_epic_cap_1, T::Hat, R::Epic, "Corinthian Helmet"},
        {I::px_epic_shirt_3, T::Shirt, R::Epic, "Bulletproof Vest"},
        {I::px_rare_cap_1, T::Hat, R::Rare, "Pirate Hat"},
        {I::px_rare_neck_3, T::Jewelry, R::Rare, "Dog Spik Collar"},
        {I::px_rare_shirt_3, T::Shirt, R::Rare, "Fishing Jacket"},
        {I::px_vip_bazooka, T::RangedWeapon, R::Epic, "Bazooka"},
        {I::Undefined, T::Undefined, R::Undefined, ""},
        {static_cast<I>(74), T::Undefined, R::Undefined, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        EXPECT_EQ(exGetPickaxeItemType(c.item), c.type);
        EXPECT_EQ(exGetPickaxeItemRarity(c.item), c.rarity);
        EXPECT_EQ(EnumExtensions::exGetName(c.item), c.name);
    }
    // An empty slot still needs a caption, so the slot's Undefined reads EQUIP, while the item's
    // Undefined has an empty name.
    EXPECT_EQ(EnumExtensions::exGetName(T::Undefined), "EQUIP");
    EXPECT_EQ(EnumExtensions::exGetName(T::RangedWeapon), "RANGED WEAPON") << "spelt right on screen";
    EXPECT_EQ(EnumExtensions::exGetName(T::FaceAccessories), "FACE ACCESSORY");
}

// The lists loot draws from: every slot has three items of each of the three rarities, in value
// order, and the VIP bazooka is in none of them.
TEST(PickaxeItems, TheDrawListsHoldNineItemsPerSlotAndNoVipItem) {
    EXPECT_EQ(PickaxeItems::MAP_BY_TITEM().size(), 74u) << "every member, Undefined and the bazooka too";
    EXPECT_EQ(PickaxeItems::MAP_BY_TITEM().at(I::px_vip_bazooka), T::RangedWeapon);
    // 8 slots times 3 items per rarity is 24. The bazooka would make the epic list 25.
    EXPECT_EQ(PickaxeItems::MAP_BY_RARITY().at(R::Common).size(), 24u);
    EXPECT_EQ(PickaxeItems::MAP_BY_RARITY().at(R::Epic).size(), 24u) << "the bazooka left out";
    for (int t = 1; t <= 8; ++t) {
        const auto type = static_cast<T>(t);
        SCOPED_TRACE(t);
        const auto items = PickaxeItems::GetItemsByType(type);
        EXPECT_EQ(items.size(), 9u);
        // The order is that of the enum values, across all three rarities of the slot, not rarity
        // by rarity.
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
        for (const R rarity : {R::Common, R::Rare, R::Epic}) {
            // at() throws on a missing key, so a slot or rarity that dropped out of the map fails
            // the test instead of passing as an empty list.
            const auto& list = PickaxeItems::MAP_BY_TYPE_RARITY().at(type).at(rarity);
            EXPECT_EQ(list.size(), 3u);
            for (const I item : list) EXPECT_EQ(exGetPickaxeItemRarity(item), rarity);
        }
    }
    EXPECT_EQ(PickaxeItems::WEAPONS_MAP().size(), 19u);
    EXPECT_EQ(PickaxeItems::EQUIP_MAP().size(), 9u);
    // 42 is no slot. GetItemsByType answers with an empty list, where at() on the map would throw.
    EXPECT_TRUE(PickaxeItems::GetItemsByType(static_cast<T>(42)).empty());
}

// A draw gives one of the three of its slot and rarity, each of them at some point, never the
// VIP item; a rarity without items gives Undefined.
TEST(PickaxeItems, ADrawTakesAnItemOfTheSlotAndRarity) {
    // The fixed seed repeats the same draws on every run, so a failure here can be reproduced.
    engine::Random random(7);
    struct Case {
        ePickaxeItemType type;
        ePickaxeRarity rarity;
        std::set<ePickaxeItems> want;
    };
    // The last three rows have nothing to draw from: a rarity without items, no slot, and the
    // Random slot, which is not resolved to a real one here. Each must give Undefined on all 200
    // draws.
    const Case cases[] = {
        {T::Hat, R::Common, {I::px_com_cap_2, I::px_com_cap_3, I::px_com_cap_4}},
        {T::RangedWeapon, R::Epic, {I::px_epic_ranged_1, I::px_epic_ranged_2, I::px_epic_ranged_3}},
        {T::Jewelry, R::Rare, {I::px_rare_neck_1, I::px_rare_neck_2, I::px_rare_neck_3}},
        {T::Shirt, R::Legendary, {I::Undefined}},
        {T::Undefined, R::Common, {I::Undefined}},
        {T::Random, R::Undefined, {I::Undefined}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.rarity));
        std::set<ePickaxeItems> seen;
        // With three equally likely items, the chance that 200 draws miss one is about 3 times
        // (2/3)^200, which is practically nil. Comparing whole sets then catches both an item that
        // is never drawn and one that doesn't belong.
        for (int i = 0; i < 200; ++i) seen.insert(PickaxeItems::GetItemWithRarityOfType(random, c.type, c.rarity));
        EXPECT_EQ(seen, c.want);
    }
}

TEST(PickaxeItems, StatLabels) {
    using S = eUnitStats;
    // The last two labels repeat the member's own spelling, small letters included; the others are
    // in capitals.
    const std::pair<S, const char*> cases[] = {
        {S::Damage, "ATK"},           {S::Health, "HP"},           {S::Initiative, "INIT"},
        {S::CritChance, "CRIT"},      {S::Regen, "REGEN"},         {S::Poison, "POISON"},
        {S::AntiPosion, "ANTI-POISON"}, {S::AntiCritChance, "ANTI-CRIT"}, {S::AntiDodge, "ANTI-DODGE"},
        {S::Speed, "Speed"},          {S::CritMultiplier, "CritMultiplier"},
    };
    for (const auto& [stat, label] : cases) EXPECT_EQ(PickaxeItems::GetStatName(stat), label);
    // The table above checks eleven labels. The size also notices an entry added or dropped among
    // the rest.
    EXPECT_EQ(PickaxeItems::STAT_NAME_MAP().size(), 16u);
}

}  // namespace
}  // namespace campfire
