/*
 * Declares the tutorial identifiers; the T number in a name equals that member's value, so
 * renumbering one means renaming it as well.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eTutorials, std::int32_t,
    Undefined = 0,
    T1_SurvivorsAssignment = 1,
    T2_ResourceSales = 2,
    T3_CraftUpgrades = 3,
    T4_SecondSurvivorAssignment = 4,
    T5_NightZone = 5,
    T6_FirstFight = 6,
    T7_NextRegionInfo = 7,
    T8_Gacha = 8,
    T9_RefineryIntroduction = 9,
    T10_SlimesIntroduction = 10,
    T11_ShopIntroduction = 11);

}  // namespace campfire
