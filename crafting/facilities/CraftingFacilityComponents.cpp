/*
 * Connects the crafting buildings to the rest of the game: one function binds the implementation
 * behind the storage tab locks, the other registers the four building types with the component
 * registry under fixed names.
 */
#include "crafting/facilities/CraftingFacilityComponents.h"

#include "core/contexts/GameBindings.h"
#include "crafting/facilities/CraftingStorageTabLocks.h"
#include "crafting/facilities/LostTempleFacility.h"
#include "crafting/facilities/ObservatoryFacility.h"
#include "crafting/facilities/RefineryFacility.h"
#include "crafting/facilities/WorkshopFacility.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void BindCraftingFacilities(GameBindings& b) { b.Model<IStorageTabLocks, CraftingStorageTabLocks>(); }

void RegisterCraftingFacilityComponents(engine::ComponentRegistry& r) {
    r.Register<RefineryFacility>("RefineryFacility", &RefineryFacility::ReadFields);
    r.Register<WorkshopFacility>("WorkshopFacility", &WorkshopFacility::ReadFields);
    // This type and the next are registered without a field reader, as neither declares serialized
    // fields of its own.
    r.Register<ObservatoryFacility>("ObservatoryFacility");
    r.Register<LostTempleFacility>("LostTempleFacility");
}

}  // namespace campfire
