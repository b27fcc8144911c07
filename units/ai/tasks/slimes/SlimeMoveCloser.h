#pragma once

#include <glm/vec3.hpp>

#include "units/ai/AUnitAction.h"

namespace campfire {

// The slime creeps a quarter of the way toward the campfire, in a straight line.
class SlimeMoveCloser : public AUnitAction {
public:
    static constexpr float kShare = 0.25f;
    static constexpr float kTurnTime = 0.3f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    glm::vec3 Target() const { return _target; }

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    glm::vec3 _target{0.f};
};

}  // namespace campfire
