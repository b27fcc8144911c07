/*
 * Scales a target down on press and back on release, driven by the button's events or by direct
 * calls. The _pressed flag pairs each shrink with one return.
 */
#include "ui/buttons/UIButtonAnimator.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void UIButtonAnimator::Awake() {
    if (!_buttonComponent) _buttonComponent = GetComponent<UIButtonComponent>();
    if (!_targetTransform) _targetTransform = &Object();
    // Both tweens aim at values based on this scale, so repeated presses do not drift.
    _originalScale = _targetTransform->GetTransform().LocalScale();
    if (_buttonComponent) {
        _down = _buttonComponent->OnPressed.Subscribe([this] { PointerDown(); });
        _up = _buttonComponent->OnReleased.Subscribe([this] { PointerUp(); });
    }
}

void UIButtonAnimator::OnDestroy() {
    if (_buttonComponent) {
        _down.Reset();
        _up.Reset();
    }
}

void UIButtonAnimator::Kill() {
    if (_scaleAnim.IsActive()) _scaleAnim.Kill(true);
}

void UIButtonAnimator::PointerDown() {
    if (!_animationsActive || _pressed) return;
    Kill();
    // Unscaled time keeps the press moving while the game is paused.
    _scaleAnim = GetRuntime().Tweens().Scale(_targetTransform->GetTransform(), _originalScale * _pressScaleMul, _pressScaleTime * 0.5f).SetUnscaled();
    _pressed = true;
}

void UIButtonAnimator::PointerUp() {
    // Does not look at _animationsActive, so a target whose animation is switched off in mid-press
    // still returns to its size.
    if (!_pressed) return;
    Kill();
    _scaleAnim = GetRuntime().Tweens().Scale(_targetTransform->GetTransform(), _originalScale, _pressScaleTime * 0.5f).SetUnscaled();
    _pressed = false;
}

}  // namespace campfire
