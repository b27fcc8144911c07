/*
 * Drives the item of a free offer that is either ready to claim or reloading on a timer. SetData
 * stores the offer and fills the fixed texts and icon, and UpdateData, which does nothing before
 * that, follows the offer's state. A click on a ready offer sends it to the purchase signal.
 */
#include "shop/ui/ShopFreeOfferItem.h"

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/ui/ShopItemConsumable.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

void ShopFreeOfferItem::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
}

void ShopFreeOfferItem::OnEnable() {
    // Brings back the countdown of an offer still reloading, since SetState starts none while the
    // item is hidden.
    if (_offer) SetState(_offer->State());
}

void ShopFreeOfferItem::OnDestroy() {
    _click.Reset();
    _state.Reset();
}

void ShopFreeOfferItem::SetData(ShopFreeOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    if (titleText) titleText->text = offer.Name();
    if (rewardIcon) rewardIcon->sprite = offer.Icon();
    if (valueText) valueText->text = ShopItemConsumable::FormatCount(offer.GetFirstReward().Amount);
}

void ShopFreeOfferItem::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    _context = context;
    _state = _offer->OnStateChanged.Subscribe([this](eFreeOfferState state) { SetState(state); });
    // The subscription only reports later changes, so the current state is applied by hand.
    SetState(_offer->State());
}

void ShopFreeOfferItem::Unsubscribe() {
    if (!_offer) return;
    // Only the state is released: the click is bound once in Awake and has to last until
    // OnDestroy.
    _state.Reset();
}

void ShopFreeOfferItem::SetState(eFreeOfferState state) {
    const bool reload = state == eFreeOfferState::Reload;
    if (button) button->SetInteractivity(!reload);
    if (timerContainer) timerContainer->SetActive(reload);
    if (notification) notification->SetActive(!reload);
    // The old countdown goes first in either state, so a second Reload call replaces the routine
    // and does not add one.
    StopRoutine(_countdown);
    if (reload && Object().ActiveInHierarchy()) _countdown = StartRoutine([this] { return Countdown(); });
}

engine::Routine ShopFreeOfferItem::Countdown() {
    while (_offer && _offer->State() == eFreeOfferState::Reload) {
        if (timeText) timeText->text = TextFormatterExtensions::exToFullTimeFormat(_offer->TimeLeft());
        if (progressBar) progressBar->SetProgress(_offer->TimerProgress());
        // With kTimerPeriod at 0.1 the text and the bar are refreshed about ten times a second of
        // real time.
        co_await engine::WaitRealtime{kTimerPeriod};
    }
}

void ShopFreeOfferItem::OnClick() {
    // Checks the offer's own state and not the button's look, so a click during Reload plays no
    // sound and sends nothing.
    if (!_offer || _offer->State() == eFreeOfferState::Reload || !_context.Purchase) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

}  // namespace campfire
