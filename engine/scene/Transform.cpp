#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Beside the stale bits of the header: set when marking reached every child, cleared when a
// child rebuilds a world value from this one. While it is set every child is wholly stale, so
// marking again (a unit moving each frame, its figure unread headless) need not visit them.
constexpr unsigned char kChildrenStale = 4;
// Set while the world matrix is stale but its translation column is kept in it: a unit moved
// each frame is read for its place many times and for its whole matrix rarely (never headless).
constexpr unsigned char kPositionKept = 8;

// The translation column of LocalMatrix() worked out alone, by the same float operations in the
// same order as translate, the product with the rotation and scale give it there (the rotation's
// last column is (0, 0, 0, 1) and scale leaves the column as it is), so the values are the same
// bit for bit.
glm::vec4 LocalTranslation(const glm::vec3& p) {
    const glm::mat4 identity(1.f);
    const glm::vec4 translated = identity[0] * p[0] + identity[1] * p[1] + identity[2] * p[2] + identity[3];
    const glm::vec4 rotationLast(0.f, 0.f, 0.f, 1.f);
    return identity[0] * rotationLast[0] + identity[1] * rotationLast[1] + identity[2] * rotationLast[2] +
           translated * rotationLast[3];
}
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

glm::vec3 Transform::Position() const {
    if (!(_stale & kMatrixStale) || (_stale & kPositionKept)) return glm::vec3(_world[3]);
    const glm::vec4 local = LocalTranslation(_localPosition);
    if (const SceneObject* parent = _owner.Parent()) {
        const Transform& above = parent->GetTransform();
        if (above._stale & kMatrixStale) above.RebuildWorld();
        above._stale &= ~kChildrenStale;
        // The last column of the product parent * local, as operator* sums it.
        const glm::mat4& m = above._world;
        _world[3] = m[0] * local[0] + m[1] * local[1] + m[2] * local[2] + m[3] * local[3];
    } else {
        _world[3] = local;
    }
    _stale |= kPositionKept;
    return glm::vec3(_world[3]);
}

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
