#include "crafting/resources/ResourcesCraftingModel.h"

#include <algorithm>

#include "core/services/GameUpdateProviderService.h"

namespace campfire {

ResourcesCraftingModel::ResourcesCraftingModel(engine::di::Injector& injector)
    : ASavableModel(injector), _updates(injector.Get<GameUpdateProviderService>()) {
    SavesLoad();
}

// The frame service may be gone before the model (scenes go first); the tick checks that the
// model still lives instead of the model reaching back into the service.
ResourcesCraftingModel::~ResourcesCraftingModel() = default;

CraftSaveData& ResourcesCraftingModel::Facility(eCraftingType type) {
    return type == eCraftingType::Items ? SaveData->Workbench : SaveData->Refinery;
}

const CraftSaveData& ResourcesCraftingModel::Facility(eCraftingType type) const {
    return type == eCraftingType::Items ? SaveData->Workbench : SaveData->Refinery;
}

void ResourcesCraftingModel::UnlockFeature(eCraftingType type) {
    auto& facility = Facility(type);
    if (facility.IsFeatureUnlocked) return;
    facility.IsFeatureUnlocked = true;
    OnFeatureUnlocked.Raise(type);
    SavesUpdate();
}

bool ResourcesCraftingModel::HasActiveRecipesWithoutResources(eCraftingType type) const {
    const auto& slots = Facility(type).CraftSlots;
    return std::any_of(slots.begin(), slots.end(), [](const SlotSaveData& s) {
        return s.HasReceiptsInUse && s.ReceiptdInfo.ReceiptID >= 0 && !s.ReceiptdInfo.CraftInProgress;
    });
}

bool ResourcesCraftingModel::IsCraftingNow(eCraftingType type) const {
    const auto& slots = Facility(type).CraftSlots;
    return std::any_of(slots.begin(), slots.end(), [](const SlotSaveData& s) { return s.ReceiptdInfo.CraftInProgress; });
}

void ResourcesCraftingModel::StartModelTick() {
    if (_tick) return;
    _tick = _updates.EveryFrame([this](float delta) { Tick(delta); });
}

void ResourcesCraftingModel::Tick(float delta) {
    TickFacility(eCraftingType::Refined, delta);
    TickFacility(eCraftingType::Items, delta);
}

void ResourcesCraftingModel::TickFacility(eCraftingType type, float delta) {
    // Counts down the products being made; the recipes' outputs are the slots' own business.
    for (auto& slot : Facility(type).CraftSlots) {
        auto& info = slot.ReceiptdInfo;
        if (!info.CraftInProgress) continue;
        info.TimeLeft = std::max(0.0f, info.TimeLeft - delta);
        if (info.TimeLeft > 0.0f) continue;
        info.CraftInProgress = false;
        OnSomethingCrafted.Raise(type, info.ReceiptID);
        SavesUpdate();
    }
}

}  // namespace campfire
