#include "crafting/CraftingBindings.h"

#include "core/contexts/GameBindings.h"
#include "crafting/resources/GameStartCraftingCommand.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgradesModel.h"

namespace campfire {

void BindCrafting(GameBindings& b) {
    b.SaveRecord<CraftUpgradesModelSave>(0);
    b.SaveRecord<ResourcesCraftingModelSave>(16);

    b.Model<CraftUpgradesModel>();
    b.Model<ResourcesCraftingModel>();

    b.Signal<ActivateCraftUpgradesSignal>();

    b.StartStep<GameStartCraftingCommand>(eGameStartStep::GameStartCrafting);
}

}  // namespace campfire
