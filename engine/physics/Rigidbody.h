#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::physics {

// A loose body that falls, takes impulses, rests on a flat ground and goes to sleep: enough for
// debris, not a physics engine. It moves its object's transform in world space each frame while
// awake. Rotation follows the angular velocity; contacts are only with the ground plane.
class Rigidbody : public Component {
public:
    float mass = 1.f;
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    // World height of the ground plane the body rests on (its object's origin stops there).
    float groundY = 0.f;
    // Share of the vertical speed kept on a bounce, and of the ground speed kept per contact.
    float bounce = 0.2f;
    float friction = 0.6f;
    // Below this speed (and angular speed) for sleepAfter seconds of contact, the body sleeps.
    float sleepSpeed = 0.05f;
    float sleepAfter = 0.3f;

    glm::vec3 velocity{0.f};
    glm::vec3 angularVelocity{0.f};  // radians per second about world axes

    bool IsSleeping() const { return _sleeping; }
    void WakeUp();
    void Sleep();
    // Changes the velocity by impulse / mass and wakes the body.
    void AddImpulse(const glm::vec3& impulse);
    // One step of dt seconds (Update calls it with the frame time).
    void Step(float dt);

protected:
    void Update() override;

private:
    bool _sleeping = true;
    float _restTime = 0.f;
};

}  // namespace engine::physics
