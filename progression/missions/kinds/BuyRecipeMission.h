#pragma once

#include "crafting/eCraftingType.h"
#include "progression/missions/AMission.h"

namespace campfire {

// A recipe bought; the go button opens its building's recipes.
class BuyRecipeMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

private:
    float CurrentValue() const;
    void Describe();
    eCraftingType _craftingType = eCraftingType::Refined;
    std::int32_t _recipeId = 0;
};

}  // namespace campfire
