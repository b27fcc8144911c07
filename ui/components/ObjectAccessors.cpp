/*
 * Forwards short position, rotation and scale accessors to the object's transform. They all go
 * through obj_transform, which gives the pointer cached by Awake or, before that, the live
 * transform. Euler variants convert to and from quaternions through EulerRotation, so no angles
 * are stored here.
 */
#include "ui/components/ObjectAccessors.h"

#include "engine/di/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "ui/components/EulerRotation.h"

namespace campfire {

template <class TBase>
void ObjectAccessors<TBase>::Awake() {
    // The base hook runs before the transform is cached, so code in the base's Awake still gets it
    // through the fallback in obj_transform.
    TBase::Awake();
    _transform = &this->GetTransform();
}

// Before the creation hook ran (a component built but not yet awake) the live transform is
// used.
template <class TBase>
engine::Transform& ObjectAccessors<TBase>::obj_transform() const {
    // The fallback does not fill the cache; only Awake does.
    return _transform ? *_transform : this->GetTransform();
}

template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_position() const { return obj_transform().Position(); }
template <class TBase>
void ObjectAccessors<TBase>::obj_position(const glm::vec3& value) { obj_transform().SetPosition(value); }
template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_local_position() const { return obj_transform().LocalPosition(); }
template <class TBase>
void ObjectAccessors<TBase>::obj_local_position(const glm::vec3& value) { obj_transform().SetLocalPosition(value); }
template <class TBase>
glm::quat ObjectAccessors<TBase>::obj_rotation_q() const { return obj_transform().Rotation(); }
template <class TBase>
void ObjectAccessors<TBase>::obj_rotation_q(const glm::quat& value) { obj_transform().SetRotation(value); }
// The angles are worked out from the quaternion on each call, so they can differ from those last
// set while meaning the same rotation.
template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_rotation_e() const { return EulerRotation::FromQuat(obj_transform().Rotation()); }
template <class TBase>
void ObjectAccessors<TBase>::obj_rotation_e(const glm::vec3& degrees) { obj_transform().SetRotation(EulerRotation::ToQuat(degrees)); }
template <class TBase>
glm::quat ObjectAccessors<TBase>::obj_local_rotation_q() const { return obj_transform().LocalRotation(); }
template <class TBase>
void ObjectAccessors<TBase>::obj_local_rotation_q(const glm::quat& value) { obj_transform().SetLocalRotation(value); }
template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_local_rotation_e() const { return EulerRotation::FromQuat(obj_transform().LocalRotation()); }
template <class TBase>
void ObjectAccessors<TBase>::obj_local_rotation_e(const glm::vec3& degrees) {
    obj_transform().SetLocalRotation(EulerRotation::ToQuat(degrees));
}
// Turns the +z axis by the world rotation: 90 degrees about y takes (0, 0, 1) to (1, 0, 0).
template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_forward() const { return obj_transform().Rotation() * glm::vec3(0.f, 0.f, 1.f); }
// Scale is the local one, unlike obj_position, which is in world space.
template <class TBase>
glm::vec3 ObjectAccessors<TBase>::obj_scale() const { return obj_transform().LocalScale(); }
template <class TBase>
void ObjectAccessors<TBase>::obj_scale(const glm::vec3& value) { obj_transform().SetLocalScale(value); }
template <class TBase>
void ObjectAccessors<TBase>::obj_scale_f(float value) { obj_transform().SetLocalScale(glm::vec3(value)); }

// The member definitions live in this source file, so a further base type needs its own
// instantiation line here, or its users fail to link.
template class ObjectAccessors<engine::Component>;
template class ObjectAccessors<engine::di::View>;

}  // namespace campfire
