#pragma once

#include <glm/vec3.hpp>

#include "units/ai/AUnitAction.h"

namespace campfire {

// The slime's jump onto the campfire (half a second, 3 high at its top); on landing it freezes
// the campfire and is used up.
class SlimeAttackCampfire : public AUnitAction {
public:
    static constexpr float kFinishHeight = 1.5f;
    static constexpr float kJumpHeight = 3.f;
    static constexpr float kTurnSpeed = 10.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // Where the jump is at `progress` (0 … 1) between two points.
    static glm::vec3 JumpPoint(const glm::vec3& start, const glm::vec3& finish, float progress);
    float Progress() const { return _progress; }

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    glm::vec3 _startPosition{0.f};
    glm::vec3 _finishPosition{0.f};
    float _progress = 0.f;
};

}  // namespace campfire
