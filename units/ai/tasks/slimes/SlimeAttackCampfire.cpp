/*
 * Moves the slime along a computed jump instead of its normal movement. OnStart stops that
 * movement and fixes both end points, OnUpdate advances _progress and teleports the slime to
 * JumpPoint, and the update after _progress reaches 1 reports the landing and kills the unit.
 */
#include "units/ai/tasks/slimes/SlimeAttackCampfire.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/EaseCurve.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/tasks/slimes/SlimeTasks.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacility.h"

namespace campfire {

using engine::bt::TaskStatus;

glm::vec3 SlimeAttackCampfire::JumpPoint(const glm::vec3& start, const glm::vec3& finish, float progress) {
    // The way along the line is eased while the height follows a half sine over plain progress. At
    // 0.5 the slime has covered a quarter of the way and is at the full 3 above the line. The
    // clamp stops a last step past 1 from carrying it beyond the finish.
    const float t = std::clamp(engine::anim::Easing::Evaluate(engine::anim::EaseCurve::InQuad, progress), 0.f, 1.f);
    const float height = std::sin(progress * 3.14159265f) * kJumpHeight;
    return start + t * (finish - start) + glm::vec3(0.f, height, 0.f);
}

void SlimeAttackCampfire::OnStart() {
    // Stays Failure unless everything the jump needs is found, and OnUpdate then fails at once.
    _status = TaskStatus::Failure;
    MapFacility* campfire = SlimeTasks::Campfire(*this);
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    if (!campfire || !unit || !modules || !modules->Move) return;
    modules->Move->StopAllMovement(true);
    _startPosition = unit->Position();
    _finishPosition = campfire->Position() + glm::vec3(0.f, kFinishHeight, 0.f);
    _progress = 0.f;
    _status = TaskStatus::Running;
}

TaskStatus SlimeAttackCampfire::OnUpdate() {
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    if (!unit || !modules) return TaskStatus::Failure;
    if (_progress < 1.f) {
        // The factor 2 brings progress from 0 to 1 in half a second.
        _progress += 2.f * unit->GetRuntime().Time().DeltaTime();
        modules->Move->TeleportTo(JumpPoint(_startPosition, _finishPosition, _progress));
        modules->Move->LookSmoothAt(_finishPosition, kTurnSpeed);
        return TaskStatus::Running;
    }
    const UnitAiContext* context = Context();
    // The model is handed the unit itself, so it is told before KillUnit.
    if (context && context->MapSlimesModel) context->MapSlimesModel->SlimeReachedCampfire(*unit);
    unit->Object().GetTransform().SetLocalScale({1.f, 1.f, 1.f});
    unit->KillUnit();
    _status = TaskStatus::Success;
    return TaskStatus::Success;
}

}  // namespace campfire
