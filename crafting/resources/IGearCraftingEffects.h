#pragma once

namespace campfire {

// The crafting-time factors of the equipped gear (1 is none, lower is faster). The gear
// subsystem sits above crafting and binds its effects under this interface; without one,
// crafting runs at the neutral 1.
class IGearCraftingEffects {
public:
    virtual ~IGearCraftingEffects() = default;
    virtual float BoostRefineryTime() const = 0;
    virtual float BoostWorkshopTime() const = 0;
};

}  // namespace campfire
