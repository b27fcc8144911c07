#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Local position, rotation and scale of a scene object; world values go through the parents.
// The world matrix is kept until a local value here or above changes (or the parent does), so
// reading a still object's world position does no maths.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        MarkWorldDirty();
    }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        MarkWorldDirty();
    }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        MarkWorldDirty();
    }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const {
        if (_stale & kMatrixStale) RebuildWorld();
        return _world;
    }
    // The inverse of WorldMatrix, kept until the world matrix is rebuilt: children placed in
    // world space under a still parent need it once, not at every move.
    const glm::mat4& WorldInverse() const {
        if (_stale & kMatrixStale) RebuildWorld();
        if (!_inverseKept) {
            _worldInverse = glm::inverse(_world);
            _inverseKept = true;
        }
        return _worldInverse;
    }
    // The parent changed: the kept world values of this object and its children are stale.
    void OnParentChanged() {
        _stale = 0;
        MarkWorldDirty();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;

    SceneObject& Owner() const { return _owner; }

private:
    // A stale world value has the same one stale in every child (a child's is only rebuilt after
    // its parent's), so marking stops at the first transform with all of them stale.
    static constexpr unsigned char kMatrixStale = 1, kRotationStale = 2, kAllStale = 3;
    void MarkWorldDirty() {
        if (_stale != kAllStale) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void RebuildWorld() const;
    void RebuildRotation() const;

    SceneObject& _owner;
    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
    mutable glm::mat4 _world{1.f};
    mutable glm::quat _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable unsigned char _stale = kAllStale;
    mutable bool _inverseKept = false;
    mutable glm::mat4 _worldInverse{1.f};
};

}  // namespace engine
