#pragma once

#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/GenerationInfo.h"

namespace campfire {

// The "PickaxeLootGeneration" document (its first record): how looted gear is rolled.
struct PickaxeLootGenerationJson {
    static constexpr std::string_view kCustomName = "PickaxeLootGeneration";

    GenerationInfo Generation;

    void ReadFields(JsonFieldReader& r) { r.Read("Generation", Generation); }
};

}  // namespace campfire
