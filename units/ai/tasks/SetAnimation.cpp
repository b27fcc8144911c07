/*
 * Sets the configured state on the animation module and succeeds in the same update, without
 * waiting for the animation to play; without that module nothing is set.
 */
#include "units/ai/tasks/SetAnimation.h"

#include "units/ai/TaskEnumFields.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void SetAnimation::ReadFields(SetAnimation& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_animation", t._animation, true); }

engine::bt::TaskStatus SetAnimation::OnUpdate() {
    if (UnitControllers* modules = Controllers(); modules && modules->Animate) modules->Animate->SetState(_animation, true);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
