#include "crafting/CraftingBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "crafting/facilities/CraftingFacilityComponents.h"
#include "crafting/resources/GameStartCraftingCommand.h"
#include "crafting/resources/RefinedCraftingUnlock.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgradesModel.h"

namespace campfire {

void BindCrafting(GameBindings& b, engine::ComponentRegistry& r) {
    b.SaveRecord<CraftUpgradesModelSave>(0);
    b.SaveRecord<ResourcesCraftingModelSave>(16);

    b.Model<CraftUpgradesModel>();
    b.Model<ResourcesCraftingModel>();
    b.Model<IRefinedCraftingUnlock, RefinedCraftingUnlock>();

    b.Signal<ActivateCraftUpgradesSignal>();

    b.StartStep<GameStartCraftingCommand>(eGameStartStep::GameStartCrafting);
    BindCraftingFacilities(b);

    // Component types that templates and scenes may name.
    RegisterCraftingFacilityComponents(r);
}

}  // namespace campfire
