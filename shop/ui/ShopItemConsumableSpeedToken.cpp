/*
 * Adds an info button to the consumable card, which opens a popup for the same offer through the
 * windows service. Buying, price and currency tracking stay with the base class.
 */
#include "shop/ui/ShopItemConsumableSpeedToken.h"

#include <memory>

#include "shop/popups/SpeedUpTokensOfferPopupRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void ShopItemConsumableSpeedToken::Awake() {
    // The base call subscribes the buy button; without it, taps on the card would buy nothing.
    ShopItemConsumable::Awake();
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfoClick(); });
}

void ShopItemConsumableSpeedToken::OnDestroy() {
    _info.Reset();
    ShopItemConsumable::OnDestroy();
}

void ShopItemConsumableSpeedToken::OnInfoClick() {
    if (!_offer || !_context.Windows) return;
    auto request = std::make_shared<SpeedUpTokensOfferPopupRequest>();
    request->Offer = _offer;
    _context.Windows->RequestWindow(request);
}

}  // namespace campfire
