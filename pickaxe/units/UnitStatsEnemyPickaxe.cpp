/*
 * Lays the stats the expedition calculates for its current boss over the base unit stats.
 */
#include "pickaxe/units/UnitStatsEnemyPickaxe.h"

#include "engine/di/Injector.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

void UnitStatsEnemyPickaxe::Inject(engine::di::Injector& injector) { _pickaxe = &injector.Get<IPickaxeExpedition>(); }

void UnitStatsEnemyPickaxe::Init(Unit* unit) {
    // The base runs first, so the boss values set below are the ones that stay.
    UnitStats::Init(unit);
    if (!_pickaxe) return;
    for (const auto& [stat, value] : _pickaxe->CalculateCurrentBossStats()) SetStat(stat, UnitStat(value));
}

}  // namespace campfire
