/*
 * Drives the item of a free loot box from its offer's state. SetData must come first, as it stores
 * the offer; UpdateData then subscribes to state, rewarded video and ticket changes and applies
 * the current state. SetState picks the button to show and runs the countdown while the offer
 * reloads. Both buttons end in the same purchase signal.
 */
#include "shop/ui/ShopFreeLootBoxItem.h"

#include <memory>

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/popups/LootBoxOfferPopupRequest.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/rewarded/RewardedModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ShopFreeLootBoxItem::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
    if (rvButton) _rvClick = rvButton->OnClicked.Subscribe([this] { OnClick(); });
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfoClick(); });
}

void ShopFreeLootBoxItem::OnEnable() {
    // SetState starts no countdown on a hidden item, so the state is applied again when the item
    // is shown.
    if (_offer) SetState(_offer->State());
}

void ShopFreeLootBoxItem::OnDestroy() {
    _click.Reset();
    _rvClick.Reset();
    _info.Reset();
    Unsubscribe();
}

void ShopFreeLootBoxItem::SetData(ShopFreeOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    if (titleText) titleText->text = offer.Name();
    if (rewardIcon) rewardIcon->sprite = offer.Icon();
}

void ShopFreeLootBoxItem::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    _context = context;
    _state = _offer->OnStateChanged.Subscribe([this](eFreeOfferState state) { SetState(state); });
    if (_context.Rewarded) _rewarded = _context.Rewarded->OnRewardedStatusChanged.Subscribe([this] { RefreshRewardedButton(); });
    if (_context.Storage)
        _currency = _context.Storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // Only the ticket count bears on the rewarded button, so changes of other currencies
            // are ignored.
            if (item == eStorageItem::AdTicket) RefreshRewardedButton();
        });
    SetState(_offer->State());
}

// The button clicks stay subscribed here, because Awake binds them and a later UpdateData would
// not bring them back.
void ShopFreeLootBoxItem::Unsubscribe() {
    _state.Reset();
    _rewarded.Reset();
    _currency.Reset();
}

void ShopFreeLootBoxItem::SetState(eFreeOfferState state) {
    if (!_offer) return;
    const bool reload = state == eFreeOfferState::Reload;
    const bool viewLeft = _offer->RewardedLeft() > 0;
    if (button) {
        // Reloading with 1 view left hides this button and shows the rewarded one. With 0 left
        // this one stays visible but disabled, above the running timer. Outside Reload it is shown
        // and enabled, whatever the views left.
        button->Object().SetActive(!reload || !viewLeft);
        button->SetInteractivity(!reload);
    }
    if (rvButton) rvButton->Object().SetActive(reload && viewLeft);
    // Lit whenever the box can be had, be it at once or through a rewarded view.
    if (notification) notification->SetActive(!reload || viewLeft);
    if (timerContainer) timerContainer->SetActive(reload);
    // Stopped before any restart, so repeated calls never leave two countdowns running.
    StopRoutine(_countdown);
    if (!reload) return;
    // The rewarded button has just been shown, so its readiness and ticket look are set now
    // instead of at the next event.
    RefreshRewardedButton();
    if (Object().ActiveInHierarchy()) _countdown = StartRoutine([this] { return Countdown(); });
}

void ShopFreeLootBoxItem::RefreshRewardedButton() {
    if (!_offer || !_context.Rewarded) return;
    if (_offer->State() != eFreeOfferState::Reload || _offer->RewardedLeft() <= 0) return;
    if (rvButton) rvButton->SetInteractivity(_context.Rewarded->IsRewardedReady());
    if (rvVisuals) rvVisuals->SetAvailableTicket(_context.Rewarded->CanUseAdTicket());
}

engine::Routine ShopFreeLootBoxItem::Countdown() {
    // The state is read again after every wait, so the loop ends by itself once the offer leaves
    // Reload.
    while (_offer && _offer->State() == eFreeOfferState::Reload) {
        if (timeText) timeText->text = TextFormatterExtensions::exToFullTimeFormat(_offer->TimeLeft());
        if (progressBar) progressBar->SetProgress(_offer->TimerProgress());
        co_await engine::WaitRealtime{kTimerPeriod};
    }
}

void ShopFreeLootBoxItem::OnClick() {
    if (!_offer || !_context.Purchase) return;
    // Serves both buttons: a reloading offer passes while a view is left, and is refused at 0.
    if (_offer->State() == eFreeOfferState::Reload && _offer->RewardedLeft() <= 0) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

void ShopFreeLootBoxItem::OnInfoClick() {
    if (!_offer || !_context.Windows) return;
    auto request = std::make_shared<LootBoxOfferPopupRequest>();
    request->Offer = _offer;
    _context.Windows->RequestWindow(request);
}

}  // namespace campfire
