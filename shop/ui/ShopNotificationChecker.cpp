/*
 * Shows or hides a notification dot by asking the shop model whether any free offer is active.
 * Start sets the dot once, then checks again after purchases, when a free offer becomes available
 * and when offers unlock.
 */
#include "shop/ui/ShopNotificationChecker.h"

#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"

namespace campfire {

void ShopNotificationChecker::Inject(engine::di::Injector& in) { _shop = in.TryGet<ShopModel>(); }

void ShopNotificationChecker::Start() {
    // Comes before the null check so that without a shop model the dot is still switched off.
    CheckNotification();
    if (!_shop) return;
    _purchased = _shop->OnOfferPurchased.Subscribe([this](ShopOffer& offer) { OnOfferPurchased(offer); });
    _free = _shop->OnFreeOfferAvailable.Subscribe([this] { CheckNotification(); });
    _unlocked = _shop->OnOffersUnlocked.Subscribe([this] { OnOffersUnlocked(); });
}

void ShopNotificationChecker::OnDestroy() {
    _purchased.Reset();
    _free.Reset();
    _unlocked.Reset();
}

void ShopNotificationChecker::CheckNotification() {
    if (notification) notification->SetActive(_shop && _shop->HasAnyActiveFreeOffer());
}

void ShopNotificationChecker::OnOfferPurchased(ShopOffer& offer) {
    // Other purchases are ignored; only taking a free offer leads to a new check here.
    if (offer.Type() == eShopOfferType::Free) CheckNotification();
}

}  // namespace campfire
