/*
 * Sends the player to where the resource can be gathered, while counting and description come from
 * the base class. An unlocked resource leads to the management window, a locked one to the upgrade
 * that its type maps to.
 */
#include "progression/missions/kinds/CollectRawResourcesMission.h"

#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"
#include "survivors/ui/ManagementWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void CollectRawResourcesMission::FocusOnMissionTarget() {
    if (_resources && _resources->IsResourceUnlocked(_config.ResourceType)) {
        if (!_windows) return;
        auto request = std::make_shared<ManagementWindowRequest>();
        request->FocusResource = _config.ResourceType;
        request->QueueType = eWindowQueueType::Force;
        _windows->RequestWindow(request);
        return;
    }
    // Also reached when there is no resources model, since the lock can't be ruled out then.
    if (auto* upgrades = _injector->TryGet<CraftUpgradesModel>())
        upgrades->OpenCraftUpgradeWindowWithFocus(CraftUpgradesModel::GetUpgradeTypeByResourceType(_config.ResourceType));
}

}  // namespace campfire
