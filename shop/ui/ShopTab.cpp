/*
 * Holds what shop tabs share: visibility, scroll position and the free offer notification, whose
 * flag is kept here and mirrored on the navigation button.
 */
#include "shop/ui/ShopTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/ShopNavigationButton.h"

namespace campfire {

void ShopTab::Show(bool state) { Object().SetActive(state); }

void ShopTab::ResetScrollRect() {
    if (!scrollRect) return;
    // Stops leftover scrolling first, so that it cannot carry the view away from the top again.
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.f});
}

void ShopTab::SetNotificationActive(bool state) {
    _isNotificationActive = state;
    if (navigationButton) navigationButton->ShowNotificationDot(state);
}

void ShopTab::CheckNotification() {
    bool active = false;
    // Without a shop model no offer counts as available, and the dot goes out.
    if (_context.Shop)
        for (auto* offer : _context.Shop->GetFreeOffers(Category))
            active = active || offer->State() == eFreeOfferState::Available;
    SetNotificationActive(active);
}

void ShopTab::ListenToFreeOffers(const std::vector<ShopFreeOffer*>& offers) {
    // Old subscriptions go first, so listening again does not leave two callbacks per offer.
    _freeStates.clear();
    for (auto* offer : offers) _freeStates.push_back(offer->OnStateChanged.Subscribe([this](eFreeOfferState) { CheckNotification(); }));
}

}  // namespace campfire
