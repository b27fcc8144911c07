#pragma once

#include <string>
#include <vector>

namespace campfire::survivors_testing {

// A "SurvivorsList" with round numbers: 100 experience per level, one gathering cycle a
// second, 5 carried, `gathering[i]` gathered per cycle (so that is survivor i's rate), ability
// prices 10 x 2^level x the survivor's multiplier (1, 2, 3, ...), 10 experience per upgrade.
// Survivor 0 starts unlocked, the others locked.
inline std::string SurvivorsList(const std::vector<double>& gathering) {
    std::string out = "[";
    for (std::size_t i = 0; i < gathering.size(); ++i) {
        const auto ability = [&](const char* type, double value) {
            return std::string(R"({"Type":")") + type + R"(","MaxLevel":20,"ValueFormula":{"FormulaType":1,"A":)" +
                   std::to_string(value) + R"(},"PriceFormula":{"FormulaType":13,"A":10,"B":2},"ExperienceFormula":{"FormulaType":1,"A":10}})";
        };
        if (i) out += ",";
        out += R"({"Id":)" + std::to_string(i) + R"(,"Name":"S)" + std::to_string(i) + R"(","StartState":)" + (i == 0 ? "2" : "1") +
               R"(,"Multiplier":)" + std::to_string(i + 1) +
               R"(,"HealthFormula":{"FormulaType":1,"A":100},"ExperienceFormula":{"FormulaType":1,"A":100},"Abilities":[)" +
               ability("ProcessingTime", 1) + "," + ability("ResourceCapacity", 5) + "," + ability("ResourceGathering", gathering[i]) + "]}";
    }
    return out + "]";
}

// A survivor's save record; abilities at `abilityLevel` (none when 0).
inline std::string SurvivorRecord(int id, bool unlocked, int level = 1, int abilityLevel = 0, int assignedTo = 0) {
    std::string abilities;
    if (abilityLevel > 0)
        for (int t = 0; t < 3; ++t)
            abilities += std::string(t ? "," : "") + R"({"Type":)" + std::to_string(t) + R"(,"Level":)" + std::to_string(abilityLevel) + "}";
    return R"({"Id":)" + std::to_string(id) + R"(,"State":)" + (unlocked ? "2" : "1") + R"(,"Level":)" + std::to_string(level) +
           R"(,"CurrentExperience":0,"IsAssigned":)" + (assignedTo ? "true" : "false") + R"(,"AssignedResource":)" +
           std::to_string(assignedTo) + R"(,"Abilities":[)" + abilities + "]}";
}

inline std::string SurvivorsSave(const std::vector<std::string>& records, int campfire = 1) {
    std::string out = R"({"survivors":[)";
    for (std::size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
    return out + R"(],"campfire":)" + std::to_string(campfire) + R"(,"fresh":false})";
}

}  // namespace campfire::survivors_testing
