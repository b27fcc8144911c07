/*
 * Drives a button's look from its events: OnEnable subscribes to the button's press, release,
 * interactivity, strategy and pre-click events, and OnDisable drops them and restores the target.
 * The scale, sprite and colour saved in Awake are the resting look which the later steps return to
 * or work from, so Awake has to run first. Presses and releases replace one shared scale tween,
 * with _pressed pairing them up.
 */
#include "ui/buttons/UIButtonVisuals.h"

#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "base/utils/ParticleSystemExtensions.h"

namespace campfire {

// The saved look is taken once, so a sprite or colour that other code later puts on the target
// image is overwritten the next time the interactable look is applied. Without a button the
// component still works, but nothing is subscribed.
void UIButtonVisuals::Awake() {
    if (!_buttonComponent) _buttonComponent = GetComponent<UIButtonComponent>();
    if (!_targetTransform) _targetTransform = &Object();
    // Press scales are computed from this value, not from the current scale, so quick repeated
    // taps cannot shrink the target further and further.
    _originalScale = _targetTransform->GetTransform().LocalScale();
    if (_targetImage) {
        _originalSprite = _targetImage->sprite;
        _originalColor = _targetImage->color;
    }
}

// With no button the look counts as interactable.
bool UIButtonVisuals::Interactable() const { return !_buttonComponent || _buttonComponent->IsInteractable(); }

void UIButtonVisuals::OnEnable() {
    _pressed = false;
    if (_buttonComponent) {
        _down = _buttonComponent->OnPressed.Subscribe([this] { PointerDown(); });
        _up = _buttonComponent->OnReleased.Subscribe([this] { PointerUp(); });
        // The event's flag is ignored because the look asks the button itself through
        // Interactable().
        _interactivity = _buttonComponent->OnInteractivityUpdate.Subscribe([this](bool) { ResetLook(); });
        _strategy = _buttonComponent->OnStrategyUpdate.Subscribe([this] {
            if (_pressed) ResetLook();
        });
        _preClick = _buttonComponent->OnPreClick.Subscribe([this] { PreClick(); });
    }
    // Interactivity may have changed while this component was disabled and unsubscribed, so the
    // look is brought up to date here.
    ApplyInteractableLook();
}

void UIButtonVisuals::OnDisable() {
    _pressed = false;
    if (_buttonComponent) {
        _down.Reset();
        _up.Reset();
        _interactivity.Reset();
        _strategy.Reset();
        _preClick.Reset();
    }
    // The tween has to end before the scale is written, or it would go on changing the restored
    // value.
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
            // With no disabled sprite set, only the colour marks the disabled state.
            if (!_disabledSprite.empty()) _targetImage->sprite = _disabledSprite;
            _targetImage->color = _disabledColor;
        }
    }
    if (_additionalImage) _additionalImage->color = on ? _additionalActiveColor : _additionalDisableColor;
    if (_additionalText) _additionalText->color = on ? _additionalActiveColor : _additionalDisableColor;
    if (_priceGroup) _priceGroup->alpha = on ? 1.f : _disabledAlpha;
}

void UIButtonVisuals::PreClick() {
    if (!_onClickSpawnVfx.empty()) {
        auto& runtime = GetRuntime();
        // Splits at the last slash: "fx/buttons/tap" gives folder "fx/buttons" and name "tap",
        // while "tap" alone gives an empty folder.
        const auto slash = _onClickSpawnVfx.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : _onClickSpawnVfx.substr(0, slash);
        const std::string name = slash == std::string::npos ? _onClickSpawnVfx : _onClickSpawnVfx.substr(slash + 1);
        auto tmpl = runtime.GetAssets().LoadTemplate(folder, name);
        if (!tmpl) {
            if (!_vfxMissingReported)
                engine::log::Warning("BUTTONS :: no click effect template \"" + _onClickSpawnVfx + "\"; the tap shows none");
            // The flag silences only the repeated warning; loading is tried again on every
            // pre-click.
            _vfxMissingReported = true;
        } else if (engine::SceneObject* effect = engine::TemplateLoader::Instantiate(runtime, *tmpl, _targetTransform, nullptr)) {
            // At the centre of the target's rectangle.
            if (auto* rt = effect->GetComponent<engine::RectTransform>()) {
                // Equal anchors pin the effect to a point instead of stretching it with the
                // parent. An effect without a RectTransform keeps the placement it was created
                // with.
                rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
                rt->anchoredPosition = {0.f, 0.f};
            }
        }
    }
    if (_onClickPlayVfx) ParticleSystemExtensions::exFullResetPlay(*_onClickPlayVfx, true);
}

void UIButtonVisuals::PlayVfx() {
    if (_onClickPlayVfx) ParticleSystemExtensions::exFullResetPlay(*_onClickPlayVfx, false);
}

// Called before each new scale tween and each direct write of the scale, so that two writers never
// compete for it.
void UIButtonVisuals::KillScale() {
    if (_scaleAnim.IsActive()) _scaleAnim.Kill(true);
}

// A second press before the release is ignored. A disabled button reacts only with
// _showAnimWithDisabledInteract, and then just shrinks: its sprite and colour stay as they are.
void UIButtonVisuals::PointerDown() {
    if (_pressed || (!Interactable() && !_showAnimWithDisabledInteract)) return;
    if (Interactable() && _targetImage) {
        if (!_pressedSprite.empty()) _targetImage->sprite = _pressedSprite;
        _targetImage->color = _pressedColor;
    }
    KillScale();
    auto& transform = _targetTransform->GetTransform();
    const glm::vec3 pressed = _originalScale * _pressScaleMul;
    // Half of _pressScaleTime goes to each direction: with the defaults a scale of 1 reaches 0.95
    // in 0.075 seconds. The callback sets the exact end value and captures it by copy, because the
    // local is gone by the time it runs.
    _scaleAnim = GetRuntime().Tweens().Scale(transform, pressed, _pressScaleTime * 0.5f).SetUnscaled().OnComplete([&transform, pressed] {
        transform.SetLocalScale(pressed);
    });
    _pressed = true;
}

// The pressed sprite and colour stay until the tween back has completed, since only its callback
// applies the normal look. If the button has become non-interactable by then, the callback leaves
// everything alone.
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

// Jumps to the resting scale without a tween, then picks the sprite and colours for the button's
// current interactivity.
void UIButtonVisuals::ResetLook() {
    KillScale();
    _targetTransform->GetTransform().SetLocalScale(_originalScale);
    ApplyInteractableLook();
}

}  // namespace campfire
