/*
 * Answers questions about the upgrade that unlocks a resource by mapping the resource to its
 * upgrade kind with the model's static table. The look comes from the config and the node from the
 * model, so a look can exist for a kind the tree has no node of.
 */
#include "crafting/upgrades/ResourceUnlockUpgrades.h"

#include "config/CraftUpgradesConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

ResourceUnlockUpgrades::ResourceUnlockUpgrades(engine::di::Injector& injector)
    : _upgrades(injector.Get<CraftUpgradesModel>()), _configs(&injector.Get<ConfigsProviderService>()) {}

const CraftUpgradeData* ResourceUnlockUpgrades::GetUnlockUpgradeData(eResourceItem resource) const {
    const auto* config = _configs ? _configs->Get<CraftUpgradesConfig>() : nullptr;
    // Null means either no config or no look for the kind; callers need to handle both alike.
    return config ? config->GetUpgradeByType(CraftUpgradesModel::GetUpgradeTypeByResourceType(resource)) : nullptr;
}

bool ResourceUnlockUpgrades::IsCraftUpgradesFeatureUnlocked() const { return _upgrades.IsCraftUpgradesFeatureUnlocked(); }

bool ResourceUnlockUpgrades::OpenUnlockUpgrade(eResourceItem resource) {
    // Only a node of level 0 is found; the same kind at another level gives false and opens
    // nothing.
    const CraftUpgrade* upgrade = _upgrades.GetCraftUpgrade(CraftUpgradesModel::GetUpgradeTypeByResourceType(resource), 0);
    if (!upgrade) return false;
    // Passing the node picks the overload that ignores its state, so a bought one opens too.
    _upgrades.OpenCraftUpgradeWindowWithFocus(*upgrade);
    return true;
}

}  // namespace campfire
