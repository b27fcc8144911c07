/*
 * Implements the position, rotation and scale accessors by forwarding each call to the object's
 * transform. Awake caches that transform, and every accessor reaches it through obj_transform(),
 * so they also work before Awake. Nothing else is stored here: a read reflects whatever last
 * changed the transform.
 */
#include "ui/components/BaseObject.h"

#include "engine/scene/Transform.h"
#include "ui/components/EulerRotation.h"

namespace campfire {

// A subclass that overrides Awake without calling this one still gets working accessors, through
// the uncached path.
void BaseObject::Awake() { _transform = &GetTransform(); }

// Before the creation hook ran (a component built but not yet awake) the live transform is
// used.
engine::Transform& BaseObject::obj_transform() const { return _transform ? *_transform : GetTransform(); }

glm::vec3 BaseObject::obj_position() const { return obj_transform().Position(); }
void BaseObject::obj_position(const glm::vec3& value) { obj_transform().SetPosition(value); }
glm::vec3 BaseObject::obj_local_position() const { return obj_transform().LocalPosition(); }
void BaseObject::obj_local_position(const glm::vec3& value) { obj_transform().SetLocalPosition(value); }
glm::quat BaseObject::obj_rotation_q() const { return obj_transform().Rotation(); }
void BaseObject::obj_rotation_q(const glm::quat& value) { obj_transform().SetRotation(value); }
// Euler values are in degrees and are derived from the quaternion on each read, so they may differ
// from what was written: a yaw of -90 comes back as about 270.
glm::vec3 BaseObject::obj_rotation_e() const { return EulerRotation::FromQuat(obj_transform().Rotation()); }
void BaseObject::obj_rotation_e(const glm::vec3& degrees) { obj_transform().SetRotation(EulerRotation::ToQuat(degrees)); }
glm::quat BaseObject::obj_local_rotation_q() const { return obj_transform().LocalRotation(); }
void BaseObject::obj_local_rotation_q(const glm::quat& value) { obj_transform().SetLocalRotation(value); }
glm::vec3 BaseObject::obj_local_rotation_e() const { return EulerRotation::FromQuat(obj_transform().LocalRotation()); }
void BaseObject::obj_local_rotation_e(const glm::vec3& degrees) {
    obj_transform().SetLocalRotation(EulerRotation::ToQuat(degrees));
}
// Turns the local +z axis into world space; a yaw of 90 degrees gives about (1, 0, 0).
glm::vec3 BaseObject::obj_forward() const { return obj_transform().Rotation() * glm::vec3(0.f, 0.f, 1.f); }
// The scale accessors work on the local scale, unlike obj_position, which has a separate local
// variant.
glm::vec3 BaseObject::obj_scale() const { return obj_transform().LocalScale(); }
void BaseObject::obj_scale(const glm::vec3& value) { obj_transform().SetLocalScale(value); }
void BaseObject::obj_scale_f(float value) { obj_transform().SetLocalScale(glm::vec3(value)); }

}  // namespace campfire
