/*
 * Gates taps on the interactable flag and the object being active and enabled, then runs the
 * callback and the tap effect.
 */
#include "ui/buttons/UIBasicButton.h"

#include "core/input/ScreenTapController.h"
#include "engine/di/Injector.h"
#include "ui/buttons/UIButtonAnimator.h"

namespace campfire {

void UIBasicButton::Inject(engine::di::Injector& injector) {
    _tap = injector.TryGet<ScreenTapController>();  // none on a screen without the island's tap selection
}

void UIBasicButton::SetInteractivity(bool active) {
    interactable = active;
    if (_animations) _animations->SetActive(active);
}

void UIBasicButton::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    if (_onClick) _onClick();
    // Shown even when no callback is set, but not for a refused tap.
    if (_tap) _tap->Tap();
}

}  // namespace campfire
