/*
 * Keeps the list of enabled colliders and casts rays against each in turn. RaycastAll filters by
 * layer, gathers the hits and sorts them; Raycast copies the nearest into the caller's span. The
 * list holds plain pointers, so a collider must be removed before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"

namespace engine::physics {

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    auto& root = runtime.Injection();
    // Made on first use and kept by the process root.
    if (auto* world = root.TryGet<PhysicsWorld>()) return *world;
    auto world = std::make_shared<PhysicsWorld>();
    PhysicsWorld& ref = *world;
    root.BindValue<PhysicsWorld>(ref, std::move(world));
    return ref;
}

void PhysicsWorld::Add(Collider* collider) {
    if (!collider || std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end()) return;
    // Zero means no serial yet. A collider enabled again keeps its old number, though it moves to
    // the end of the list.
    if (collider->_serial == 0) collider->_serial = _nextSerial++;
    _colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), collider), _colliders.end());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const render::Ray& ray, float maxDistance, unsigned layerMask) const {
    std::vector<RaycastHit> out;
    for (Collider* c : _colliders) {
        const int layer = c->Layer();
        // The range check comes first because shifting a 32-bit value by 32 or more, or by a
        // negative count, is undefined.
        if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0) continue;
        if (auto hit = c->Intersect(ray, maxDistance); hit && std::isfinite(hit->distance)) {  // broken sizes hit nothing
            hit->collider = c;
            out.push_back(*hit);
        }
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Gives equal distances a fixed order, which std::sort alone does not promise.
        return a.collider->Serial() < b.collider->Serial();
    });
    return out;
}

int PhysicsWorld::Raycast(const render::Ray& ray, float maxDistance, unsigned layerMask, std::span<RaycastHit> hits) const {
    if (hits.empty()) return 0;
    _scratch = RaycastAll(ray, maxDistance, layerMask);
    // The list is sorted before it is cut, so five hits and room for three yield the nearest
    // three.
    const std::size_t n = std::min(_scratch.size(), hits.size());
    std::copy_n(_scratch.begin(), n, hits.begin());
    return static_cast<int>(n);
}

}  // namespace engine::physics
