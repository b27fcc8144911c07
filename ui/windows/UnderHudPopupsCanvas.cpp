/*
 * Adds a shading to the popups below the HUD, deciding its fade after the base canvas has run the
 * window's own step. The first popup that wants shading activates it, and the hide that finds no
 * other popup reported open fades it away. There is no hiding flag here: the fade's own completion
 * deactivates the object.
 */
#include "ui/windows/UnderHudPopupsCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/ShadingFade.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void UnderHudPopupsCanvas::FadeShading(float from, float to, float duration, bool deactivateAfter) {
    // The false selects scaled time, so this fade slows down or stops with the game clock.
    if (shading) ShadingFade::Run(GetRuntime(), *shading, from, to, duration, deactivateAfter, false);
}

void UnderHudPopupsCanvas::ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow) {
    BaseWindowsCanvas::ShowWindow(window, std::move(onCompleteShow));
    if (!shading || !window.RequestArgs) return;
    const AWindowRequest& r = *window.RequestArgs;
    if (!ShadingFade::IsActive(*shading) && r.ShowWithShading) FadeShading(0.f, shadingAlpha, r.ShowWithAnimation ? 0.2f : 0.f, false);
}

void UnderHudPopupsCanvas::HideWindow(AWindowBase& window, std::function<void()> onCompleteHide) {
    BaseWindowsCanvas::HideWindow(window, std::move(onCompleteHide));
    if (!shading || !window.RequestArgs) return;
    const AWindowRequest& r = *window.RequestArgs;
    const bool anyOpen = _windowsService && _windowsService->HasSeveralOpenWindowsByType(eWindowType::UnderHudPopup);
    if (anyOpen || !ShadingFade::IsActive(*shading) || !r.ShowWithShading) return;
    // The length follows ShowWithAnimation: 0.125 s with it, at once without.
    FadeShading(shading->color.a, 0.f, r.ShowWithAnimation ? 0.125f : 0.f, true);
}

void UnderHudPopupsCanvas::OnClickShading() {
    if (_windowsService) _windowsService->CloseLastOpenedWindowsByType(eWindowType::UnderHudPopup);
}

}  // namespace campfire
