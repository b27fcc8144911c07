#pragma once

#include "base/enums/eResourceItem.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class IResourceUnlockUpgrades;
class Resource;
class UIButtonComponent;
struct CraftUpgradeData;

// A locked raw resource's row: the craft upgrade that unlocks it and, once the craft upgrades
// are open to the player, a button that opens the tree on that upgrade.
class ResourceLockedInfoItem : public engine::Component {
public:
    engine::Label* resourceName = nullptr;
    engine::Image* resourceImage = nullptr;
    engine::Label* craftText = nullptr;
    engine::Image* upgradeImage = nullptr;
    UIButtonComponent* infoButton = nullptr;

    void SetResourceData(Resource& resource, const CraftUpgradeData* craftUpgradeData, IResourceUnlockUpgrades* craftUpgradesModel);
    void CheckInfoButton();
    void ClickOnInfoButton();
    eResourceItem ResourceType() const { return _resource; }

protected:
    void Start() override;
    void OnDestroy() override { _click.Reset(); }

private:
    const CraftUpgradeData* _craftUpgradeData = nullptr;
    IResourceUnlockUpgrades* _craftUpgradesModel = nullptr;
    eResourceItem _resource = eResourceItem::Undefined;
    engine::Subscription _click;
};

}  // namespace campfire
