#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace campfire {

class UIButtonComponent;

// The press scaling alone: shrinks the target while pressed, back on release.
class UIButtonAnimator : public engine::Component {
public:
    UIButtonComponent* _buttonComponent = nullptr;  // the one on this object when unset
    engine::SceneObject* _targetTransform = nullptr;  // this object when unset
    float _pressScaleMul = 0.95f;
    float _pressScaleTime = 0.15f;

    void SetActive(bool active) { _animationsActive = active; }
    bool AnimationsActive() const { return _animationsActive; }
    // The press and the release, also for buttons that are not UIButtonComponents.
    void PointerDown();
    void PointerUp();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Kill();
    glm::vec3 _originalScale{1.f};
    engine::anim::Tween _scaleAnim;
    bool _animationsActive = true;
    bool _pressed = false;
    engine::Subscription _down, _up;
};

}  // namespace campfire
