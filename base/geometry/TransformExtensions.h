#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Random;
class Transform;
}  // namespace engine

namespace campfire {

// Transform helpers: removing children, where a tilted camera looks on the ground, random
// points in an object's box.
class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Destroys every direct child's object at the end of the frame (`deep` walks the whole
    // subtree to find them; the result is the same).
    static void exDestroyChildren(engine::Transform& transform, bool deep);
    // The same; the scene layer destroys objects only at the end of the frame, so the children
    // are marked now and gone then.
    static void exDestroyChildrenNow(engine::Transform& transform, bool deep);

    // The transform's forward axis (+z) in world space.
    static glm::vec3 Forward(const engine::Transform& transform);
    static glm::vec3 Right(const engine::Transform& transform);
    static glm::vec3 Up(const engine::Transform& transform);
    // World rotation as Euler angles in degrees, each in [0, 360), applied z, then x, then y.
    static glm::vec3 EulerAngles(const glm::quat& rotation);

    static glm::vec3 exGetForwardDirection(const engine::Transform& transform);
    static float exGetForwardDistance(const engine::Transform& transform, float verticalObjectDistance);
    // The ground point (height 0) a camera at the transform looks at.
    static glm::vec3 exGetTransformLookPoint(const engine::Transform& transform);
    // A uniform point of the box the local scale spans around the position, along the
    // transform's axes.
    static glm::vec3 exGetRandomPointOnPlane(const engine::Transform& transform, engine::Random& random);
};

}  // namespace campfire
