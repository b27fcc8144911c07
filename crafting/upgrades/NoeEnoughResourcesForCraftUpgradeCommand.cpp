/*
 * Opens the window where a missing resource can be got. Execute looks the resource up and chooses
 * by its subtype, then by whether the way to make it is unlocked: if so, the management or
 * crafting window opens focused on the resource, and if not, the upgrade tree opens on the kind
 * that unlocks it. The command changes no stock and buys nothing.
 */
#include "crafting/upgrades/NoeEnoughResourcesForCraftUpgradeCommand.h"

#include <memory>

#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/ResourcesCraftingWindowRequest.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/log/Log.h"
#include "survivors/ui/ManagementWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

// The resource is copied into a member, so the reference passed in need not outlive the
// constructor.
NoeEnoughResourcesForCraftUpgradeCommand::NoeEnoughResourcesForCraftUpgradeCommand(engine::di::Injector& injector,
                                                                                   const eResourceItem& resource)
    : _resource(resource),
      _resources(injector.Get<ResourcesModel>()),
      _craftUpgrades(injector.Get<CraftUpgradesModel>()),
      _crafting(injector.Get<ResourcesCraftingModel>()),
      _windows(&injector.Get<WindowsService>()) {}

void NoeEnoughResourcesForCraftUpgradeCommand::Execute() {
    const auto* resource = _resources.GetResource(_resource);
    // Without the resource there is no subtype to choose by, so nothing opens.
    if (!resource) return;
    // Shared by the refined and items cases, which differ only in the tab they start on.
    const auto craft = [this](eCraftingType tab) {
        auto request = std::make_shared<ResourcesCraftingWindowRequest>();
        request->StartTab = tab;
        request->FocusResource = _resource;
        request->NeedOpenRecipesPopup = true;
        request->QueueType = eWindowQueueType::Force;
        request->PlayOpenSound = false;
        if (!_windows || !_windows->RequestWindow(request)) engine::log::Warning("CRAFT UPGRADES :: the crafting window could not open");
    };
    switch (resource->ResourceSubtype()) {
        case eResourceSubtype::Raw:
            if (resource->IsUnlocked()) {
                // Gathered, not crafted: more survivors on it is the way to more of it.
                auto request = std::make_shared<ManagementWindowRequest>();
                request->FocusResource = _resource;
                request->QueueType = eWindowQueueType::Force;
                if (!_windows || !_windows->RequestWindow(request)) engine::log::Warning("CRAFT UPGRADES :: the management window could not open");
            } else
                _craftUpgrades.OpenCraftUpgradeWindowWithFocus(CraftUpgradesModel::GetUpgradeTypeByResourceType(_resource));
            // Locked iron ore, for example, leads to the UnlockIronCollection node; if no node of
            // the chosen kind is left to buy, the model opens nothing.
            break;
        case eResourceSubtype::Refined:
            if (_crafting.IsUnlocked(eCraftingType::Refined))
                craft(eCraftingType::Refined);
            else
                _craftUpgrades.OpenCraftUpgradeWindowWithFocus(eCraftUpgradeType::Refinery);
            break;
        // Takes every subtype other than Raw and Refined, so a new subtype would land on the items
        // tab unless it gets its own case.
        default:
            if (_crafting.IsUnlocked(eCraftingType::Items))
                craft(eCraftingType::Items);
            else
                _craftUpgrades.OpenCraftUpgradeWindowWithFocus(eCraftUpgradeType::Workshop);
            break;
    }
}

}  // namespace campfire
