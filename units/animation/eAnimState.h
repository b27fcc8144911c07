#pragma once

#include <cstdint>

#include "ui/enums/EnumInfo.h"

namespace campfire {

// The number a unit's animator plays by (its "AnimatorState" parameter).
CAMPFIRE_ENUM(eAnimState, std::int32_t,
    Reset = 0,
    Idle_0 = 100,
    Idle_1 = 101,
    Idle_2 = 102,
    Idle_3 = 103,
    Idle_4 = 104,
    CampFire = 200,
    CampFire_2 = 201,
    CampFire_3 = 202,
    Walk = 300,
    Collect_Meat = 400,
    Fishing = 500,
    Attack_Knife = 600,
    Attack_Axe = 601,
    Attack_Pickaxe = 602,
    Attack_Sickle = 603,
    Battle_Idle = 700,
    Battle_Rage = 750,
    Battle_Attack = 800,
    Battle_Death = 900);

}  // namespace campfire
