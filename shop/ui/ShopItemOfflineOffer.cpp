/*
 * Presents an offer of extra offline hours, in the shop or in a popup. Services come through
 * Inject, while SetData brings the offer and says where the card sits. In the popup,
 * ApplyLimitState switches between the buyable and the used-up look, at once and again after a
 * purchase. In the shop, Refresh redraws the price and disables the button when the limit is
 * reached.
 */
#include "shop/ui/ShopItemOfflineOffer.h"

#include <cmath>
#include <memory>

#include "base/utils/RoundingExtensions.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopOffer.h"
#include "shop/popups/OfflineOfferPopupRequest.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

std::string ShopItemOfflineOffer::FormatHours(float hours) {
    // Halves go to the even neighbour: 2.5 gives "+2 HOURS" and 3.5 gives "+4 HOURS".
    return "+" + std::to_string(static_cast<long long>(RoundingExtensions::RoundToEven(hours))) + " HOURS";
}

void ShopItemOfflineOffer::Inject(engine::di::Injector& in) {
    // Each service is optional: without the signal buying does nothing, and without the windows
    // service the info button does nothing.
    _purchase = in.TryGet<PurchaseShopOfferSignal>();
    _windows = in.TryGet<WindowsService>();
    _audio = in.TryGet<AudioService>();  // none: silent
    _configs = in.TryGet<ConfigsProviderService>();
}

void ShopItemOfflineOffer::Awake() {
    // The price is drawn again below because SetData may have run while _configs was still null,
    // which leaves the currency icon unset. A used-up offer in the popup is left out, since
    // price.Show would turn on a price group that ApplyLimitState has hidden.
    engine::di::View::Awake();
    // Given its offer before it first woke (made under a hidden tab): its price icon now.
    if (_offer && !(_inPopup && _offer->IsLimitReached())) price.Show(*_offer, _configs);
    if (buyButton) _buy = buyButton->OnClicked.Subscribe([this] { OnBuy(); });
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfo(); });
}

void ShopItemOfflineOffer::OnDestroy() {
    _buy.Reset();
    _info.Reset();
    _removed.Reset();
    _purchased.Reset();
}

void ShopItemOfflineOffer::SetData(ShopOffer& offer, ShopModel* shopModel, bool setInPopup) {
    _offer = &offer;
    _shop = shopModel;
    _inPopup = setInPopup;
    if (titleText) titleText->text = offer.Name();
    if (valueText) valueText->text = FormatHours(offer.GetFirstReward().Amount);
    price.Show(offer, _configs);
    // Passes the offer's removal on with this card as the argument, so a listener knows which card
    // to drop.
    _removed = offer.OnOfferRemoved.Subscribe([this] { OnRemoved.Raise(*this); });
    if (enabledText) enabledText->SetActive(false);
    if (buyButton) buyButton->SetInteractivity(true);
    if (!setInPopup) return;
    // Has to follow price.Show and the button reset above, because it overrides both when the
    // limit is already reached.
    ApplyLimitState();
    // A used-up offer is already in its final look, so only one that can still be bought listens
    // for purchases.
    if (!offer.IsLimitReached()) _purchased = offer.OnOfferPurchased.Subscribe([this] { ApplyLimitState(); });
}

void ShopItemOfflineOffer::Refresh() {
    if (!_offer) return;
    price.Show(*_offer, _configs);
    if (buyButton) buyButton->SetInteractivity(!_offer->IsLimitReached());
}

void ShopItemOfflineOffer::ApplyLimitState() {
    if (!_offer) return;
    const bool reached = _offer->IsLimitReached();
    if (buyButton) buyButton->SetInteractivity(!reached);
    if (enabledText) enabledText->SetActive(reached);
    // At the limit both price groups are hidden; below it exactly one shows, chosen by whether the
    // offer is Direct.
    if (price.priceLabelGroup) price.priceLabelGroup->SetActive(!reached && ShopItemPrice::IsDirect(*_offer));
    if (price.priceGroup) price.priceGroup->SetActive(!reached && !ShopItemPrice::IsDirect(*_offer));
    if (infoButton) infoButton->Object().SetActive(!reached);
}

void ShopItemOfflineOffer::OnBuy() {
    // The limit is checked again here because SetData enables the button in the shop without
    // looking at it.
    if (!_offer || _offer->IsLimitReached() || !_purchase) return;
    if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
    _purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

void ShopItemOfflineOffer::OnInfo() {
    if (!_offer || _offer->IsLimitReached() || !_windows) return;
    auto request = std::make_shared<OfflineOfferPopupRequest>();
    request->Offer = _offer;
    _windows->RequestWindow(request);
}

}  // namespace campfire
