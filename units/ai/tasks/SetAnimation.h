#pragma once

#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimState.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Sets the unit's animation state `_animation`.
class SetAnimation : public AUnitAction {
public:
    static void ReadFields(SetAnimation& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    eAnimState _animation = eAnimState::Idle_0;
};

}  // namespace campfire
