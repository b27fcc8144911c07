#pragma once

#include <cstdint>

#include "config/CraftingSlotData.h"
#include "crafting/eCraftingType.h"
#include "crafting/resources/ResourcesCraftUpgradeEffects.h"
#include "crafting/resources/ResourcesCraftingModelSave.h"

namespace campfire {

// One production slot: its configuration joined with its save entry.
class CraftingSlot {
public:
    // The entry is found by id in the facility's record each time: the list may grow.
    CraftingSlot(CraftingSlotData config, CraftSaveData& facility, eCraftingType type, const ResourcesCraftUpgradeEffects& effects)
        : _config(config), _facility(&facility), _type(type), _effects(&effects) {}

    std::int32_t ID() const { return _config.ID; }
    bool IsUnlocked() const { return _config.Unlocked || Save().Unlocked; }
    // The configured price times the facility's cost multiplier, halves rounded up.
    double UnlockPrice() const;
    bool IsReceiptSet() const { return Save().HasReceiptsInUse; }
    std::int32_t ReceiptID() const { return Save().ReceiptdInfo.ReceiptID; }
    bool IsCraftInProgress() const { return Save().HasReceiptsInUse && Save().ReceiptdInfo.CraftInProgress; }
    float CraftTotalTime() const { return Save().ReceiptdInfo.TimeTotal; }
    float CraftTimeLeft() const { return Save().ReceiptdInfo.TimeLeft; }
    float CraftProgress() const { return CraftTotalTime() > 0.f ? 1.f - CraftTimeLeft() / CraftTotalTime() : 0.f; }
    eCraftingType CraftingType() const { return _type; }

    // The craft under way ends on the next tick.
    void SkipCraftTime() { Save().ReceiptdInfo.TimeLeft = 0.f; }

private:
    SlotSaveData& Save() const;

    CraftingSlotData _config;
    CraftSaveData* _facility;
    eCraftingType _type;
    const ResourcesCraftUpgradeEffects* _effects;
};

}  // namespace campfire
