/*
 * Steps a body by adding gravity to the velocity first and then moving the transform with the new
 * velocity. A body starts asleep, and Step leaves it alone until WakeUp or AddImpulse. Ground
 * contact damps its motion, and enough slow contact time in a row puts it back to sleep.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/scene/Transform.h"

namespace engine::physics {

void Rigidbody::WakeUp() {
    _sleeping = false;
    _restTime = 0.f;
}

void Rigidbody::Sleep() {
    _sleeping = true;
    velocity = glm::vec3(0.f);
    angularVelocity = glm::vec3(0.f);
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    WakeUp();
    // A zero or negative mass counts as 1e-6, so the division stays defined.
    velocity += impulse / (mass > 1e-6f ? mass : 1e-6f);
}

void Rigidbody::Update() { Step(GetRuntime().Time().DeltaTime()); }

void Rigidbody::Step(float dt) {
    // Written as a negation so that a NaN dt is turned away too.
    if (_sleeping || !(dt > 0.f)) return;
    Transform& t = GetTransform();
    velocity += gravity * dt;
    glm::vec3 p = t.Position() + velocity * dt;
    bool grounded = false;
    if (p.y <= groundY) {
        p.y = groundY;
        // With dt 0.02 and the defaults, a resting body falls at 0.196 and rebounds at 0.039,
        // under the sleep limit of 0.05 + 0.196.
        if (velocity.y < 0.f) velocity.y = -velocity.y * bounce;
        velocity.x *= friction;
        velocity.z *= friction;
        angularVelocity *= friction;
        grounded = true;
    }
    t.SetPosition(p);
    const float spin = glm::length(angularVelocity);
    // Multiplying on the left turns about world axes; the check avoids dividing by a zero spin.
    if (spin > 1e-6f) t.SetRotation(glm::angleAxis(spin * dt, angularVelocity / spin) * t.Rotation());
    // Resting on the ground and barely moving: asleep, so debris costs nothing once it lies still.
    if (grounded && glm::length(velocity) < sleepSpeed + std::abs(gravity.y) * dt && spin < sleepSpeed) {
        _restTime += dt;
        if (_restTime >= sleepAfter) Sleep();
    } else {
        _restTime = 0.f;
    }
}

}  // namespace engine::physics
