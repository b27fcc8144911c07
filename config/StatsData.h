#pragma once

#include <map>

#include "base/json/JsonFieldReader.h"
#include "config/eUnitStats.h"

namespace campfire {

// A boss's stats as the document writes them, and as the units read them (Parsed).
struct StatsData {
    float HP = 0.f, ATK = 0.f, INIT = 0.f, CRIT = 0.f, STUN = 0.f, COMBO = 0.f, STEAL = 0.f, REGEN = 0.f, DODGE = 0.f, POISON = 0.f;
    std::map<eUnitStats, float> Parsed;

    void ReadFields(JsonFieldReader& r) {
        r.Read("HP", HP);
        r.Read("ATK", ATK);
        r.Read("INIT", INIT);
        r.Read("CRIT", CRIT);
        r.Read("STUN", STUN);
        r.Read("COMBO", COMBO);
        r.Read("STEAL", STEAL);
        r.Read("REGEN", REGEN);
        r.Read("DODGE", DODGE);
        r.Read("POISON", POISON);
        Parse();
    }
    // Every boss hits twice as hard on a critical hit and walks at the same speed.
    void Parse() {
        Parsed = {{eUnitStats::Health, HP},   {eUnitStats::Damage, ATK},        {eUnitStats::Initiative, INIT},
                  {eUnitStats::CritChance, CRIT}, {eUnitStats::Stun, STUN},     {eUnitStats::Combo, COMBO},
                  {eUnitStats::Steal, STEAL}, {eUnitStats::Regen, REGEN},       {eUnitStats::Dodge, DODGE},
                  {eUnitStats::Poison, POISON}, {eUnitStats::CritMultiplier, 2.f}, {eUnitStats::Speed, 5.f}};
    }
};

}  // namespace campfire
