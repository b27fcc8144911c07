#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
    const SceneObject* parent = _owner.Parent();
    if (!parent) {
        _localPosition = world;
        return;
    }
    _localPosition = glm::vec3(glm::inverse(parent->GetTransform().WorldMatrix()) * glm::vec4(world, 1.f));
}

glm::quat Transform::Rotation() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const SceneObject* parent = _owner.Parent();
    _localRotation = parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().LossyScale() * _localScale : _localScale;
}

}  // namespace engine
