#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class PhysicsWorld;

// Where a ray met a collider. `distance` runs along the ray from its origin.
struct RaycastHit {
    class Collider* collider = nullptr;
    float distance = 0.f;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
};

// A shape that rays can hit, on its object's layer, placed by its object's transform
// (`center` is in the object's space). A ray starting inside a collider does not hit it.
class Collider : public Component {
public:
    glm::vec3 center{0.f};

    int Layer() const;
    // Order of first enabling in its world; ties of equal distance go by it.
    std::uint64_t Serial() const { return _serial; }

    // The nearest point where `ray` enters the shape within maxDistance, if any.
    virtual std::optional<RaycastHit> Intersect(const render::Ray& ray, float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    std::uint64_t _serial = 0;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // times the largest scale of the object
    std::optional<RaycastHit> Intersect(const render::Ray& ray, float maxDistance) const override;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.f};  // in the object's space: turns and scales with it
    std::optional<RaycastHit> Intersect(const render::Ray& ray, float maxDistance) const override;
};

// A cylinder with round caps along one of the object's axes; `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.f;
    Axis direction = Axis::Y;
    std::optional<RaycastHit> Intersect(const render::Ray& ray, float maxDistance) const override;
};

}  // namespace engine::physics
