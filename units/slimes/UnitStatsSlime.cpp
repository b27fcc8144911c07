/*
 * Fills a slime's stats from the waves model, with the unit's UniqID cast to eSlimeType as the
 * key. Inject must run before Init, since SetStats reads the model.
 */
#include "units/slimes/UnitStatsSlime.h"

#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

void UnitStatsSlime::Inject(engine::di::Injector& injector) { _slimes = &injector.Get<MapSlimesModel>(); }

void UnitStatsSlime::Init(Unit* unit) {
    UnitStats::Init(unit);
    SetStats();
}

void UnitStatsSlime::SetStats() {
    // Defaults go first, so a table that sets only Health leaves Speed at 1.
    SetStat(eUnitStats::Health, UnitStat(1.f));
    SetStat(eUnitStats::Speed, UnitStat(1.f));
    if (!_unit) return;
    for (const auto& [stat, value] : _slimes->GetStatsFor(static_cast<eSlimeType>(_unit->UniqID))) SetStat(stat, UnitStat(value));
}

}  // namespace campfire
