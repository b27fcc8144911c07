#pragma once

#include <array>

#include "units/core/UnitStats.h"

namespace campfire {

class MapEnemiesModel;
struct MapEnemy;

// A map enemy's fighting stats: its kind's formulas at the enemy's level, set once per
// initialisation. Every other stat stays 0.
class UnitStatsEnemy : public UnitStats {
public:
    static constexpr std::array<eUnitStats, 7> REQUIRED_STATS_MAP{eUnitStats::Health, eUnitStats::Damage, eUnitStats::CritChance,
                                                                  eUnitStats::CritMultiplier, eUnitStats::Range, eUnitStats::AggroRange,
                                                                  eUnitStats::Speed};

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;

    const MapEnemy* EnemyData() const { return _enemyData; }

private:
    MapEnemiesModel* _enemies = nullptr;
    const MapEnemy* _enemyData = nullptr;
};

}  // namespace campfire
