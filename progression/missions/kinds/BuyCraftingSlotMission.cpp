/*
 * A yes-or-no mission whose progress is 1 once the target slot is open and 0 before, with the
 * subclass choosing the crafting type. Start and load both ask the crafting model for the present
 * state, and the subscription catches a slot opened later.
 */
#include "progression/missions/kinds/BuyCraftingSlotMission.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"
#include "progression/missions/kinds/CraftingWindowFocus.h"

namespace campfire {

float BuyCraftingSlotMission::CurrentValue() const {
    auto* crafting = _injector->TryGet<ResourcesCraftingModel>();
    return crafting && crafting->IsSlotUnlocked(CraftingType(), _config.TargetID) ? 1.f : 0.f;
}

void BuyCraftingSlotMission::GetParameters() {
    SetParameters(CurrentValue(), 1);
    // Slots count from 0 but are shown from 1, so TargetID 2 reads as 3.
    SetDescription({std::to_string(_config.TargetID + 1)});
    AMission::GetParameters();
}

void BuyCraftingSlotMission::LoadParameters() {
    LoadState(CurrentValue());
    SetDescription({std::to_string(_config.TargetID + 1)});
    AMission::LoadParameters();
}

void BuyCraftingSlotMission::Subscribe() {
    auto* crafting = _injector->TryGet<ResourcesCraftingModel>();
    if (!crafting) return;
    _subscription = crafting->OnSlotUnlocked.Subscribe([this](eCraftingType type, std::int32_t slot) {
        // Other slots and the other crafting types raise the same event, so both must match.
        if (type == CraftingType() && slot == _config.TargetID) Count(1);
    });
}

void BuyCraftingSlotMission::FocusOnMissionTarget() { CraftingWindowFocus::Open(*_injector, CraftingType(), false); }

}  // namespace campfire
