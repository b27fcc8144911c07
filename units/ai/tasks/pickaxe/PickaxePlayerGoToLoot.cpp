/*
 * Ramps the walk speed up from its value at the start to the run speed, while each update measures
 * the distance to the target transform. The unit itself is not moved here: the gap has to close
 * from outside for the task to succeed.
 */
#include "units/ai/tasks/pickaxe/PickaxePlayerGoToLoot.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/bt/TaskFields.h"
#include "engine/scene/Transform.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void PickaxePlayerGoToLoot::ReadFields(PickaxePlayerGoToLoot& t, engine::bt::TaskFields& f) {
    f.Optional("UnitRunSpeed", t.UnitRunSpeed);
    f.Optional("SpeedUpToSpeed", t.SpeedUpToSpeed);
}

void PickaxePlayerGoToLoot::OnStart() {
    _speedUpTimer = SpeedUpToSpeed;
    UnitAnimate* animate = Controllers() ? Controllers()->Animate : nullptr;
    // The ramp starts from the current speed, so a hero already jogging does not drop to a
    // standstill first.
    _initialSpeed = animate ? animate->WalkSpeed() : 0.f;
    if (animate) animate->SetState(eAnimState::Walk);
}

engine::bt::TaskStatus PickaxePlayerGoToLoot::OnUpdate() {
    const UnitAiVariables* vars = Variables();
    Unit* unit = GetUnit();
    if (!vars || !unit || !vars->TargetTransfrom) return engine::bt::TaskStatus::Success;
    if (glm::distance(unit->Position(), vars->TargetTransfrom->Position()) <= vars->TargetDelta) return engine::bt::TaskStatus::Success;
    _speedUpTimer -= BattleUnits::DeltaTime(Data());
    // With a ramp of 0.75 s and 0.375 s left, progress is 0.5, so from speed 0 towards 5 the hero
    // runs at 2.5. A ramp of 0 gives full speed from the first update.
    const float progress = SpeedUpToSpeed > 0.f ? 1.f - _speedUpTimer / SpeedUpToSpeed : 1.f;
    // Once progress passes 1 the speed is no longer written and keeps its last value.
    if (progress <= 1.f)
        if (UnitAnimate* animate = Controllers() ? Controllers()->Animate : nullptr)
            animate->SetWalkSpeedParam(_initialSpeed + std::clamp(progress, 0.f, 1.f) * (UnitRunSpeed - _initialSpeed));
    return engine::bt::TaskStatus::Running;
}

void PickaxePlayerGoToLoot::OnEnd() {
    if (UnitAnimate* animate = Controllers() ? Controllers()->Animate : nullptr) animate->SetWalkSpeedParam(0.f);
}

}  // namespace campfire
