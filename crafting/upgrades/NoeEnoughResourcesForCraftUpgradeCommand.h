#pragma once

#include "base/enums/eResourceItem.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CraftUpgradesModel;
class ResourcesCraftingModel;
class ResourcesModel;
class WindowsService;

// Routes a missing resource to where it is made: the survivors on a raw resource, the tree on
// its unlock, the refinery or workshop on its recipe, or the tree on the facility.
class NoeEnoughResourcesForCraftUpgradeCommand : public engine::di::Command {
public:
    NoeEnoughResourcesForCraftUpgradeCommand(engine::di::Injector& injector, const eResourceItem& resource);
    void Execute() override;

private:
    eResourceItem _resource;
    ResourcesModel& _resources;
    CraftUpgradesModel& _craftUpgrades;
    ResourcesCraftingModel& _crafting;
    WindowsService* _windows;
};

}  // namespace campfire
