/*
 * Sends the unit to a point off along x with a walk animation, then polls its mover until it
 * stands still. OnStart issues the move once and OnUpdate only watches it.
 */
#include "units/ai/tasks/pickaxe/EnemyMoveAway.h"

#include <glm/glm.hpp>

#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"

namespace campfire {

void EnemyMoveAway::OnStart() {
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    if (!unit || !modules || !modules->Move) return;
    // The offset is in world space, whichever way the unit faces: from x = 3 it walks to x = 13.
    const glm::vec3 to = unit->Position() + glm::vec3(kDistance, 0.f, 0.f);
    modules->Move->SetMoveSpeedModifier(1.f);
    modules->Move->MoveToPosition(to, true, {});
    modules->Move->LookSmoothTime(to, kTurnTime);
    if (modules->Animate) modules->Animate->SetState(eAnimState::Walk);
}

engine::bt::TaskStatus EnemyMoveAway::OnUpdate() {
    const UnitControllers* modules = Controllers();
    if (!modules || !modules->Move) return engine::bt::TaskStatus::Failure;
    // Success means the mover has stopped; the position itself is not compared with the goal.
    return modules->Move->IsMoving() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
