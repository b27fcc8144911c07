#pragma once

#include <vector>

#include "base/enums/eGachaItemType.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowContext.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class RawImage;
}  // namespace engine

namespace campfire {

class GachaInventorySlots;
class GachaPlayerPreview;
class GachaInventoryTab;
class GachaInventoryTabButton;
class GachaItem;
class UIButtonComponent;


// The full-screen gear screen: the equipped row, one grid per item kind behind its tab, the
// hero preview, the total sale bonus of the worn gear, the stats popup and the way to the
// expedition where boxes are won. Its grids are kept between openings and bound to the items at each.
class GachaInventoryWindow : public AWindowWithArgs<GachaInventoryWindowRequest> {
public:
    static void ReadFields(GachaInventoryWindow& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    GachaInventorySlots* slots = nullptr;
    // The hero preview: the image of the texture the preview camera films into, and the
    // handler that turns the hero under a drag.
    engine::RawImage* charView = nullptr;
    GachaPlayerPreview* previewCtrl = nullptr;
    GachaInventoryTab* headTab = nullptr;
    GachaInventoryTab* shirtTab = nullptr;
    GachaInventoryTab* pantsTab = nullptr;
    GachaInventoryTab* randomTab = nullptr;
    std::vector<GachaInventoryTabButton*> tabsButtons;
    UIButtonComponent* statsButton = nullptr;
    UIButtonComponent* earnChestButton = nullptr;
    engine::Label* totalProfitText = nullptr;

    GachaInventoryWindowContext Context;

    void ShowTab(eGachaItemType type, bool first);
    GachaInventoryTab* ActiveTab() const { return _activeTab; }
    GachaInventoryTab* TabOf(eGachaItemType type) const;
    std::vector<GachaInventoryTab*> Tabs() const;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void UpdateTotalProfit();
    void OpenDetails(GachaItem& item);
    void ClickOnStats();
    void ClickOnEarnChest();
    engine::Routine ScrollTabsToTop();

    GachaInventoryTab* _activeTab = nullptr;
    GachaInventoryTabButton* _activeButton = nullptr;
    GachaCharRenderController* _renderer = nullptr;
    std::vector<engine::Subscription> _tabClicks;
    engine::Subscription _equippedClick;
    engine::Subscription _stats;
    engine::Subscription _earnChest;
    engine::Subscription _totalProfit;
    engine::RoutineHandle _scrollReset;
};

}  // namespace campfire
