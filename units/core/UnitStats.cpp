#include "units/core/UnitStats.h"

#include <algorithm>
#include <cmath>

namespace campfire {

UnitStat UnitStats::GetStat(eUnitStats stat) const {
    auto it = _stats.find(stat);
    return it == _stats.end() ? UnitStat{} : it->second;
}

void UnitStats::OverrideStat(eUnitStats stat, UnitStat statValue) { _stats[stat] = statValue; }

void UnitStats::HitUnit(float value) {
    // A broken damage value must not turn health into NaN.
    if (!std::isfinite(value)) value = 0.f;
    UnitStat& health = _stats[eUnitStats::Health];
    health.Current = std::max(health.Current - value, 0.f);
    OnHit.Raise(value);
}

}  // namespace campfire
