#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Beside the stale bits of the header: set when marking reached every child, cleared when a
// child rebuilds a world value from this one. While it is set every child is wholly stale, so
// marking again (a unit moving each frame, its figure unread headless) need not visit them.
constexpr unsigned char kChildrenStale = 4;
}  // namespace

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

void Transform::RebuildWorld() const {
    const SceneObject* parent = _owner.Parent();
    if (parent) parent->GetTransform()._stale &= ~kChildrenStale;
    _world = parent ? parent->GetTransform().WorldMatrix() * LocalMatrix() : LocalMatrix();
    _stale &= ~kMatrixStale;
    _inverseKept = false;
}

void Transform::RebuildRotation() const {
    const SceneObject* parent = _owner.Parent();
    if (parent) parent->GetTransform()._stale &= ~kChildrenStale;
    _worldRotation = parent ? parent->GetTransform().Rotation() * _localRotation : _localRotation;
    _stale &= ~kRotationStale;
}

void Transform::MarkSubtreeDirty() {
    const bool childrenStale = (_stale & kChildrenStale) != 0;
    _stale = kAllStale | kChildrenStale;
    if (childrenStale) return;
    for (std::size_t i = 0, n = _owner.ChildCount(); i < n; ++i) _owner.Child(i).GetTransform().MarkWorldDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
    const SceneObject* parent = _owner.Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(glm::vec3(parent->GetTransform().WorldInverse() * glm::vec4(world, 1.f)));
}

glm::quat Transform::Rotation() const {
    if (_stale & kRotationStale) RebuildRotation();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const SceneObject* parent = _owner.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().LossyScale() * _localScale : _localScale;
}

}  // namespace engine
