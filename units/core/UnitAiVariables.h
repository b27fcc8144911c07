#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace campfire {

class Unit;

// The blackboard of one run of a unit's behaviour: made fresh at every start.
struct UnitAiVariables {
    glm::vec3 SpawnPosition{0.f};
    glm::vec3 TargetPosition{0.f};
    float TargetDelta = 0.f;
    engine::Transform* TargetTransfrom = nullptr;
    Unit* BattleTarget = nullptr;
    // The unit that last hit this one in a fight; cleared by the units model when that unit goes.
    Unit* LastAttackedBy = nullptr;
};

}  // namespace campfire
