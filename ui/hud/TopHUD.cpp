/*
 * Keeps the top bar in line with the game: signals show or hide it and lift its counters above
 * popups, while the expedition's state and the campfire's level decide which counters are active.
 * Inject has to run before Start, which subscribes to all four sources and uses the last two
 * without a null check.
 */
#include "ui/hud/TopHUD.h"

#include "engine/ui/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "base/constants/Gameplay.h"
#include "ui/hud/ICampfireLevel.h"
#include "ui/hud/IPickaxeActivity.h"
#include "ui/hud/WalletHud.h"
#include "ui/hud/ShowHUDAbovePopupSignal.h"
#include "ui/hud/ShowTopHUDSignal.h"

namespace campfire {

void TopHUD::Inject(engine::di::Injector& injector) {
    _abovePopup = &injector.Get<ShowHUDAbovePopupSignal>();
    _showTop = &injector.Get<ShowTopHUDSignal>();
    _campfire = &injector.Get<ICampfireLevel>();
    _pickaxe = &injector.Get<IPickaxeActivity>();
}

void TopHUD::Start() {
    if (_abovePopup) _abovePopupListener = _abovePopup->AddListener([this](bool show) { ShowHUDAbovePopup(show); });
    if (_showTop) _showTopListener = _showTop->AddListener([this](bool show) { ShowTopHUD(show); });
    _activity = _pickaxe->SubscribePickaxeActivity([this](bool) { CheckItemsActivityByPickaxe(); });
    _levelUp = _campfire->SubscribeCampfireLevelUp([this](int level) { OnCampfireLevelUp(level); });
    // The subscriptions report changes only, so the state at start is applied by hand.
    CheckItemsActivityByPickaxe();
}

void TopHUD::OnDestroy() {
    // The listeners capture this, so they are released before the view is gone.
    _abovePopupListener.Reset();
    _showTopListener.Reset();
    _activity.Reset();
    _levelUp.Reset();
}

void TopHUD::CheckItemsActivityByPickaxe() {
    // The counters swap only once the expedition is open.
    if (_campfire->CampfireLevel() < Constants::Gameplay::PickaxeUnlockCampfireLevel) return;
    // Below the unlock level this point is not reached, and the counters keep the active state
    // they already had.
    const bool active = _pickaxe->IsPickaxeActive();
    if (pickaxeItem) pickaxeItem->SetActive(active);
    if (adTicketsItem) adTicketsItem->SetActive(!active);
    if (wallet) wallet->SetItemsActiveByPickaxe(active);
}

void TopHUD::OnCampfireLevelUp(int level) {
    // Reaching the unlock level lifts the early return above, so the swap is applied at that
    // moment; later changes come through the activity subscription.
    if (level == Constants::Gameplay::PickaxeUnlockCampfireLevel) CheckItemsActivityByPickaxe();
}

void TopHUD::ShowTopHUD(bool needShow) {
    if (!canvasGroup) return;
    canvasGroup->alpha = needShow ? 1.f : 0.f;
    // Alpha alone would leave an invisible bar that still catches touches.
    canvasGroup->blocksRaycasts = needShow;
}

void TopHUD::ShowHUDAbovePopup(bool needShow) {
    for (auto* canvas : itemCanvases)
        if (canvas) canvas->sortOrder = needShow ? kAbovePopupSortOrder : kSortOrder;
}

}  // namespace campfire
