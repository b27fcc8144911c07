/*
 * Asks for the shop on its consumables tab, focused on the speed-up token offer and queued with
 * Force.
 */
#include "crafting/ui/CraftingShopLink.h"

#include <memory>

#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

// Without a service it returns false; otherwise the answer is RequestWindow's own.
bool CraftingShopLink::OpenSpeedUpTokenOffer(WindowsService* windows) {
    if (!windows) return false;
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->StartTab = eShopCategory::Consumables;
    request->NeedFocusOnOffer = true;
    request->FocusOffer = eShopOfferType::SpeedUpTokens;
    request->QueueType = eWindowQueueType::Force;
    return windows->RequestWindow(std::move(request));
}

}  // namespace campfire
