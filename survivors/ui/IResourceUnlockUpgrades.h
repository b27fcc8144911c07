#pragma once

#include "base/enums/eResourceItem.h"

namespace campfire {

struct CraftUpgradeData;

// What a locked raw resource's row needs of the craft-upgrade tree, which sits above the
// survivors and binds the answer.
class IResourceUnlockUpgrades {
public:
    virtual ~IResourceUnlockUpgrades() = default;

    // The look of the upgrade that unlocks the resource's collection; null when none.
    virtual const CraftUpgradeData* GetUnlockUpgradeData(eResourceItem resource) const = 0;
    virtual bool IsCraftUpgradesFeatureUnlocked() const = 0;
    // Opens the craft upgrades window on that upgrade's first level; false when there is none.
    virtual bool OpenUnlockUpgrade(eResourceItem resource) = 0;
};

}  // namespace campfire
