#pragma once

#include <map>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "units/core/eSpecialEffect.h"
#include "world/interactions/InteractionPointData.h"

namespace engine {
class Transform;
}

namespace campfire {

class Unit;
class ITriggerable;
class IInteractable;
class ABattleEffect;
class BattleController;

// The blackboard of one run of a unit's behaviour: made fresh at every start.
struct UnitAiVariables {
    glm::vec3 SpawnPosition{0.f};
    glm::vec3 TargetPosition{0.f};
    float TargetDelta = 0.f;
    engine::Transform* TargetTransfrom = nullptr;
    ITriggerable* TargetTrigger = nullptr;
    IInteractable* TargetInteractable = nullptr;
    // The stand point claimed at TargetInteractable; whoever leaves it releases it.
    std::optional<InteractionPointData> TargetInteractionPointData;
    Unit* BattleTarget = nullptr;
    // At most one effect object of each kind; empty with a fresh blackboard.
    std::map<eSpecialEffect, std::shared_ptr<ABattleEffect>> Effects;
    // The battle the unit fights in; set and cleared by the battle.
    campfire::BattleController* BattleController = nullptr;
    // The unit that last hit this one in a fight; cleared by the units model when that unit goes.
    Unit* LastAttackedBy = nullptr;
    // The unit has said once that it finds no storage; cleared when it finds one again.
    bool StorageMissingTold = false;
};

}  // namespace campfire
