/*
 * Opens the crafting window on a given tab for missions that lead there. It does nothing while
 * that crafting type is locked or a model is absent, so callers needn't check first.
 */
#include "progression/missions/kinds/CraftingWindowFocus.h"

#include <memory>

#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/ResourcesCraftingWindowRequest.h"
#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void CraftingWindowFocus::Open(engine::di::Injector& injector, eCraftingType type, bool openRecipes) {
    auto* crafting = injector.TryGet<ResourcesCraftingModel>();
    auto* windows = injector.TryGet<WindowsService>();
    if (!crafting || !windows || !crafting->IsUnlocked(type)) return;
    auto request = std::make_shared<ResourcesCraftingWindowRequest>();
    request->StartTab = type;
    request->QueueType = eWindowQueueType::Force;
    // The recipes popup comes up together with the window, whose own opening sound is turned off.
    if (openRecipes) {
        request->NeedOpenRecipesPopup = true;
        request->PlayOpenSound = false;
    }
    windows->RequestWindow(request);
}

}  // namespace campfire
