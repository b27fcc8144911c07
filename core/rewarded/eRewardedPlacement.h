#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where a rewarded video is asked for. The member name is the placement text the ad service and
// the analytics get, so the names stay as they are.
CAMPFIRE_ENUM(eRewardedPlacement, std::int32_t,
    Undefined = 0,
    test_cheat_panel = 1,
    lost_temple_reduce_time = 2,
    observatory_reduce_time = 3,
    pickaxe_upgrade_reduce_time = 4,
    pickaxe_boss_reduce_time = 5,
    pickaxe_boss_reward = 6,
    carousel_bonus_gather_speed = 7,
    carousel_bonus_move_speed = 8,
    carousel_bonus_heal_speed = 9,
    carousel_bonus_hard_currency = 10,
    lucky_wheel = 11,
    vip_bonus = 12,
    slimes_wave_reduce_time = 13,
    shop_free_chest = 14);

}  // namespace campfire
