#pragma once

#include "crafting/resources/IGearCraftingEffects.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GachaItemsModel;

// The crafting-time factors of the equipped gear, read from its benefits as they are.
class GearCraftingEffects : public IGearCraftingEffects {
public:
    explicit GearCraftingEffects(engine::di::Injector& injector);

    float BoostRefineryTime() const override;
    float BoostWorkshopTime() const override;

private:
    GachaItemsModel& _gear;
};

}  // namespace campfire
