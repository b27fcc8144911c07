/*
 * Runs a speed-up button on top of a progress bar. Showing the bar brings in the icon, starts its
 * endless bounce and makes the button pressable. A press sets _isSpeedUpActive, raises
 * OnSpeedUpButtonClick and swaps the look, and while that flag is set NewLoopRefresh leaves the
 * look alone. The bounce and the delayed tutorial pointer are routines held by handles, so each
 * can be stopped before it is started again.
 */
#include "units/icons/UISpeedUpProcessing.h"

#include <glm/glm.hpp>

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

namespace {
constexpr float kBounceDelay = 0.25f;
constexpr float kBouncePunch = 0.3f;
constexpr float kBounceTime = 0.5f;
constexpr float kBounceRest = 0.25f;
constexpr float kButtonHideTime = 0.1f;
constexpr float kPressPunch = 0.4f;
constexpr float kPressPunchTime = 0.6f;
}  // namespace

void UISpeedUpProcessing::ReadFields(UISpeedUpProcessing& c, const engine::ComponentFields& f) {
    ReadProcessingFields(c, f);
    f.ReadRef("_speedUpButton", c._speedUpButton);
    f.ReadObject("_speedUpTransform", c._speedUpVisual);
    f.ReadObject("_speedUpIcon", c._speedUpIcon);
    f.ReadObject("_speedUpAnimation", c._speedUpAnimation);
    f.ReadRef("_speedupButtonCollider", c._speedupButtonCollider);
    f.ReadObject("_tutorialPointer", c._tutorialPointer);
}

void UISpeedUpProcessing::Awake() {
    UIBaseProcessing::Awake();
    if (_speedUpVisual) _speedUpTransform = &_speedUpVisual->GetTransform();
}

void UISpeedUpProcessing::Start() {
    // The _listening flag keeps a repeated Start from subscribing twice.
    if (!_speedUpButton || _listening) return;
    _clickToken = _speedUpButton->onClick.Subscribe([this] { ClickOnSpeedUpButton(); });
    _listening = true;
}

void UISpeedUpProcessing::OnDestroy() {
    // The click handler captures this, so the subscription must not outlive the component.
    _clickToken.Reset();
    _listening = false;
}

void UISpeedUpProcessing::SetSpeedUpEffect(bool on) {
    if (_speedUpAnimation) _speedUpAnimation->SetActive(on);
}

void UISpeedUpProcessing::OnShowed() {
    UIBaseProcessing::OnShowed();
    // UIIcon clears its hidden flag before calling OnShowed; otherwise ShowSpeedUpIcon would
    // return at its first check.
    ShowSpeedUpIcon();
    SetSpeedUpEffect(false);
}

void UISpeedUpProcessing::OnHidden() {
    UIBaseProcessing::OnHidden();
    SetSpeedUpEffect(false);
}

void UISpeedUpProcessing::ShowSpeedUpIcon() {
    if (IsHidden()) return;
    if (_speedUpIcon) _speedUpIcon->SetActive(true);
    if (_speedUpTransform) {
        // Ends a shrink HideSpeedUpIcon may have left running, which would otherwise go on to zero
        // and switch the icon off again.
        GetRuntime().Tweens().Kill(_speedUpTransform);
        _speedUpTransform->SetLocalScale(glm::vec3(1.f));
    }
    ShowSpeedUpBounceAnimation();
    SetSpeedUpButtonInteractable(true);
    if (_speedupButtonCollider) _speedupButtonCollider->raycastTarget = true;
}

void UISpeedUpProcessing::ShowSpeedUpBounceAnimation() {
    StopSpeedUpBounceAnimation();
    // BounceRoutine uses _speedUpTransform without a check and relies on this test.
    if (_speedUpTransform && Object().ActiveInHierarchy()) _bounceAnimation = StartRoutine(BounceRoutine());
}

