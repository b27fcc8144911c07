/*
 * Follows a moving target by starting a new walk to its current position at a fixed interval. The
 * transform is taken from the blackboard once, in OnStart, so a later change of TargetTransfrom
 * has no effect on a running chase.
 */
#include "units/ai/tasks/MoveToTransformRepeat.h"

#include <glm/glm.hpp>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/ai/tasks/UnitWalks.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"

namespace campfire {

using engine::bt::TaskStatus;

void MoveToTransformRepeat::ReadFields(MoveToTransformRepeat& t, engine::bt::TaskFields& f) {
    f.Optional("_repeatInterval", t._repeatInterval);
    f.Optional("_successDistance", t._successDistance);
    // With an interval of 0 the timer would run out on every update, and the distance test would
    // not be reached.
    if (t._repeatInterval <= 0.f) f.Fail("'_repeatInterval' should be above 0");
}

void MoveToTransformRepeat::OnStart() {
    UnitAiVariables* vars = Variables();
    _target = vars ? vars->TargetTransfrom : nullptr;
    _timer = _repeatInterval;
    // The result is not kept: a missing path does not end the chase, as the walk is asked for
    // again after the interval.
    if (_target) UnitWalks::Start(*this, _target->Position());
}

TaskStatus MoveToTransformRepeat::OnUpdate() {
    Unit* unit = GetUnit();
    if (!_target || !unit) return TaskStatus::Failure;
    _timer -= Owner()->GetRuntime().Time().DeltaTime();
    if (_timer <= 0.f) {
        _timer = _repeatInterval;
        UnitWalks::Start(*this, _target->Position());
        return TaskStatus::Running;
    }
    if (glm::distance(unit->Position(), _target->Position()) <= _successDistance) {
        if (UnitControllers* modules = Controllers(); modules && modules->Move) modules->Move->StopAllMovement(true);
        return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

// Start may have set the Walk state and this task does not use Poll, so idle is restored here.
void MoveToTransformRepeat::OnEnd() { UnitWalks::SetIdle(*this); }

}  // namespace campfire
