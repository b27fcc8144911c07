/*
 * Shared lookups that walk from a task's data or a unit to one module or variable, and give null,
 * false or 0 when a link on the way is missing. The tasks can thus test one result instead of the
 * whole chain.
 */
#include "units/ai/tasks/battle/BattleUnits.h"

#include "config/eUnitStats.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "units/ai/IUnitData.h"
#include "units/ai/UnitAiContext.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"

namespace campfire {

BattleController* BattleUnits::Battle(const IUnitData& data) {
    const UnitAiVariables* vars = data.Variables();
    return vars ? vars->BattleController : nullptr;
}

MapBattlesModel* BattleUnits::Battles(const IUnitData& data, std::string_view task) {
    const UnitAiContext* context = data.Context();
    return context ? context->Need<MapBattlesModel>(task) : nullptr;
}

bool BattleUnits::HasHealth(Unit* unit) { return unit && unit->Controllers().Stats && unit->Controllers().Stats->HasHealth(); }

bool BattleUnits::CanBeFound(Unit* unit) {
    if (!unit || !unit->Info().IsAlive()) return false;
    const UnitStats* stats = unit->Controllers().Stats;
    // A unit without stats counts as not to be found, so the survivor searches pass over it.
    return stats && stats->HasHealth() && !stats->IsHealing();
}

bool BattleUnits::InBattle(Unit* unit) {
    const UnitAiVariables* vars = unit ? unit->AiVariables() : nullptr;
    return vars && vars->BattleController;
}

float BattleUnits::DeltaTime(const IUnitData& data) {
    Unit* unit = data.GetUnit();
    // With no unit the step is 0, so a timer counted down by it stands still.
    return unit ? unit->GetRuntime().Time().DeltaTime() : 0.f;
}

float BattleUnits::CurrentStat(Unit* unit, eUnitStats stat) {
    const UnitStats* stats = unit ? unit->Controllers().Stats : nullptr;
    // For an aggro range, 0 makes the searches' squared limits 0 as well, which leaves out all but
    // a survivor on the very same spot.
    return stats ? stats->GetStat(stat).Current : 0.f;
}

}  // namespace campfire
