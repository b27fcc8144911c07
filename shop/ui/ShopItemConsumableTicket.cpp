/*
 * Extends the consumable card with an info button that requests the ad-ticket popup for the bound
 * offer. Everything else about the card comes from the base class.
 */
#include "shop/ui/ShopItemConsumableTicket.h"

#include <memory>

#include "shop/popups/AdTicketsOfferPopupRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void ShopItemConsumableTicket::Awake() {
    ShopItemConsumable::Awake();
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfoClick(); });
}

void ShopItemConsumableTicket::OnDestroy() {
    _info.Reset();
    // The base call releases the click and currency handlers, which capture this card.
    ShopItemConsumable::OnDestroy();
}

void ShopItemConsumableTicket::OnInfoClick() {
    if (!_offer || !_context.Windows) return;
    auto request = std::make_shared<AdTicketsOfferPopupRequest>();
    request->Offer = _offer;
    _context.Windows->RequestWindow(request);
}

}  // namespace campfire
