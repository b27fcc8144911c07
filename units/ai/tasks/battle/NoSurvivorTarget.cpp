/*
 * Searches the registered survivors for the one with the shortest walk. _index and the two
 * _lastClosest fields carry the search from tick to tick, and the battle target is written only
 * when a pass is complete, so a half-done search does not show.
 */
#include "units/ai/tasks/battle/NoSurvivorTarget.h"

#include <limits>

#include <glm/glm.hpp>

#include "engine/bt/TaskFields.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitsModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void NoSurvivorTarget::ReadFields(NoSurvivorTarget& t, engine::bt::TaskFields& f) {
    f.Optional("_navMeshAgroRangeMultiplier", t._navMeshAgroRangeMultiplier);
}

void NoSurvivorTarget::OnStart() {
    const float r = BattleUnits::CurrentStat(GetUnit(), eUnitStats::AggroRange);
    _sqrRange = r * r;
    const float path = r * _navMeshAgroRangeMultiplier;
    // A range of 4 with multiplier 2 gives 16 in a line and 64 on foot, both compared with squared
    // distances.
    _navPathRange = path * path;
    _index = 0;
    _limit = LIMIT;
    _lastClosestUnit = nullptr;
    _lastClosestUnitRange = std::numeric_limits<float>::max();
}

TaskStatus NoSurvivorTarget::OnUpdate() {
    Unit* unit = GetUnit();
    UnitAiContext* context = Context();
    if (!unit || !context || !context->UnitsModel) return TaskStatus::Success;
    const auto survivors = context->UnitsModel->RegisteredSurvivors();
    if (!survivors) return TaskStatus::Success;
    const glm::vec3 from = unit->Position();
    UnitMove* move = unit->Controllers().Move;
    _limit = LIMIT;
    while (_index < survivors->size()) {
        Unit* survivor = (*survivors)[_index];
        // Survivors already in a battle count here, unlike in CheckForNewSurvivors, as BattleStart
        // can join their fight.
        if (BattleUnits::CanBeFound(survivor)) {
            const glm::vec3 d = survivor->Position() - from;
            // Far survivors fall out at this cheap test before they cost a path query.
            if (glm::dot(d, d) <= _sqrRange && move) {
                const float walk = move->GetDistanceOnNavmesh(survivor->Position());
                --_limit;
                const float sqrWalk = walk * walk;
                // Equal distances: the later survivor wins.
                if (sqrWalk <= _navPathRange && sqrWalk <= _lastClosestUnitRange) {
                    _lastClosestUnit = survivor;
                    _lastClosestUnitRange = sqrWalk;
                }
            }
        }
        // Moved on before Running is returned, so the next tick does not query the same survivor
        // again.
        ++_index;
        // Tested before the budget, so a pass whose last survivor used the last query ends in this
        // tick, not the next.
        if (_index >= survivors->size()) break;
        if (_limit <= 0) return TaskStatus::Running;
    }
    // Reset here as well as in OnStart, so a further OnUpdate begins a fresh pass.
    _index = 0;
    _lastClosestUnitRange = std::numeric_limits<float>::max();
    if (!_lastClosestUnit) return TaskStatus::Success;
    if (UnitAiVariables* vars = Variables()) vars->BattleTarget = _lastClosestUnit;
    _lastClosestUnit = nullptr;
    return TaskStatus::Failure;
}

}  // namespace campfire
