#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/CraftUpgradeData.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

// Names, icons, descriptions and flags of the craft-upgrade kinds.
class CraftUpgradesConfig : public AAssetConfig {
public:
    std::vector<CraftUpgradeData> CraftUpgrades;

    void ReadFields(JsonFieldReader& r) { r.Read("CraftUpgrades", CraftUpgrades); }

    // The first entry of that kind; null when there is none.
    const CraftUpgradeData* GetUpgradeByType(eCraftUpgradeType type) const {
        for (const auto& u : CraftUpgrades)
            if (u.Type == type) return &u;
        return nullptr;
    }
};

}  // namespace campfire
