/*
 * Fills the row of a locked resource and opens its unlocking upgrade on a click. The click is
 * subscribed in Start but reads the stored data when it happens, so SetResourceData may run before
 * or after Start.
 */
#include "survivors/ui/ResourceLockedInfoItem.h"

#include <algorithm>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "config/CraftUpgradeData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "survivors/ui/IResourceUnlockUpgrades.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/Resource.h"

namespace campfire {

void ResourceLockedInfoItem::SetResourceData(Resource& resource, const CraftUpgradeData* data, IResourceUnlockUpgrades* model) {
    _craftUpgradeData = data;
    _craftUpgradesModel = model;
    _resource = resource.ResourceType();
    std::string name = resource.ResourceName();
    name = TextFormatterExtensions::exToUpper(std::move(name));
    if (resourceName) resourceName->text = name;
    if (resourceImage) resourceImage->sprite = resource.ResourceIcon();
    // Uses the upper-case name, so a resource called "Wood" reads "CRAFT WOOD".
    if (craftText) craftText->text = "CRAFT " + name;
    if (upgradeImage) {
        upgradeImage->sprite = data ? data->Icon : std::string();
        // Without an upgrade or an icon the image is hidden instead of drawn empty.
        upgradeImage->Object().SetActive(data && !data->Icon.empty());
    }
    CheckInfoButton();
}

// Visibility is worked out at the moment of the call, so it has to be called again once the
// feature unlocks.
void ResourceLockedInfoItem::CheckInfoButton() {
    if (infoButton) infoButton->Object().SetActive(_craftUpgradesModel && _craftUpgradesModel->IsCraftUpgradesFeatureUnlocked());
}

void ResourceLockedInfoItem::Start() {
    if (infoButton) _click = infoButton->OnClicked.Subscribe([this] { ClickOnInfoButton(); });
}

void ResourceLockedInfoItem::ClickOnInfoButton() {
    if (_craftUpgradesModel && _craftUpgradeData) _craftUpgradesModel->OpenUnlockUpgrade(_resource);
}

}  // namespace campfire
