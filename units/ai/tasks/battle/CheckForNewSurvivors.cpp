/*
 * OnStart turns the aggro range into squared limits; OnUpdate waits out the delay, then walks the
 * registered survivors and adds those that pass both limits. _index lasts between ticks, so a pass
 * stopped by the query budget resumes where it left off.
 */
#include "units/ai/tasks/battle/CheckForNewSurvivors.h"

#include <glm/glm.hpp>

#include "engine/bt/TaskFields.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitsModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void CheckForNewSurvivors::ReadFields(CheckForNewSurvivors& t, engine::bt::TaskFields& f) {
    f.Optional("_delay", t._delay);
    f.Optional("_navMeshAgroRangeMultiplier", t._navMeshAgroRangeMultiplier);
}

void CheckForNewSurvivors::OnStart() {
    const float r = BattleUnits::CurrentStat(GetUnit(), eUnitStats::AggroRange);
    // Squared limits spare a square root: a range of 5 with multiplier 2 gives 25 in a line and
    // 100 on foot.
    _sqrRange = r * r;
    const float path = r * _navMeshAgroRangeMultiplier;
    _navPathRange = path * path;
    _index = 0;
    _limit = LIMIT;
    _timer = _delay;
}

TaskStatus CheckForNewSurvivors::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    if (!battle || !battle->IsBattleActive()) return TaskStatus::Failure;
    // The tick that spends the timer still returns Running; the search begins on the next one.
    if (_timer > 0.f) {
        _timer -= BattleUnits::DeltaTime(*this);
        return TaskStatus::Running;
    }
    Unit* unit = GetUnit();
    UnitAiContext* context = Context();
    const auto survivors = context && context->UnitsModel ? context->UnitsModel->RegisteredSurvivors() : nullptr;
    if (!unit || !survivors) return TaskStatus::Success;
    const glm::vec3 from = unit->Position();
    UnitMove* move = unit->Controllers().Move;
    _limit = LIMIT;
    for (; _index < survivors->size(); ++_index) {
        // Tested before the survivor at _index is looked at, so that one is not skipped but comes
        // first in the next tick.
        if (_limit <= 0) return TaskStatus::Running;
        Unit* survivor = (*survivors)[_index];
        if (!BattleUnits::CanBeFound(survivor) || BattleUnits::InBattle(survivor)) continue;
        const glm::vec3 d = survivor->Position() - from;
        if (glm::dot(d, d) > _sqrRange || !move) continue;
        const float walk = move->GetDistanceOnNavmesh(survivor->Position());
        // The query itself costs budget, whether or not the walk turns out short enough.
        --_limit;
        if (walk * walk <= _navPathRange) battle->AddUnit(survivor);
    }
    _index = 0;
    return TaskStatus::Success;
}

}  // namespace campfire
