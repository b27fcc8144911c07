/*
 * Announces the next region with the gameplay UI hidden, and holds back its close button for a
 * moment. Opening hides the UI, hooks up the button, schedules its appearance and scales the
 * content to the display; closing brings the UI back and drops the click subscription. Each
 * template reference is optional, and a null one skips its step.
 */
#include "world/objectives/NextRegionWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Injector.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/tweens/TweenExtensions.h"
#include "base/utils/SceneObjectExtensions.h"

namespace campfire {

float NextRegionWindow::ContentScale(float referenceWidth, float referenceHeight, float displayWidth, float displayHeight) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(referenceWidth > 0.f && referenceHeight > 0.f && displayWidth > 0.f && displayHeight > 0.f)) return 1.f;
    // A 1000 by 2000 reference on an 800 by 2000 display gives 0.5 / 0.4 = 1.25. On a 1000 by 1000
    // display it gives 0.5, which is raised to 1.
    const float scale = (referenceWidth / referenceHeight) / (displayWidth / displayHeight);
    return std::isfinite(scale) ? std::max(scale, 1.f) : 1.f;
}

void NextRegionWindow::Inject(engine::di::Injector& injector) { _showGameplayUI = &injector.Get<ShowGameplayUISignal>(); }

void NextRegionWindow::OnOpened() {
    AWindowWithArgs::OnOpened();
    // The gameplay UI goes at once while the announcement is up.
    if (_showGameplayUI) _showGameplayUI->Dispatch(false, true);
    if (_closeButton) {
        _closeToken.Reset();
        _closeToken = _closeButton->OnClicked.Subscribe([this] { Close(); });
    }
    if (_closeButtonGrp) {
        _closeButtonGrp->alpha = 0.f;
        _closeButtonGrp->interactable = false;
        _closeButtonGrp->blocksRaycasts = false;
        // A delay still running from an earlier opening would reveal the button too early in this
        // one.
        StopRoutine(_showClose);
        _showClose = SceneObjectExtensions::exRunDelayed(*this, kCloseDelay, [this] {
            if (!_closeButtonGrp) return;
            // Clicks are accepted from the start of the fade, not from its end.
            _closeButtonGrp->interactable = true;
            _closeButtonGrp->blocksRaycasts = true;
            TweenExtensions::DoSetAlpha(*_closeButtonGrp, 1.f, kCloseFadeTime);
        });
    }
    if (_animTransform) {
        // Without a parent canvas the display equals the reference, so the scale is 1.
        glm::vec2 display{engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight};
        if (auto* canvas = Object().GetComponentInParent<engine::Canvas>()) display = canvas->size;
        const float s = ContentScale(engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight,
                                     display.x, display.y);
        _animTransform->GetTransform().SetLocalScale({s, s, s});
    }
}

void NextRegionWindow::OnBeforeClose() {
    AWindowWithArgs::OnBeforeClose();
    if (_showGameplayUI) _showGameplayUI->Dispatch(true, true);
    _closeToken.Reset();
}

}  // namespace campfire
