#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enums/eState.h"
#include "config/CraftUpgradeData.h"
#include "config/CraftUpgradeJson.h"
#include "crafting/upgrades/CraftUpgradeRequiredCurrency.h"
#include "crafting/upgrades/CraftUpgradeRequiredResource.h"

namespace campfire {

// One node of the craft-upgrade tree: its record, its kind's look and flags, its cost lines
// and its state. Owned by the tree's model, shared by reference.
class CraftUpgrade {
public:
    // Without a look for its kind (null) the node has no name, icon or description.
    CraftUpgrade(CraftUpgradeJson record, const CraftUpgradeData* config);

    const std::string& ID() const { return _upgradeJson.Id; }
    eCraftUpgradeType Type() const { return _upgradeJson.Type; }
    const std::string& ParentID() const { return _upgradeJson.ParentId; }
    std::int32_t Level() const { return _upgradeJson.Level; }
    float Parameter() const { return _upgradeJson.Parameter; }
    float PositionX() const { return _upgradeJson.PositionX; }
    float PositionY() const { return _upgradeJson.PositionY; }
    eState State() const { return _state; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _config.Icon; }
    bool OneTimeEffect() const { return _config.OneTimeEffect; }

    void SetState(eState state) { _state = state; }
    bool HasRequirementsToPurchase() const { return !_requiredResources.empty() || !_requiredCurrency.empty(); }
    const std::vector<CraftUpgradeRequiredResource>& GetRequiredResources() const { return _requiredResources; }
    const std::vector<CraftUpgradeRequiredCurrency>& GetRequiredCurrency() const { return _requiredCurrency; }

private:
    CraftUpgradeJson _upgradeJson;
    CraftUpgradeData _config;
    std::vector<CraftUpgradeRequiredResource> _requiredResources;
    std::vector<CraftUpgradeRequiredCurrency> _requiredCurrency;
    eState _state = eState::Undefined;
    std::string _name;
    std::string _description;
};

}  // namespace campfire
