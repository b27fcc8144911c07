/*
 * Finds where a ray enters a sphere, box or capsule placed by its object's world matrix. Each
 * Intersect first rejects unusable rays; box and capsule then try a cheap bounding sphere before
 * the exact test. Distances and normals come back in world space, and the `collider` field is left
 * null for the caller to fill. Enabling and disabling a collider adds it to and removes it from
 * the physics world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::physics {
namespace {

// Written so that NaN fails each comparison. The unit direction matters because the formulas below
// treat the ray parameter as a distance and leave out the direction's squared length.
bool Usable(const render::Ray& ray, float maxDistance) {
    return maxDistance > 0.f && std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z) &&
           std::abs(glm::length(ray.direction) - 1.f) < 1e-3f;
}

// The first three columns are the object's axes in world space, so their lengths are its scales.
float LargestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

std::optional<RaycastHit> SphereHit(const render::Ray& ray, float maxDistance, glm::vec3 c, float r) {
    const glm::vec3 oc = ray.origin - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0.f) return std::nullopt;  // starts inside
    // Solves t² + 2bt + cc = 0. From (0, 0, -5) along +z to a unit sphere at the origin, cc = 24,
    // b = -5 and h = 1, so t = 5 - 1 = 4.
    const float b = glm::dot(oc, ray.direction);
    const float h = b * b - cc;
    if (h < 0.f) return std::nullopt;
    const float t = -b - std::sqrt(h);
    // A negative t means the sphere lies behind the origin.
    if (t < 0.f || t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = t;
    hit.point = ray.At(t);
    hit.normal = glm::normalize(hit.point - c);
    return hit;
}

// Whether the ray can reach the sphere around a shape at all (cheap; before the exact test).
bool MayHit(const render::Ray& ray, float maxDistance, const glm::vec3& c, float r) {
    const glm::vec3 oc = c - ray.origin;
    const float along = glm::dot(oc, ray.direction);
    if (along < -r || along > maxDistance + r) return false;
    // By Pythagoras, the left side is the squared distance from the centre to the ray's line.
    return glm::dot(oc, oc) - along * along <= r * r;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length yields `a` instead of dividing by zero.
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return a + ab * t;
}

}  // namespace

int Collider::Layer() const { return Object().Layer(); }

void Collider::OnEnable() {
    _world = &PhysicsWorld::Of(GetRuntime());
    _world->Add(this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(this);
}

std::optional<RaycastHit> SphereCollider::Intersect(const render::Ray& ray, float maxDistance) const {
    if (!Usable(ray, maxDistance)) return std::nullopt;
    const glm::mat4 m = GetTransform().WorldMatrix();
    return SphereHit(ray, maxDistance, glm::vec3(m * glm::vec4(center, 1.f)), std::abs(radius) * LargestScale(m));
}

std::optional<RaycastHit> BoxCollider::Intersect(const render::Ray& ray, float maxDistance) const {
    if (!Usable(ray, maxDistance)) return std::nullopt;
    const glm::mat4 m = GetTransform().WorldMatrix();
    // Half the diagonal at the largest scale encloses the box however it is turned: size (1, 2, 2)
    // at scale 1 gives 1.5.
    if (!MayHit(ray, maxDistance, glm::vec3(m * glm::vec4(center, 1.f)), glm::length(glm::abs(size)) * 0.5f * LargestScale(m)))
        return std::nullopt;
    // A box flattened by a zero scale has no inverse matrix.
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) return std::nullopt;
    const glm::mat4 inv = glm::inverse(m);
    // In the box's own space, where it is an axis-aligned box; distances are mapped back.
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.f));
    // w = 0 leaves out the translation. The result is not normalised, so the same t names the same
    // point in both spaces.
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.f));
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;
    if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z) return std::nullopt;
    float tNear = -1e30f, tFar = 1e30f;
    int axis = -1;
    float sign = 1.f;
    // Each axis narrows the stretch of the ray between its two faces; the latest entry is the hit.
    // For a unit box at the origin and a ray from z = -5 along +z, x and y pass as parallel, and z
    // gives 4.5 to 5.5, so tNear = 4.5 with normal -z.
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
        // Entry is through the low face, whose outward normal is negative, unless the swap shows
        // the ray runs the other way.
        float s = -1.f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.f;
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    if (axis < 0 || tNear < 0.f) return std::nullopt;
    const glm::vec3 worldPoint = glm::vec3(m * glm::vec4(o + d * tNear, 1.f));
    const float distance = glm::length(worldPoint - ray.origin);
    if (distance > maxDistance) return std::nullopt;
    glm::vec3 localNormal{0.f};
    localNormal[axis] = sign;
    RaycastHit hit;
    hit.distance = distance;
    hit.point = worldPoint;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(inv)) * localNormal);
    return hit;
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const render::Ray& ray, float maxDistance) const {
    if (!Usable(ray, maxDistance)) return std::nullopt;
    const glm::mat4 m = GetTransform().WorldMatrix();
    const int axis = std::clamp(static_cast<int>(direction), 0, 2);
    const float axisScale = glm::length(glm::vec3(m[axis]));
    float radialScale = 0.f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) radialScale = std::max(radialScale, glm::length(glm::vec3(m[i])));
    // The radius follows the larger scale of the two cross axes, while the height follows its own
    // axis.
    const float r = std::abs(radius) * radialScale;
    if (r <= 0.f) return std::nullopt;
    // The caps are part of the height: height 2 and radius 0.5 leave a half segment of 0.5. A
    // height below two radii leaves 0, and the shape is a sphere.
    const float halfSegment = std::max(std::abs(height) * 0.5f * axisScale - r, 0.f);
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.f));
    const glm::vec3 along = axisScale > 0.f ? glm::vec3(m[axis]) / axisScale : glm::vec3(0.f, 1.f, 0.f);
    if (!MayHit(ray, maxDistance, c, halfSegment + r)) return std::nullopt;
    const glm::vec3 pa = c - along * halfSegment, pb = c + along * halfSegment;
    const glm::vec3 closestToOrigin = ClosestOnSegment(ray.origin, pa, pb);
    if (glm::distance(ray.origin, closestToOrigin) <= r) return std::nullopt;  // starts inside

    std::optional<float> best;
    const glm::vec3 ba = pb - pa, oa = ray.origin - pa;
    const float baba = glm::dot(ba, ba), bard = glm::dot(ba, ray.direction), baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(ray.direction, oa), oaoa = glm::dot(oa, oa);
    // Approaches zero as the ray becomes parallel to the axis; then only the caps can be entered.
    const float a = baba - bard * bard;
    if (baba > 1e-12f && a > 1e-9f) {  // the round side
        const float b = baba * rdoa - baoa * bard;
        const float cc = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = b * b - a * cc;
        if (h >= 0.f) {
            const float t = (-b - std::sqrt(h)) / a;
            // The hit's place along the axis, scaled by baba: 0 is at pa and baba at pb. Outside
            // that range the endless cylinder was hit, not the capsule.
            const float y = baoa + t * bard;
            if (t >= 0.f && y > 0.f && y < baba) best = t;
        }
    }
    // A side hit between the ends is already the entry point, since the capsule lies wholly within
    // that cylinder.
    if (!best) {  // the caps
        for (const glm::vec3& end : {pa, pb}) {
            const auto hit = SphereHit(ray, maxDistance, end, r);
            if (hit && (!best || hit->distance < *best)) best = hit->distance;
        }
    }
    if (!best || *best > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = *best;
    hit.point = ray.At(*best);
    // The normal points away from the nearest point of the core segment, which suits side and caps
    // alike.
    hit.normal = glm::normalize(hit.point - ClosestOnSegment(hit.point, pa, pb));
    return hit;
}

}  // namespace engine::physics
