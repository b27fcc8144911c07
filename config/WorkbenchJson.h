#pragma once

#include <string_view>

#include "config/CraftingFacilityJson.h"

namespace campfire {

// Names the workshop's document; its record is a CraftingFacilityJson.
struct WorkbenchJson : CraftingFacilityJson {
    static constexpr std::string_view kCustomName = "Workbench";
};

}  // namespace campfire
