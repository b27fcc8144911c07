#pragma once

#include <map>

#include "config/eUnitStats.h"
#include "engine/core/Event.h"
#include "units/core/UnitStat.h"

namespace campfire {

// A unit's stats. A stat never set reads as 0 / 0.
class UnitStats {
public:
    UnitStat GetStat(eUnitStats stat) const;
    void OverrideStat(eUnitStats stat, UnitStat statValue);
    // Health goes down by `value`, never below 0; the maximum stays. Raises OnHit.
    void HitUnit(float value);

    // The damage taken by one hit.
    engine::Event<float> OnHit;

private:
    std::map<eUnitStats, UnitStat> _stats;
};

}  // namespace campfire
