#include "units/enemies/UnitStatsEnemy.h"

#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

void UnitStatsEnemy::Inject(engine::di::Injector& injector) { _enemies = &injector.Get<MapEnemiesModel>(); }

// A unit no map enemy record stands for keeps the base stats.
void UnitStatsEnemy::Init(Unit* unit) {
    UnitStats::Init(unit);
    _enemyData = _enemies && unit ? _enemies->GetEnemy(unit->UniqID) : nullptr;
    if (!_enemyData) return;
    for (eUnitStats stat : REQUIRED_STATS_MAP) {
        const auto v = static_cast<float>(_enemyData->GetBalanceValue(stat, _enemyData->Level));
        SetStat(stat, UnitStat(v, v));
    }
}

}  // namespace campfire
