#pragma once

#include "crafting/facilities/CraftingFacility.h"

namespace campfire {

class RotatorComponent;

// Turns raw resources into refined ones; its saw turns while it works.
class RefineryFacility : public CraftingFacility {
public:
    static void ReadFields(RefineryFacility& c, const engine::ComponentFields& f);

    eFacilityType FacilityType() const override { return eFacilityType::Refinery; }
    eCraftingType CraftingType() const override { return eCraftingType::Refined; }

    RotatorComponent* _sawRotation = nullptr;

protected:
    void SetWorkingExtras(bool working) override;
};

}  // namespace campfire
