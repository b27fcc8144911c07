/*
 * Runs the shared popup shading alongside the base canvas's show and hide steps. The base step
 * comes first, so a window without animation has already run its callback and event when the
 * shading is decided. That decision rests on the window's request flags, on what the service
 * reports about open popups, and on whether the shading object is active.
 */
#include "ui/windows/PopupsCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/ShadingFade.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

namespace {
constexpr float kShadingIn = 0.2f;
constexpr float kShadingOut = 0.125f;
}  // namespace

void PopupsCanvas::FadeShading(float from, float to, float duration, bool deactivateAfter, std::function<void()> onFaded) {
    if (shading) ShadingFade::Run(GetRuntime(), *shading, from, to, duration, deactivateAfter, true, std::move(onFaded));
}

void PopupsCanvas::ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow) {
    BaseWindowsCanvas::ShowWindow(window, std::move(onCompleteShow));
    if (!shading || !window.RequestArgs) return;
    const AWindowRequest& r = *window.RequestArgs;
    const bool anyOpen = _windowsService && _windowsService->HasSeveralOpenWindowsByType(eWindowType::Popup);
    if (r.HasOwnShading && anyOpen) {
        // Starts from the present alpha, so a shading caught halfway through its fade doesn't
        // jump.
        FadeShading(shading->color.a, 0.f, r.ShowWithAnimation ? kShadingOut : 0.f, true);
    } else if (!ShadingFade::IsActive(*shading) && r.ShowWithShading) {
        // Reached only while the shading is inactive, so a further popup doesn't restart the fade
        // from 0.
        FadeShading(0.f, shadingAlpha, r.ShowWithAnimation ? kShadingIn : 0.f, false);
    }
}

void PopupsCanvas::HideWindow(AWindowBase& window, std::function<void()> onCompleteHide) {
    BaseWindowsCanvas::HideWindow(window, std::move(onCompleteHide));
    if (!shading || !window.RequestArgs) return;
    const AWindowRequest& r = *window.RequestArgs;
    const bool anyOpen = _windowsService && _windowsService->HasSeveralOpenWindowsByType(eWindowType::Popup);
    if (r.HasOwnShading && anyOpen) {
        // The popup that hid the shared shading is going while others remain, so the shading
        // returns behind them.
        FadeShading(0.f, shadingAlpha, r.ShowWithAnimation ? kShadingIn : 0.f, false);
    } else if (!anyOpen && ShadingFade::IsActive(*shading) && r.ShowWithShading) {
        if (!r.ShowWithAnimation || r.HideInstantly) {
            // With a duration of 0 this clears and deactivates the shading within the call.
            FadeShading(0.f, 0.f, 0.f, true);
        } else {
            // Cleared by the fade itself too: a popup whose close completed before this step
            // (no hide animation) has had its CheckAfterClose already, and a flag left set
            // would hide the shading under the next popup when any later popup closes.
            _isShadingHidingActive = true;
            FadeShading(shading->color.a, 0.f, kShadingOut, true, [this] { _isShadingHidingActive = false; });
        }
    }
}

void PopupsCanvas::CheckAfterClose() {
    // The flag limits this to a closing fade; a shading that is in use stays as it is.
    if (!_isShadingHidingActive) return;
    _isShadingHidingActive = false;
    if (!shading) return;
    // Killing the fade skips its completion, so the flag, the alpha and the deactivation are all
    // handled by hand here.
    ShadingFade::Stop(GetRuntime(), *shading);
    shading->color.a = 0.f;
    shading->Object().SetActive(false);
}

void PopupsCanvas::OnClickShading() {
    if (_windowsService) _windowsService->CloseLastOpenedWindowsByType(eWindowType::Popup);
}

}  // namespace campfire
