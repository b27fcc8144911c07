/*
 * Opens the wallet panel from its button and closes it on the next new touch. Awake collapses the
 * panel to zero scale; a click then runs the show tween, while Update polls the touch state every
 * frame and starts the hide tween. Two flags link the polled touches with the button's clicks: one
 * marks the opening touch as still held, the other marks a close whose click must be ignored.
 */
#include "ui/hud/WalletHud.h"

#include "core/audio/AudioService.h"
#include "core/input/InputService.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

namespace {
void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void WalletHud::Inject(engine::di::Injector& injector) {
    _input = &injector.Get<InputService>();
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
}

// Awake and both tweens must scale the same object, so all of them ask here; the component's own
// object is the last resort.
engine::SceneObject& WalletHud::ScaledObject() const { return panelTransform ? *panelTransform : (panel ? *panel : Object()); }

void WalletHud::Awake() {
    View::Awake();
    if (button) _click = button->OnClicked.Subscribe([this] { OnButtonClick(); });
    ScaledObject().GetTransform().SetLocalScale(glm::vec3(0.f));
    SetActive(panel, false);
}

void WalletHud::OnDestroy() {
    _click.Reset();
}

void WalletHud::SetItemsActiveByPickaxe(bool isActive) {
    SetActive(pickaxeItem, !isActive);
    SetActive(pickaxeAnimations, !isActive);
    SetActive(adTicketItem, isActive);
    SetActive(adTicketAnimations, isActive);
}

void WalletHud::OnButtonClick() {
    if (_isPanelActive) return;
    if (_wasHidByTouch) {
        // The flag is spent on this one click, so the next tap opens the panel again.
        _wasHidByTouch = false;
        return;
    }
    if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
    ShowPanelAnimation();
}

void WalletHud::ShowPanelAnimation() {
    SetActive(panel, true);
    _isPanelActive = true;
    // Without this, Update would take the finger still resting on the button for a new touch and
    // close the panel at once.
    _touch = _input && _input->IsScreenTouched();
    SetActive(arrowUp, false);
    SetActive(arrowDown, true);
    auto& t = ScaledObject().GetTransform();
    auto& tweens = GetRuntime().Tweens();
    // A hide still running would end by switching off the panel that has just been reopened.
    tweens.Kill(&t);
    tweens.Scale(t, 1.f, kShowDuration).SetEase(engine::anim::EaseCurve::OutBack);
}

void WalletHud::HidePanelAnimation() {
    _isPanelActive = false;
    SetActive(arrowUp, true);
    SetActive(arrowDown, false);
    auto& t = ScaledObject().GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&t);
    tweens.Scale(t, 0.f, kHideDuration).SetEase(engine::anim::EaseCurve::InBack).OnComplete([this] {
        // A closing touch away from the button brings no click to spend the flag, so it lapses
        // here.
        _wasHidByTouch = false;
        SetActive(panel, false);
    });
}

void WalletHud::Update() {
    if (!_input) return;
    const bool touched = _input->IsScreenTouched();
    if (touched && _touch) return;  // the touch that opened the panel is still held
    if (!touched && _touch) _touch = false;
    if (touched && _isPanelActive) {
        _wasHidByTouch = true;
        HidePanelAnimation();
    }
}

}  // namespace campfire
