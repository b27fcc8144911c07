#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "crafting/upgrades/CraftUpgradesWindowRequest.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "ui/scroll/ScrollRectLimits.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class CraftUpgrade;
class CraftUpgradeItem;
class CraftUpgradesModel;
class ITutorialProgress;
class LimitedScrollRect;
class ResourcesModel;
class UIButtonComponent;
class WindowsService;

// The craft-upgrade tree as a map of node buttons joined by links, dragged within limits that
// keep the outermost nodes reachable. Built on the first opening and kept.
class CraftUpgradesWindow : public AWindowWithArgs<CraftUpgradesWindowRequest> {
public:
    static constexpr float _limitSafeZone = 100.f;
    // The time between centring a focused node and opening its popup.
    static constexpr float kFocusPopupDelay = 0.25f;

    struct TreeLayout {
        glm::vec2 contentSize{0.f, 0.f};
        ScrollRectLimits limits;
    };
    // Positions are the items' places in tree units, y up.
    static TreeLayout CalculateScrollLimits(glm::vec2 itemSize, glm::vec2 panelSize, const std::vector<glm::vec2>& positions);

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::RectTransform* contentRoot = nullptr;
    engine::SceneObject* waypointsRoot = nullptr;
    std::string itemTemplate;           // "Folder/Name"
    std::string importantItemTemplate;  // for NextRegion nodes
    std::string linkTemplate;
    engine::RectTransform* upgradesPanel = nullptr;
    LimitedScrollRect* scrollRect = nullptr;
    UIButtonComponent* closeButton = nullptr;

    const std::vector<CraftUpgradeItem*>& Items() const { return _items; }
    CraftUpgradeItem* ItemOf(const CraftUpgrade& upgrade) const;
    const ScrollRectLimits& Limits() const { return _scrollLimits; }
    bool IsInitialized() const { return _isInitialized; }
    void OnClickUpgradeItem(const CraftUpgrade& upgrade);

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void Build();
    void BuildLinks();
    void CheckPurchaseNotifications();
    void SetContentPosition();
    void OnUpgradeStatusChanged(const CraftUpgrade& upgrade);
    engine::Routine FocusRoutine(const CraftUpgrade* upgrade);

    CraftUpgradesModel* _model = nullptr;
    WindowsService* _windows = nullptr;
    ResourcesModel* _resources = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    std::vector<CraftUpgradeItem*> _items;
    std::vector<engine::Subscription> _itemClicks;
    bool _isInitialized = false;
    ScrollRectLimits _scrollLimits;
    engine::RoutineHandle _focusRoutine;
    engine::Subscription _statusChanged, _resourceUpdated, _closeClick;
};

}  // namespace campfire
