#pragma once

#include "progression/missions/kinds/BuyCraftingSlotMission.h"

namespace campfire {

// A workshop slot opened.
class BuyWorkshopSlotMission : public BuyCraftingSlotMission {
public:
    eCraftingType CraftingType() const override { return eCraftingType::Items; }
};

}  // namespace campfire