engine::Routine UISpeedUpProcessing::BounceRoutine() {
    co_await engine::WaitSeconds{kBounceDelay};
    for (;;) {
        GetRuntime().Tweens().PunchScale(*_speedUpTransform, glm::vec3(kBouncePunch, kBouncePunch, 0.f), kBounceTime, 2, 1.f);
        // The wait covers the punch and a rest, so punches start 0.25, 1.0 and 1.75 seconds after
        // the routine begins, and so on until it is stopped.
        co_await engine::WaitSeconds{kBounceTime + kBounceRest};
    }
}

void UISpeedUpProcessing::StopSpeedUpBounceAnimation() {
    StopRoutine(_bounceAnimation);
    _bounceAnimation = {};
    // Stopping the routine does not end a punch it already started, so the tween is killed too and
    // the scale put back to 1.
    if (_speedUpTransform) {
        GetRuntime().Tweens().Kill(_speedUpTransform);
        _speedUpTransform->SetLocalScale(glm::vec3(1.f));
    }
}

void UISpeedUpProcessing::HideSpeedUpIcon(bool withAnim) {
    // The bounce goes first, or its next punch would work on the same scale as the shrink below.
    StopSpeedUpBounceAnimation();
    // Taps stop counting at once, not after the 0.1 second shrink.
    if (_speedupButtonCollider) _speedupButtonCollider->raycastTarget = false;
    if (!_speedUpIcon) return;
    if (withAnim && _speedUpTransform) {
        engine::SceneObject* icon = _speedUpIcon;
        GetRuntime()
            .Tweens()
            .Scale(*_speedUpTransform, glm::vec3(0.f), kButtonHideTime)
            .SetEase(engine::anim::EaseCurve::InBack)
            .OnComplete([icon] { icon->SetActive(false); });
    } else {
        _speedUpIcon->SetActive(false);
    }
}

void UISpeedUpProcessing::SetSpeedUpButtonInteractable(bool interactable) {
    if (_speedUpButton) _speedUpButton->SetInteractivity(interactable);
}

void UISpeedUpProcessing::ClickOnSpeedUpButton() {
    // Set before the event, so that its listeners already see IsSpeedUpActive() as true.
    _isSpeedUpActive = true;
    SetSpeedUpButtonInteractable(false);
    OnSpeedUpButtonClick.Raise();
    if (_progressImage) _progressImage->color = _speedUpColor;
    HideSpeedUpIcon(true);
    ShowProgressBounceAnimation();
    SetSpeedUpEffect(true);
}

void UISpeedUpProcessing::NewLoopRefresh() {
    if (_isSpeedUpActive) return;
    if (_progressImage) _progressImage->color = _baseColor;
    ShowSpeedUpIcon();
    SetSpeedUpEffect(false);
    ResetProgressScale();
}

void UISpeedUpProcessing::ResetProgressScale() {
    if (!_progressTransform) return;
    GetRuntime().Tweens().Kill(_progressTransform);
    // A killed punch can leave the bar at an in-between size, and the next punch should start from
    // 1.
    _progressTransform->SetLocalScale(glm::vec3(1.f));
}

void UISpeedUpProcessing::ShowProgressBounceAnimation() {
    ResetProgressScale();
    if (_progressTransform)
        GetRuntime().Tweens().PunchScale(*_progressTransform, glm::vec3(kPressPunch, kPressPunch, 0.f), kPressPunchTime, 6, 1.f);
}

void UISpeedUpProcessing::ShowTutorialPointer() {
    // A repeated call restarts the delay: called again after 1 second, the pointer appears 2.5
    // seconds after the first call.
    StopRoutine(_pointer);
    if (Object().ActiveInHierarchy()) _pointer = StartRoutine(PointerRoutine());
}

engine::Routine UISpeedUpProcessing::PointerRoutine() {
    co_await engine::WaitSeconds{kPointerDelay};
    // Checked after the wait, so a press made during the delay keeps the pointer away.
    if (!_isSpeedUpActive && _tutorialPointer) _tutorialPointer->SetActive(true);
    _pointer = {};
}

void UISpeedUpProcessing::HideTutorialPointer() {
    // The pending routine is stopped first, or it could show the pointer after this call hid it.
    StopRoutine(_pointer);
    _pointer = {};
    if (_tutorialPointer) _tutorialPointer->SetActive(false);
}

}  // namespace campfire
