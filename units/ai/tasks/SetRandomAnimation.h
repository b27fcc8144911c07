#pragma once

#include <vector>

#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimState.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Sets one of the animation states of `_animation`, each as likely.
class SetRandomAnimation : public AUnitAction {
public:
    static void ReadFields(SetRandomAnimation& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    std::vector<eAnimState> _animation;
};

}  // namespace campfire
