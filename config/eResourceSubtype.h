/*
 * Tells raw, refined and item resources apart by fixed integer values.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eResourceSubtype, std::int32_t,
    Raw = 0,
    Refined = 1,
    Item = 2);

}  // namespace campfire
