#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace campfire {

// The common accessors of the game's scene components, over either base they stand on (a plain
// component or one that takes injection): the object's own transform, cached when the
// component is created, and short accessors on it. Each getter has a setter of the same name
// taking the value. Rotations in Euler angles are degrees, applied z, then x, then y.
template <class TBase>
class ObjectAccessors : public TBase {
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
    // The creation hook, after the base's own: caches the transform. Subclasses that
    // override it call it first.
    void Awake() override;

private:
    engine::Transform* _transform = nullptr;
};

}  // namespace campfire
