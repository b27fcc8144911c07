/*
 * Gives injected views the same transform accessors as BaseObject, each forwarding to the
 * transform that obj_transform() returns. Awake runs the view's own creation step and then fills
 * the cache; until then the accessors fetch the transform on every call. Positions and rotations
 * come in world and local forms, while scale is local only.
 */
#include "ui/components/BaseObjectView.h"

#include "engine/scene/Transform.h"
#include "ui/components/EulerRotation.h"

namespace campfire {

void BaseObjectView::Awake() {
    // This override replaces the base's Awake, so the explicit call is what keeps the view's
    // creation step running. A subclass with its own Awake has to call this one for the same
    // reason.
    View::Awake();
    _transform = &GetTransform();
}

// Before the creation hook ran (a component built but not yet awake) the live transform is
// used.
engine::Transform& BaseObjectView::obj_transform() const { return _transform ? *_transform : GetTransform(); }

glm::vec3 BaseObjectView::obj_position() const { return obj_transform().Position(); }
void BaseObjectView::obj_position(const glm::vec3& value) { obj_transform().SetPosition(value); }
glm::vec3 BaseObjectView::obj_local_position() const { return obj_transform().LocalPosition(); }
void BaseObjectView::obj_local_position(const glm::vec3& value) { obj_transform().SetLocalPosition(value); }
glm::quat BaseObjectView::obj_rotation_q() const { return obj_transform().Rotation(); }
void BaseObjectView::obj_rotation_q(const glm::quat& value) { obj_transform().SetRotation(value); }
// Converted from the quaternion on each read, in degrees within [0, 360): a yaw written as 370
// reads back as about 10.
glm::vec3 BaseObjectView::obj_rotation_e() const { return EulerRotation::FromQuat(obj_transform().Rotation()); }
void BaseObjectView::obj_rotation_e(const glm::vec3& degrees) { obj_transform().SetRotation(EulerRotation::ToQuat(degrees)); }
glm::quat BaseObjectView::obj_local_rotation_q() const { return obj_transform().LocalRotation(); }
void BaseObjectView::obj_local_rotation_q(const glm::quat& value) { obj_transform().SetLocalRotation(value); }
glm::vec3 BaseObjectView::obj_local_rotation_e() const { return EulerRotation::FromQuat(obj_transform().LocalRotation()); }
void BaseObjectView::obj_local_rotation_e(const glm::vec3& degrees) {
    obj_transform().SetLocalRotation(EulerRotation::ToQuat(degrees));
}
// The world direction of the local +z axis, taken from the world rotation, so turning a parent
// changes it too.
glm::vec3 BaseObjectView::obj_forward() const { return obj_transform().Rotation() * glm::vec3(0.f, 0.f, 1.f); }
glm::vec3 BaseObjectView::obj_scale() const { return obj_transform().LocalScale(); }
void BaseObjectView::obj_scale(const glm::vec3& value) { obj_transform().SetLocalScale(value); }
// Sets the same factor on all three axes, replacing any uneven scale.
void BaseObjectView::obj_scale_f(float value) { obj_transform().SetLocalScale(glm::vec3(value)); }

}  // namespace campfire
