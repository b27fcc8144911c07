#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/CraftingReceiptJson.h"
#include "crafting/eCraftingType.h"
#include "crafting/resources/ResourcesCraftUpgradeEffects.h"
#include "crafting/resources/ResourcesCraftingModelSave.h"

namespace campfire {

class IGearCraftingEffects;
class ObservatoryModel;

// One recipe: its configuration joined with its save entry and the boosts of its craft time.
class CraftingReceipt {
public:
    // The shortest craft time, for a time computed as 0 or below.
    static constexpr float kShortestCraftTime = 0.1f;

    CraftingReceipt(CraftingReceiptJson config, CraftSaveData& facility, eCraftingType type, const ResourcesCraftUpgradeEffects& effects,
                    const IGearCraftingEffects* gear, const ObservatoryModel* observatory)
        : _config(std::move(config)), _facility(&facility), _type(type), _effects(&effects), _gear(gear), _observatory(observatory) {}

    std::int32_t ID() const { return _config.RecieptID; }
    const std::string& Name() const { return _config.RecieptName; }
    bool IsUnlocked() const;
    std::int32_t OrderIndex() const { return _config.UnlockOrder; }
    // The craft time with the upgrade, gear and observatory boosts as they are now.
    float TimeToCraft() const;
    float OriginalTimeToCraft() const { return _config.ProcessingTime; }
    double UnlockPrice() const { return _config.UnlockPrice; }
    const std::vector<CraftResourceData>& Input() const { return _config.Input; }
    const CraftResourceData& Output() const { return _config.Output; }
    eCraftingType CraftingType() const { return _type; }

private:
    CraftingReceiptJson _config;
    CraftSaveData* _facility;
    eCraftingType _type;
    const ResourcesCraftUpgradeEffects* _effects;
    const IGearCraftingEffects* _gear;
    const ObservatoryModel* _observatory;
};

}  // namespace campfire
