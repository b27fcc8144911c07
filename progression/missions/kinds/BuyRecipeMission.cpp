/*
 * A yes-or-no mission that is done once the recipe for the configured resource is unlocked.
 * Describe turns that resource into a crafting type and recipe id, which the state check, the
 * event filter and the focus button then share.
 */
#include "progression/missions/kinds/BuyRecipeMission.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"
#include "progression/missions/kinds/CraftingWindowFocus.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

float BuyRecipeMission::CurrentValue() const {
    auto* crafting = _injector->TryGet<ResourcesCraftingModel>();
    return crafting && crafting->IsRecipeUnlocked(_craftingType, _recipeId) ? 1.f : 0.f;
}

// Must run before CurrentValue, which reads the two fields set here; that is why both start and
// load call it first.
void BuyRecipeMission::Describe() {
    const Resource* resource = _resources ? _resources->GetResource(_config.ResourceType) : nullptr;
    // A resource that is not found counts as refined and gets an empty name.
    _craftingType = resource && resource->ResourceSubtype() == eResourceSubtype::Item ? eCraftingType::Items : eCraftingType::Refined;
    auto* crafting = _injector->TryGet<ResourcesCraftingModel>();
    // Without a crafting model the 0 is never looked up, as CurrentValue and Subscribe test for
    // the model too.
    _recipeId = crafting ? crafting->GetRecipeIdByResourceType(_config.ResourceType, _craftingType) : 0;
    SetDescription({resource ? resource->ResourceName() : std::string()});
    SetResourceIcon(_config.ResourceType);
}

void BuyRecipeMission::GetParameters() {
    Describe();
    SetParameters(CurrentValue(), 1);
    AMission::GetParameters();
}

void BuyRecipeMission::LoadParameters() {
    Describe();
    LoadState(CurrentValue());
    AMission::LoadParameters();
}

void BuyRecipeMission::Subscribe() {
    auto* crafting = _injector->TryGet<ResourcesCraftingModel>();
    if (!crafting) return;
    _subscription = crafting->OnReceiptUnlocked.Subscribe([this](eCraftingType type, std::int32_t id) {
        if (type == _craftingType && id == _recipeId) Count(1);
    });
}

void BuyRecipeMission::FocusOnMissionTarget() { CraftingWindowFocus::Open(*_injector, _craftingType, true); }

}  // namespace campfire
