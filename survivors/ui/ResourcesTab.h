#pragma once

#include <string>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/ui/ManagementTabBase.h"
#include "survivors/ui/ManagementWindowContext.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class RawResource;
class ResourceInfoItem;

// The collection face of the management window: a row per raw resource in the model's order,
// and the counter of working survivors with a mark while someone is idle.
class ResourcesTab : public ManagementTabBase {
public:
    std::string rowTemplate = "Windows/ResourceInfoItem";
    std::string lockedRowTemplate = "Windows/ResourceLockedInfoItem";
    engine::SceneObject* contentRoot = nullptr;
    engine::Label* assignedSurvivorsText = nullptr;
    engine::SceneObject* survivorsNotification = nullptr;

    engine::Event<RawResource*> OnOpenSurvivorsAssignPanel;

    void Init(const ManagementWindowContext& context) override;
    void UpdateResourceInfoItems();
    void SetAssignedSurvivorsPanel();
    void ShowResourceBounceAnimation(eResourceItem resourceItem);
    void OnClickResourceInfoItem(RawResource* resource);
    void Unsubscribe();
    void ClearData();

    const std::vector<ResourceInfoItem*>& InfoItems() const { return _infoItems; }

protected:
    void OnDestroy() override { ClearData(); }

private:
    void SetResourceInfoItems();

    ManagementWindowContext _context;
    std::vector<ResourceInfoItem*> _infoItems;
    std::vector<engine::Subscription> _rowClicks;
    engine::Subscription _unlocked;
};

}  // namespace campfire
