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

void ResourcesCraftingModel::UnlockFeature(eCraftingType type) {
    if (!SaveData->Unlocked.insert(type).second) return;
    OnFeatureUnlocked.Raise(type);
    SavesUpdate();
}

bool ResourcesCraftingModel::HasActiveRecipesWithoutResources(eCraftingType type) const {
    return std::any_of(SaveData->Slots.begin(), SaveData->Slots.end(), [type](const CraftingSlotSave& s) {
        return s.Type == type && s.ReceiptId >= 0 && !s.IsCrafting;
    });
}

void ResourcesCraftingModel::StartModelTick() {
    if (_tick) return;
    _tick = _updates.EveryFrame([this](float delta) { Tick(delta); });
}

void ResourcesCraftingModel::Tick(float delta) {
    // Counts down the products being made; the recipes' outputs are the slots' own business.
    for (auto& slot : SaveData->Slots) {
        if (!slot.IsCrafting) continue;
        slot.Remaining = std::max(0.0, slot.Remaining - delta);
        if (slot.Remaining > 0.0) continue;
        slot.IsCrafting = false;
        OnSomethingCrafted.Raise(slot.Type, slot.ReceiptId);
        SavesUpdate();
    }
}

}  // namespace campfire
