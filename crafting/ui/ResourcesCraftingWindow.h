#pragma once

#include <string>
#include <vector>

#include "crafting/resources/ResourcesCraftingWindowRequest.h"
#include "crafting/ui/ResourcesCraftingWindowContext.h"
#include "engine/core/Subscription.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class ResourcesCraftingNavBar;
class ResourcesCraftingSlot;
class UIButtonComponent;

// The refinery and the workshop: a tab each, listing the facility's slots up to and including
// the first locked one. Slot views are made once and refilled at every change.
class ResourcesCraftingWindow : public AWindowWithArgs<ResourcesCraftingWindowRequest> {
public:
    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::SceneObject* _slotsList = nullptr;
    std::string _slotTemplate;  // "Folder/Name"
    ResourcesCraftingNavBar* _navigationBar = nullptr;
    UIButtonComponent* _closeButton = nullptr;

    eCraftingType CurrentTab() const { return _currentTab; }
    // The views made so far; those beyond the shown slots are inactive.
    const std::vector<ResourcesCraftingSlot*>& SpawnedSlots() const { return _spawnedSlots; }
    int ShownSlots() const { return _shown; }
    void OnClickNavigationButton(eCraftingType tab);

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void InitData();
    void UpdateSlots();
    void SlotInfoUpdated(eCraftingType type);
    void CheckOpenRecipesPopupByMission();
    ResourcesCraftingSlot* SlotView(std::size_t index);

    ResourcesCraftingWindowContext _context;
    eCraftingType _currentTab = eCraftingType::Refined;
    std::vector<ResourcesCraftingSlot*> _spawnedSlots;
    int _shown = 0;
    bool _warnedTemplate = false;
    engine::Subscription _tabClick, _slotUnlocked, _newReceipt, _closeClick;
    std::vector<engine::Subscription> _lockedTabClicks;
};

}  // namespace campfire
