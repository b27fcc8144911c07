#pragma once

#include <glm/vec3.hpp>

#include "units/ai/AUnitAction.h"

namespace campfire {

// Takes the slime to a stand point of the campfire: the angel flies straight to the nearest one,
// the others walk the mesh to a random one (the nearest during the slimes tutorial).
class SlimeMoveToCampfire : public AUnitAction {
public:
    static constexpr float kTurnTime = 0.25f;
    static constexpr float kPathWait = 1.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    glm::vec3 Target() const { return _target; }

private:
    void Begin();

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    glm::vec3 _target{0.f};
    float _waitedForPath = 0.f;
};

}  // namespace campfire
