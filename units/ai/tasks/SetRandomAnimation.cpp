/*
 * Picks a state from the configured list with the runtime's random generator and sets it. An empty
 * list or a missing animation module leaves the animation as it is and still succeeds.
 */
#include "units/ai/tasks/SetRandomAnimation.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "units/ai/TaskEnumFields.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void SetRandomAnimation::ReadFields(SetRandomAnimation& t, engine::bt::TaskFields& f) {
    ReadEnumListField(f, "_animation", t._animation);
}

engine::bt::TaskStatus SetRandomAnimation::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate && !_animation.empty()) {
        // The pick is used as an index: with three states it must be 0, 1 or 2.
        const int pick = Owner()->GetRuntime().GetRandom().Range(0, static_cast<int>(_animation.size()));
        modules->Animate->SetState(_animation[static_cast<std::size_t>(pick)], true);
    }
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
