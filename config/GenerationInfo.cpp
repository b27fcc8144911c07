/*
 * Turns the five lists read from JSON into lookup maps. ReadFields loads the lists first and then
 * calls Build, which clears and refills the maps, so it can run again after the lists change.
 * Duplicates are settled differently: the weight maps keep the first entry, the two stat maps the
 * last.
 */
#include "config/GenerationInfo.h"

#include <string>

#include "engine/log/Log.h"

namespace campfire {

namespace {

template <class K, class List, class Key, class Value>
void Weights(OrderedMap<K, float>& map, const List& list, Key key, Value value, const std::string& path, const char* what) {
    map.clear();
    for (const auto& element : list) {
        // An existing key is left alone: offset 1 listed with 0.5 and then 0.2 keeps 0.5.
        if (!map.try_emplace(key(element), value(element)).second)
            engine::log::Warning("CONFIGS :: " + path + " lists one " + what + " twice; the first weight stays");
    }
}

}  // namespace

void GenerationInfo::ReadFields(JsonFieldReader& r) {
    r.Read("DropType", DropType);
    r.Read("SpecialStat", SpecialStat);
    r.Read("DropLevel", DropLevel);
    r.Read("StatMultipliers", StatMultipliers);
    r.Read("StatRandomization", StatRandomization);
    Build(r.Path());
}

void GenerationInfo::Build(const std::string& path) {
    Weights(LootDropTypeWeights, DropType, [](const DropTypeData& d) { return d.Type; }, [](const DropTypeData& d) { return d.Weight; },
            path, "drop type");
    Weights(SpecialStatWeights, SpecialStat, [](const SpecialStatData& d) { return d.Type; },
            [](const SpecialStatData& d) { return d.Weight; }, path, "special stat");
    Weights(DropLevelWeights, DropLevel, [](const DropLevelData& d) { return d.Offset; }, [](const DropLevelData& d) { return d.Weight; },
            path, "level offset");

    StatMultiplierValues.clear();
    StatRandomizerValues.clear();
    // Walks the enum by number, so the defaults cover just the values from Speed through Regen.
    for (int s = static_cast<int>(eUnitStats::Speed); s <= static_cast<int>(eUnitStats::Regen); ++s) {
        StatMultiplierValues[static_cast<eUnitStats>(s)] = 0.f;
        StatRandomizerValues[static_cast<eUnitStats>(s)] = {1.f, 1.f};
    }
    // Runs after the defaults, which would otherwise overwrite the listed values.
    for (const auto& m : StatMultipliers) StatMultiplierValues[m.Stat] = m.Mult;
    for (const auto& m : StatRandomization) StatRandomizerValues[m.Stat] = {static_cast<float>(m.Min), static_cast<float>(m.Max)};
}

}  // namespace campfire
