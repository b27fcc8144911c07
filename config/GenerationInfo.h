#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "base/utils/OrderedMap.h"
#include "config/DropLevelData.h"
#include "config/DropTypeData.h"
#include "config/SpecialStatData.h"
#include "config/StatMultiplierData.h"
#include "config/StatRandomizationData.h"

namespace campfire {

// How a looted piece is rolled: the weights of slot types, special stats and level offsets (in
// document order, as the draws walk them), the growth of stats per item level and the share
// each stat may be off its grown value.
struct GenerationInfo {
    std::vector<DropTypeData> DropType;
    std::vector<SpecialStatData> SpecialStat;
    std::vector<DropLevelData> DropLevel;
    std::vector<StatMultiplierData> StatMultipliers;
    std::vector<StatRandomizationData> StatRandomization;

    // Built after reading.
    OrderedMap<ePickaxeItemType, float> LootDropTypeWeights;
    OrderedMap<eUnitStats, float> SpecialStatWeights;
    OrderedMap<std::int32_t, float> DropLevelWeights;
    std::map<eUnitStats, float> StatMultiplierValues;                     // 0 for every stat not listed
    std::map<eUnitStats, std::pair<float, float>> StatRandomizerValues;   // (1, 1) for every stat not listed

    void ReadFields(JsonFieldReader& r);
    // Fills the maps from the lists; a key listed twice keeps its first weight (logged).
    void Build(const std::string& path = {});
};

}  // namespace campfire
