/*
 * Ties the shared crafting building to the items recipes; the two type overrides are all that sets
 * it apart, and it keeps the empty SetWorkingExtras.
 */
#pragma once

#include "crafting/facilities/CraftingFacility.h"

namespace campfire {

// Crafts items from refined goods.
class WorkshopFacility : public CraftingFacility {
public:
    static void ReadFields(WorkshopFacility& c, const engine::ComponentFields& f) { ReadCraftingFields(c, f); }

    eFacilityType FacilityType() const override { return eFacilityType::Workshop; }
    eCraftingType CraftingType() const override { return eCraftingType::Items; }
};

}  // namespace campfire
