/*
 * Ties component names to functions that copy template fields into the public members of a new
 * collider or rigid body. The names and field keys are what templates refer to, so renaming one
 * here breaks the templates that use it.
 */
#include "engine/physics/PhysicsComponents.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

void PhysicsComponents::Register(ComponentRegistry& r) {
    r.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, const ComponentFields& f) {
        f.Read("center", c.center);
        f.Read("radius", c.radius);
    });
    r.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, const ComponentFields& f) {
        f.Read("center", c.center);
        f.Read("size", c.size);
    });
    r.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, const ComponentFields& f) {
        f.Read("center", c.center);
        f.Read("radius", c.radius);
        f.Read("height", c.height);
        // Read as a plain integer, starting from the current axis, and clamped before the cast, so
        // the enum gets a valid value: 7 becomes Z and -1 becomes X.
        int axis = static_cast<int>(c.direction);
        f.Read("direction", axis);
        c.direction = static_cast<CapsuleCollider::Axis>(std::clamp(axis, 0, 2));
    });
    r.Register<Rigidbody>("Rigidbody", [](Rigidbody& b, const ComponentFields& f) {
        f.Read("mass", b.mass);
        f.Read("gravity", b.gravity);
        f.Read("groundY", b.groundY);
        f.Read("bounce", b.bounce);
        f.Read("friction", b.friction);
    });
}

}  // namespace engine::physics
