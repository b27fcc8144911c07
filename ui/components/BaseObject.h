#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace campfire {

// The common base of the game's scene components: the object's own transform, cached when
// the component is created, and short accessors on it. Each getter has a setter of the same
// name taking the value. Rotations in Euler angles are degrees, applied z, then x, then y.
class BaseObject : public engine::Component {
public:
    engine::Transform& obj_transform() const;

    glm::vec3 obj_position() const;
    void obj_position(const glm::vec3& value);
    glm::vec3 obj_local_position() const;
    void obj_local_position(const glm::vec3& value);
    glm::quat obj_rotation_q() const;
    void obj_rotation_q(const glm::quat& value);
    glm::vec3 obj_rotation_e() const;
    void obj_rotation_e(const glm::vec3& degrees);
    glm::quat obj_local_rotation_q() const;
    void obj_local_rotation_q(const glm::quat& value);
    glm::vec3 obj_local_rotation_e() const;
    void obj_local_rotation_e(const glm::vec3& degrees);
    glm::vec3 obj_forward() const;
    glm::vec3 obj_scale() const;
    void obj_scale(const glm::vec3& value);
    void obj_scale_f(float value);

protected:
    // The creation hook: caches the transform. Subclasses that override it call it first.
    void Awake() override;

private:
    engine::Transform* _transform = nullptr;
};

}  // namespace campfire
