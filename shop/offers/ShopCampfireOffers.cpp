/*
 * Passes a newly reached campfire level on to the shop model, which decides whether that level
 * opens any offers.
 */
#include "shop/offers/ShopCampfireOffers.h"

#include "engine/di/Injector.h"
#include "shop/offers/ShopModel.h"

namespace campfire {

ShopCampfireOffers::ShopCampfireOffers(engine::di::Injector& injector) : _shop(injector.Get<ShopModel>()) {}

void ShopCampfireOffers::UnlockOffersByCampfire(int campfireLevel) { _shop.UnlockOffersByCampfire(campfireLevel); }

}  // namespace campfire
