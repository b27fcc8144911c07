#include "ui/hud/TopHUD.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hud/ShowHUDAbovePopupSignal.h"
#include "ui/hud/ShowTopHUDSignal.h"

namespace campfire {

void TopHUD::Inject(engine::di::Injector& injector) {
    _abovePopup = injector.TryGet<ShowHUDAbovePopupSignal>();
    _showTop = injector.TryGet<ShowTopHUDSignal>();
}

void TopHUD::Start() {
    if (_abovePopup) _abovePopupListener = _abovePopup->AddListener([this](bool show) { ShowHUDAbovePopup(show); });
    if (_showTop) _showTopListener = _showTop->AddListener([this](bool show) { ShowTopHUD(show); });
}

void TopHUD::OnDestroy() {
    if (_abovePopup && _abovePopupListener) _abovePopup->RemoveListener(_abovePopupListener);
    if (_showTop && _showTopListener) _showTop->RemoveListener(_showTopListener);
}

void TopHUD::ShowTopHUD(bool needShow) {
    if (!canvasGroup) return;
    canvasGroup->alpha = needShow ? 1.f : 0.f;
    canvasGroup->blocksRaycasts = needShow;
}

void TopHUD::ShowHUDAbovePopup(bool needShow) {
    for (auto* canvas : itemCanvases)
        if (canvas) canvas->sortOrder = needShow ? kAbovePopupSortOrder : kSortOrder;
}

}  // namespace campfire
