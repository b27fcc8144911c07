#include "units/ai/tasks/UnitWalks.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include "units/ai/IUnitData.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus UnitWalks::Start(IUnitData& data, const glm::vec3& target) {
    UnitControllers* modules = data.Controllers();
    UnitMove* move = modules ? modules->Move : nullptr;
    if (!move) return TaskStatus::Failure;
    move->SetMoveSpeedModifier(1.f);  // drops a factor an earlier task left
    // Already standing there (a survivor placed on its point round the fire): nothing to walk,
    // and the mesh has no path of no length.
    if (glm::distance(glm::vec2(move->Object().GetTransform().Position().x, move->Object().GetTransform().Position().z),
                      glm::vec2(target.x, target.z)) < kArrived) {
        SetIdle(data);
        return TaskStatus::Success;
    }
    // The move module logs a missing path; a walk that never began is no success.
    if (!move->MoveToPositionByNavmesh(target, true, false, nullptr)) return TaskStatus::Failure;
    if (modules->Animate) modules->Animate->SetState(eAnimState::Walk);
    return TaskStatus::Running;
}

TaskStatus UnitWalks::Poll(IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    if (modules && modules->Move && modules->Move->IsMoving()) return TaskStatus::Running;
    SetIdle(data);
    return TaskStatus::Success;
}

void UnitWalks::SetIdle(IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Idle_0);
}

}  // namespace campfire
