#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "units/core/ITriggerable.h"

namespace engine {
class ComponentFields;
namespace particles {
class ParticleSystem;
}
class SceneObject;
class Transform;
namespace physics {
class Rigidbody;
}
}  // namespace engine

namespace campfire {

// The expedition's breakable loot: the hero's blows squash it, the last one bursts it into
// pieces that fly up and shrink away.
class PickaxeLootObstackle : public engine::Component, public ITriggerable {
public:
    struct BrokenPiece {
        engine::physics::Rigidbody* rigidbody = nullptr;
        glm::vec3 startPosition{0.f};
        glm::quat startRotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 startScale{1.f};
    };

    float _pushImpulse = 15.f;
    float _particleLifeTime = 1.f;
    engine::SceneObject* _intact = nullptr;
    engine::SceneObject* _broken = nullptr;
    engine::SceneObject* _interactionPoint = nullptr;
    engine::particles::ParticleSystem* _hitVfx = nullptr;
    std::vector<BrokenPiece> _brokenPieces;

    // Template fields: the two floats, "_intact", "_broken", "_interactionPoint", "_hitVfx" and
    // "_pieces" (objects carrying a Rigidbody).
    void ReadFields(const engine::ComponentFields& fields);

    engine::Transform* InteractionPoint() const;
    bool CanBeTriggered() const override { return _canDestroy; }
    void Trigger(eTriggerType type) override;
    void Init();
    void Break();

protected:
    void Awake() override;

private:
    engine::Routine HitSquash();
    engine::Routine PieceFade();
    void TakeStartPoses();

    std::vector<engine::physics::Rigidbody*> _pieces;
    bool _posesTaken = false;
    bool _canDestroy = true;
    engine::RoutineHandle _squash;
    engine::RoutineHandle _fade;
};

}  // namespace campfire
