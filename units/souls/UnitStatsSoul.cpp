#include "units/souls/UnitStatsSoul.h"

#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

void UnitStatsSoul::Inject(engine::di::Injector& injector) { _souls = &injector.Get<MapSoulsModel>(); }

void UnitStatsSoul::Init(Unit* unit) {
    UnitStats::Init(unit);
    _soulData = _souls && unit ? _souls->GetSoul(unit->UniqID) : nullptr;
    SetStats();
}

// Without a soul record the range and speed stay 0: the soul waits where it was placed.
void UnitStatsSoul::SetStats() {
    SetStat(eUnitStats::Health, UnitStat(1.f, 1.f));
    for (eUnitStats stat : REQUIRED_STATS_MAP) {
        const float v = _soulData ? static_cast<float>(_soulData->GetBalanceValue(stat, 1)) : 0.f;
        SetStat(stat, UnitStat(v, v));
    }
}

}  // namespace campfire
