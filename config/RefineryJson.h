#pragma once

#include <string_view>

#include "config/CraftingFacilityJson.h"

namespace campfire {

// Names the refinery's document; its record is a CraftingFacilityJson.
struct RefineryJson : CraftingFacilityJson {
    static constexpr std::string_view kCustomName = "Refinery";
};

}  // namespace campfire
