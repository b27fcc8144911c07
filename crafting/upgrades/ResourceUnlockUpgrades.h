#pragma once

#include "survivors/ui/IResourceUnlockUpgrades.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ConfigsProviderService;
class CraftUpgradesModel;

// The craft-upgrade tree's answer to the locked rows of the management window.
class ResourceUnlockUpgrades : public IResourceUnlockUpgrades {
public:
    explicit ResourceUnlockUpgrades(engine::di::Injector& injector);

    const CraftUpgradeData* GetUnlockUpgradeData(eResourceItem resource) const override;
    bool IsCraftUpgradesFeatureUnlocked() const override;
    bool OpenUnlockUpgrade(eResourceItem resource) override;

private:
    CraftUpgradesModel& _upgrades;
    ConfigsProviderService* _configs = nullptr;
};

}  // namespace campfire
