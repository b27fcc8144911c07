#include "crafting/ui/CraftingShopLink.h"

#include "engine/log/Log.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

bool CraftingShopLink::OpenSpeedUpTokenOffer(WindowsService* windows) {
    auto request = windows ? windows->NewRequestByName(kShopWindow) : nullptr;
    if (!request) {
        engine::log::Info("CRAFTING :: too few speed-up tokens; the shop's token offer (ShopWindowWindowRequest) is not in the game yet");
        return false;
    }
    request->QueueType = eWindowQueueType::Force;
    return windows->RequestWindow(std::move(request));
}

}  // namespace campfire
