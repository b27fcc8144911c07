#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a unit can hold or wear; the thousands group the kinds: 10 the fishing rod, 1000s
// gathering tools, 5000s ranged weapons, 6000s melee weapons, 10000s hats.
CAMPFIRE_ENUM(eUnitObject, std::int32_t,
    Undefined = 0,
    Fishing_Rod = 10,
    Weapon_Axe = 1000,
    Weapon_Knife = 1010,
    Weapon_Pick = 1020,
    Weapon_Sickle = 1030,
    Weapon_AutomaticRifle = 5000,
    Weapon_PiratePistol = 5001,
    Weapon_Shotgun = 5002,
    Weapon_Revolver = 5003,
    Weapon_SubmachineGun = 5004,
    Weapon_Pistol = 5005,
    Weapon_Pistol2 = 5006,
    Weapon_SubmachineGun2 = 5007,
    Weapon_SubmachineGun3 = 5008,
    Weapon_RocketMissile = 5009,
    Weapon_RocketLauncher = 5010,
    Weapon_ChefAxe = 6000,
    Weapon_ClimbingAxe = 6001,
    Weapon_LumberAxe = 6002,
    Weapon_PirateSabre = 6003,
    Weapon_Wrench = 6004,
    Weapon_Chainsaw = 6005,
    Weapon_Crowbar = 6006,
    Weapon_NailBat = 6007,
    Weapon_SavageAxe = 6008,
    Equip_BaseballCap = 10000,
    Equip_SoldierKepi = 10001,
    Equip_CowboyHat = 10002,
    Equip_NemesHeadcloth = 10003,
    Equip_PirateHat = 10004,
    Equip_PraetorianHelmet = 10005,
    Equip_TopHat = 10006,
    Equip_VikingHelmet = 10007,
    Equip_WarBonnet = 10008);

// The ranged weapons are the 5000s.
constexpr bool IsRangedWeapon(eUnitObject o) {
    const auto v = static_cast<std::int32_t>(o);
    return v >= 5000 && v < 6000;
}

}  // namespace campfire
