#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"

namespace campfire {

struct CommonSlimeInfo {
    // The campfire level from which slime waves come.
    std::int32_t FeatureUnlockedAt = 0;
    void ReadFields(JsonFieldReader& r) { r.Read("FeatureUnlockedAt", FeatureUnlockedAt); }
};

struct PunishmentSlimeInfo {
    // Seconds one tap on the frozen campfire takes off the freeze.
    float HealOnTapValue = 0.f;
    std::int32_t ReduceCampfireToLevel = 0;
    float ReducePowerMultiplier = 0.f;
    void ReadFields(JsonFieldReader& r) {
        r.Read("HealOnTapValue", HealOnTapValue);
        r.Read("ReduceCampfireToLevel", ReduceCampfireToLevel);
        r.Read("ReducePowerMultiplier", ReducePowerMultiplier);
    }
};

struct CampfireSlimeInfo {
    std::int32_t Level = 0;
    // The longest freeze at this level, and the scale of the freeze one slime causes.
    float FreezeTime = 0.f;
    void ReadFields(JsonFieldReader& r) {
        r.Read("Level", Level);
        r.Read("FreezeTime", FreezeTime);
    }
};

// "MapSlimesCommon_1": when slime waves open and how they punish the campfire.
struct MapDataSlimesCommonJson {
    static constexpr std::string_view kCustomName = "MapSlimesCommon_";

    CommonSlimeInfo Common;
    PunishmentSlimeInfo Punishment;
    std::vector<CampfireSlimeInfo> Campfire;  // ascending Level

    void ReadFields(JsonFieldReader& r) {
        r.Read("Common", Common);
        r.Read("Punishment", Punishment);
        r.Read("Campfire", Campfire);
    }
};

}  // namespace campfire
