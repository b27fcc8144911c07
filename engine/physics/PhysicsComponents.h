#pragma once

namespace engine {
class ComponentRegistry;
}

namespace engine::physics {

// Registers "SphereCollider" (center, radius), "BoxCollider" (center, size) and
// "CapsuleCollider" (center, radius, height, direction 0 x / 1 y / 2 z) and "Rigidbody"
// (mass, gravity, groundY, bounce, friction) for templates.
class PhysicsComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine::physics
