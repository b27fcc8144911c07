/*
 * Removes an object's children and answers geometry questions about a transform. The look point
 * joins two paths: the forward axis, flattened, gives the heading, and the pitch from EulerAngles
 * gives the distance, with VectorExtensions doing the arithmetic for both. Nothing is kept between
 * calls; destruction and random draws act on the objects passed in.
 */
#include "base/geometry/TransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "base/geometry/VectorExtensions.h"

namespace campfire {

namespace {

void Collect(engine::SceneObject& object, std::vector<engine::SceneObject*>& out) {
    for (engine::SceneObject* child : object.Children()) {
        out.push_back(child);
        Collect(*child, out);
    }
}

void DestroyChildren(engine::Transform& transform, bool deep) {
    engine::SceneObject& owner = transform.Owner();
    std::vector<engine::SceneObject*> children;
    if (deep) {
        std::vector<engine::SceneObject*> all;
        Collect(owner, all);
        // Collect lists a parent before its descendants, so the direct children picked out here
        // keep their order from Children().
        for (engine::SceneObject* o : all)
            if (o->Parent() == &owner) children.push_back(o);
    } else {
        children = owner.Children();  // a copy: destruction never shifts what is left to visit
    }
    for (engine::SceneObject* child : children) child->Destroy();
}

float Degrees360(float radians) {
    float d = glm::degrees(radians);
    // fmod keeps the sign, so -30 stays -30 here and the next line lifts it to 330.
    d = std::fmod(d, 360.f);
    return d < 0.f ? d + 360.f : d;
}

}  // namespace

void TransformExtensions::exDestroyChildren(engine::Transform& transform, bool deep) { DestroyChildren(transform, deep); }

void TransformExtensions::exDestroyChildrenNow(engine::Transform& transform, bool deep) {
    DestroyChildren(transform, deep);
}

glm::vec3 TransformExtensions::Forward(const engine::Transform& transform) {
    return transform.Rotation() * glm::vec3(0.f, 0.f, 1.f);
}
glm::vec3 TransformExtensions::Right(const engine::Transform& transform) {
    return transform.Rotation() * glm::vec3(1.f, 0.f, 0.f);
}
glm::vec3 TransformExtensions::Up(const engine::Transform& transform) {
    return transform.Rotation() * glm::vec3(0.f, 1.f, 0.f);
}

glm::vec3 TransformExtensions::EulerAngles(const glm::quat& q) {
    // Rotation = yaw(y) * pitch(x) * roll(z).
    const float sinX = std::clamp(2.f * (q.w * q.x - q.y * q.z), -1.f, 1.f);
    // Without the clamp above, a rounding error past 1 would make asin return NaN.
    const float x = std::asin(sinX);
    float y = 0.f, z = 0.f;
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    } else {
        // Near a pitch of 90 or -90 degrees yaw and roll turn about the same axis and can't be
        // told apart; roll stays 0 and yaw takes the whole turn.
        y = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
    }
    return {Degrees360(x), Degrees360(y), Degrees360(z)};
}

glm::vec3 TransformExtensions::exGetForwardDirection(const engine::Transform& transform) {
    return VectorExtensions::exGetForwardDirection(Forward(transform));
}

float TransformExtensions::exGetForwardDistance(const engine::Transform& transform, float verticalObjectDistance) {
    return VectorExtensions::exGetForwardDistance(EulerAngles(transform.Rotation()), verticalObjectDistance);
}

glm::vec3 TransformExtensions::exGetTransformLookPoint(const engine::Transform& transform) {
    const glm::vec3 p = transform.Position();
    const float d = exGetForwardDistance(transform, p.y);
    glm::vec3 look = p + d * exGetForwardDirection(transform);
    // The direction is horizontal, so the point still has the transform's own height until this
    // line puts it on the ground.
    look.y = 0.f;
    return look;
}

glm::vec3 TransformExtensions::exGetRandomPointOnPlane(const engine::Transform& transform, engine::Random& random) {
    const glm::vec3 s = transform.LocalScale();
    // Separate statements fix the draw order as right, up, forward. Each draw becomes an offset
    // from the centre: scale 4 and draw 0.25 give 1 - 2 = -1.
    const float r1 = random.Range(0.f, 1.f);
    const float r2 = random.Range(0.f, 1.f);
    const float r3 = random.Range(0.f, 1.f);
    return transform.Position() + Right(transform) * (s.x * r1 - s.x / 2.f) + Up(transform) * (s.y * r2 - s.y / 2.f) +
           Forward(transform) * (s.z * r3 - s.z / 2.f);
}

}  // namespace campfire
