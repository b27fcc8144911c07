#pragma once

#include <cstdint>
#include <memory>

#include "core/saves/ASavableModel.h"
#include "crafting/eCraftingType.h"
#include "crafting/resources/ResourcesCraftingModelSave.h"
#include "engine/core/Event.h"

namespace campfire {

class GameUpdateProviderService;

// The refinery's and the workshop's slots and whether each facility is unlocked.
class ResourcesCraftingModel : public ASavableModel<ResourcesCraftingModelSave> {
public:
    explicit ResourcesCraftingModel(engine::di::Injector& injector);
    ~ResourcesCraftingModel() override;

    // The refinery's record for Refined, the workshop's for Items.
    CraftSaveData& Facility(eCraftingType type);
    const CraftSaveData& Facility(eCraftingType type) const;

    bool IsUnlocked(eCraftingType type) const { return Facility(type).IsFeatureUnlocked; }
    // Some slot of the facility is making a product now.
    bool IsCraftingNow(eCraftingType type) const;
    void UnlockFeature(eCraftingType type);

    // Some slot has a recipe set but is not making it (its inputs are missing).
    bool HasActiveRecipesWithoutResources(eCraftingType type) const;

    // Subscribes the slots' tick to the frame updates; once.
    void StartModelTick();
    bool IsTicking() const { return _tick.Active(); }

    engine::Event<eCraftingType, std::int32_t> OnCraftProcesingStarted;
    engine::Event<eCraftingType, std::int32_t> OnSlotHasNewReceipt;
    engine::Event<eCraftingType, std::int32_t> OnSomethingCrafted;
    engine::Event<eCraftingType> OnFeatureUnlocked;

private:
    void Tick(float delta);
    void TickFacility(eCraftingType type, float delta);

    GameUpdateProviderService& _updates;
    engine::Subscription _tick;
};

}  // namespace campfire
