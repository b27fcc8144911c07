#include "ui/hiders/UIButtonsHider.h"

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

// Listens from creation, so a block raised before the first frame still moves the row.
void UIButtonsHider::Inject(engine::di::Injector& injector) {
    _blocker = &injector.Get<UiOverlayInputBlockerController>();
    if (!_token.Active()) _token = _blocker->OnUiBlockStatusUpdate.Subscribe([this] { OnUiBlocked(); });
}

void UIButtonsHider::OnDestroy() {
    _token.Reset();
}

void UIButtonsHider::OnUiBlocked() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !_blocker) return;
    // y grows downwards here: one height down takes the row off the bottom edge.
    const float y = _blocker->IsUiBlocked() ? rect->WorldRect().h : 0.f;
    // Real time: a tutorial pauses the game right after lifting a block and then points at
    // these buttons, so a slide on game time would leave them off screen.
    GetRuntime().Tweens().AnchoredMove(*rect, glm::vec2(rect->anchoredPosition.x, y), kDuration).SetUnscaled();
}

}  // namespace campfire
