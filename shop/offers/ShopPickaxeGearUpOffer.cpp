/*
 * Looks up the first unlocked gear-up special offer and, if there is one, requests a queued popup
 * that carries it.
 */
#include "shop/offers/ShopPickaxeGearUpOffer.h"

#include <memory>

#include "engine/di/Injector.h"
#include "shop/offers/PickaxeSpecialOfferPopupRequest.h"
#include "shop/offers/ShopModel.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

ShopPickaxeGearUpOffer::ShopPickaxeGearUpOffer(engine::di::Injector& injector) : _injector(injector), _shop(injector.Get<ShopModel>()) {}

bool ShopPickaxeGearUpOffer::TryOpenGearUpOffer() {
    ShopOffer* offer = _shop.GetOffer(eShopOfferType::SpecialOffer, eShopCategory::GearUp);
    if (!offer) return false;
    auto request = std::make_shared<PickaxeSpecialOfferPopupRequest>();
    request->Offer = offer;
    request->QueueType = eWindowQueueType::Queued;
    // The windows service is optional. The result tells whether an offer was found, so it is true
    // even without a service to show it.
    if (auto* windows = _injector.TryGet<WindowsService>()) windows->RequestWindow(request);
    return true;
}

}  // namespace campfire
