/*
 * Declares three loot box grades, numbered from 0, with reflected names.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eLootBoxSubtype, std::int32_t,
    CommonBox = 0,
    RareBox = 1,
    EpicBox = 2);

}  // namespace campfire
