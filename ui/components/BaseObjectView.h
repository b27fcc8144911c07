#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/di/View.h"

namespace engine {
class Transform;
}

namespace campfire {

// BaseObject's accessors for components that take injection: the view's own creation step
// runs first, then the transform is cached.
class BaseObjectView : public engine::di::View {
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
    void Awake() override;

private:
    engine::Transform* _transform = nullptr;
};

}  // namespace campfire
