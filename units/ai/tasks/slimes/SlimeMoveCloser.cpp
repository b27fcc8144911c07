/*
 * Walks the slime part of the way to the campfire. OnStart picks the point and gives the move
 * order, and OnUpdate returns what SlimeTasks::PollMove says about it.
 */
#include "units/ai/tasks/slimes/SlimeMoveCloser.h"

#include "units/ai/tasks/slimes/SlimeTasks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "world/facilities/MapFacility.h"

namespace campfire {

using engine::bt::TaskStatus;

void SlimeMoveCloser::OnStart() {
    _status = TaskStatus::Failure;
    MapFacility* campfire = SlimeTasks::Campfire(*this);
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    if (!campfire || !unit || !modules || !modules->Move) return;
    const glm::vec3 from = unit->Position();
    // The share is taken of the distance left from the current spot, so repeated runs make shorter
    // and shorter moves toward the same campfire.
    _target = from + (campfire->Position() - from) * kShare;
    UnitMove& move = *modules->Move;
    move.SetMoveSpeedModifier(1.f);
    move.LookSmoothTime(_target, kTurnTime);
    move.MoveToPosition(_target, false, nullptr);
    if (modules->Animate) modules->Animate->SetState(eAnimState::Walk);
    _status = TaskStatus::Running;
}

TaskStatus SlimeMoveCloser::OnUpdate() {
    // A start that found no campfire, unit or mover ends here without polling.
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    _status = SlimeTasks::PollMove(*this);
    return _status;
}

}  // namespace campfire
