#include "ui/buttons/UIButtonVisuals.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void UIButtonVisuals::Awake() {
    if (!_buttonComponent) _buttonComponent = GetComponent<UIButtonComponent>();
    if (!_targetTransform) _targetTransform = &Object();
    _originalScale = _targetTransform->GetTransform().LocalScale();
    if (_targetImage) {
        _originalSprite = _targetImage->sprite;
        _originalColor = _targetImage->color;
    }
}

bool UIButtonVisuals::Interactable() const { return !_buttonComponent || _buttonComponent->IsInteractable(); }

void UIButtonVisuals::OnEnable() {
    _pressed = false;
    if (_buttonComponent) {
        _down = _buttonComponent->OnPressed.Add([this] { PointerDown(); });
        _up = _buttonComponent->OnReleased.Add([this] { PointerUp(); });
        _interactivity = _buttonComponent->OnInteractivityUpdate.Add([this](bool) { ResetLook(); });
        _strategy = _buttonComponent->OnStrategyUpdate.Add([this] {
            if (_pressed) ResetLook();
        });
    }
    ApplyInteractableLook();
}

void UIButtonVisuals::OnDisable() {
    _pressed = false;
    if (_buttonComponent) {
        _buttonComponent->OnPressed.Remove(_down);
        _buttonComponent->OnReleased.Remove(_up);
        _buttonComponent->OnInteractivityUpdate.Remove(_interactivity);
        _buttonComponent->OnStrategyUpdate.Remove(_strategy);
    }
    KillScale();
    _targetTransform->GetTransform().SetLocalScale(_originalScale);
    if (_targetImage) {
        _targetImage->sprite = _originalSprite;
        _targetImage->color = _originalColor;
    }
}

void UIButtonVisuals::ApplyInteractableLook() {
    const bool on = Interactable();
    if (_targetImage) {
        if (on) {
            _targetImage->sprite = _originalSprite;
            _targetImage->color = _originalColor;
        } else {
            if (!_disabledSprite.empty()) _targetImage->sprite = _disabledSprite;
            _targetImage->color = _disabledColor;
        }
    }
    if (_additionalImage) _additionalImage->color = on ? _additionalActiveColor : _additionalDisableColor;
    if (_additionalText) _additionalText->color = on ? _additionalActiveColor : _additionalDisableColor;
    if (_priceGroup) _priceGroup->alpha = on ? 1.f : _disabledAlpha;
}

void UIButtonVisuals::KillScale() {
    if (_scaleAnim.IsActive()) _scaleAnim.Kill(true);
}

void UIButtonVisuals::PointerDown() {
    if (_pressed || (!Interactable() && !_showAnimWithDisabledInteract)) return;
    if (Interactable() && _targetImage) {
        if (!_pressedSprite.empty()) _targetImage->sprite = _pressedSprite;
        _targetImage->color = _pressedColor;
    }
    KillScale();
    auto& transform = _targetTransform->GetTransform();
    const glm::vec3 pressed = _originalScale * _pressScaleMul;
    _scaleAnim = GetRuntime().Tweens().Scale(transform, pressed, _pressScaleTime * 0.5f).SetUnscaled().OnComplete([&transform, pressed] {
        transform.SetLocalScale(pressed);
    });
    _pressed = true;
}

void UIButtonVisuals::PointerUp() {
    if (!_pressed || (!Interactable() && !_showAnimWithDisabledInteract)) return;
    KillScale();
    auto& transform = _targetTransform->GetTransform();
    _scaleAnim = GetRuntime().Tweens().Scale(transform, _originalScale, _pressScaleTime * 0.5f).SetUnscaled().OnComplete([this] {
        if (!Interactable()) return;
        _targetTransform->GetTransform().SetLocalScale(_originalScale);
        ApplyInteractableLook();
    });
    _pressed = false;
}

void UIButtonVisuals::ResetLook() {
    KillScale();
    _targetTransform->GetTransform().SetLocalScale(_originalScale);
    ApplyInteractableLook();
}

}  // namespace campfire
