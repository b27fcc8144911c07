#pragma once

#include "crafting/eCraftingType.h"
#include "progression/missions/AMission.h"

namespace campfire {

// A crafting slot opened; the go button opens its building.
class BuyCraftingSlotMission : public AMission {
public:
    virtual eCraftingType CraftingType() const = 0;
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

private:
    float CurrentValue() const;
};

}  // namespace campfire
