#pragma once

#include "progression/missions/kinds/BuyCraftingSlotMission.h"

namespace campfire {

// A refinery slot opened.
class BuyRefinerySlotMission : public BuyCraftingSlotMission {
public:
    eCraftingType CraftingType() const override { return eCraftingType::Refined; }
};

}  // namespace campfire
