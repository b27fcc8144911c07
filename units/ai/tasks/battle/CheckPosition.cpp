/*
 * Measures the distance to the target against a reach made from both units' interaction ranges,
 * and swaps the stand point for a new one when it is too far. A unit holding no stand point is not
 * measured: it asks for one and fails, so closeness counts from a later check.
 */
#include "units/ai/tasks/battle/CheckPosition.h"

#include <glm/glm.hpp>

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {

using engine::bt::TaskStatus;

namespace {

float ReachOf(Unit* unit) {
    const UnitInteractions* interactions = unit ? unit->Controllers().Interactions : nullptr;
    return interactions ? interactions->InteractionRange() : 0.f;
}

}  // namespace

TaskStatus CheckPosition::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    UnitAiVariables* vars = Variables();
    Unit* unit = GetUnit();
    if (!battle || !battle->IsBattleActive() || !vars || !vars->BattleTarget || !unit) return TaskStatus::Failure;
    Unit* target = vars->BattleTarget;
    if (battle->TotalTurns() == 0 && !battle->Survivors().empty() && battle->Survivors().front() == unit) return TaskStatus::Success;
    if (vars->TargetInteractionPointData) {
        // Ranges of 1 and 2 give 3 / 2 + 0.15 = 1.65; a unit without interactions adds 0.
        const float reach = (ReachOf(unit) + ReachOf(target)) / 2.f + kReachSlack;
        if (glm::distance(unit->Position(), target->Position()) <= reach) return TaskStatus::Success;
        // Given back before the new request, so the unit's own old claim does not stand in its
        // way.
        vars->TargetInteractionPointData->Release();
        vars->TargetInteractionPointData.reset();
    }
    if (UnitInteractions* spots = target->Controllers().Interactions)
        vars->TargetInteractionPointData = spots->RequestInteractionPoint(unit->Position());
    return TaskStatus::Failure;
}

}  // namespace campfire
