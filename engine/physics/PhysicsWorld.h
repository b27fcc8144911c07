#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {
class Runtime;
}

namespace engine::physics {

// The enabled colliders of one runtime (Of makes it on first use) and ray casts over them.
//
// Hit order, relied on by callers that pick among hits: nearest first (by distance along the
// ray); hits at equal distance in the order their colliders were first enabled. When more
// colliders are hit than `hits` holds, the nearest ones are kept.
class PhysicsWorld {
public:
    static constexpr int kDefaultMaxHits = 8;

    static PhysicsWorld& Of(Runtime& runtime);

    void Add(Collider* collider);
    void Remove(Collider* collider);
    std::size_t ColliderCount() const { return _colliders.size(); }

    // Fills `hits` with the colliders on `layerMask` (bit n: layer n) that the ray enters
    // within maxDistance, in the order above. Returns how many were written.
    int Raycast(const render::Ray& ray, float maxDistance, unsigned layerMask, std::span<RaycastHit> hits) const;
    // Every hit, in the same order.
    std::vector<RaycastHit> RaycastAll(const render::Ray& ray, float maxDistance, unsigned layerMask) const;

private:
    std::vector<Collider*> _colliders;
    std::uint64_t _nextSerial = 1;
    mutable std::vector<RaycastHit> _scratch;
};

}  // namespace engine::physics
