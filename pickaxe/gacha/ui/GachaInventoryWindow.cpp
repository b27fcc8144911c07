/*
 * Runs one opening of the gear inventory window: OnOpened binds the preview, the equipped row and
 * the four tabs to the shared Context, then selects the Head tab. Tab clicks go through ShowTab,
 * which keeps _activeTab and _activeButton in step, and a click on an equipped item becomes a
 * popup request. Closing takes two steps: OnBeforeClose drops the profit, stats, chest and item
 * listeners, while OnAfterClose drops the tab clicks, the preview and the selection. Inject has to
 * run before OnOpened, since it fills Context.
 */
#include "pickaxe/gacha/ui/GachaInventoryWindow.h"

#include <cmath>
#include <memory>

#include "base/enums/EnumInfo.h"
#include "base/utils/RoundingExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaInventorySlots.h"
#include "pickaxe/gacha/ui/GachaInventoryTab.h"
#include "pickaxe/gacha/ui/GachaInventoryTabButton.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopupRequest.h"
#include "pickaxe/gacha/ui/GachaItemsStatsPopupRequest.h"
#include "pickaxe/mode/SwitchToPickaxeModeSignal.h"
#include "engine/ui/RawImage.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void GachaInventoryWindow::ReadFields(GachaInventoryWindow& c, const engine::ComponentFields& f) {
    f.ReadRef("slots", c.slots);
    f.ReadRef("charView", c.charView);
    f.ReadRef("previewCtrl", c.previewCtrl);
    f.ReadRef("headTab", c.headTab);
    f.ReadRef("shirtTab", c.shirtTab);
    f.ReadRef("pantsTab", c.pantsTab);
    f.ReadRef("randomTab", c.randomTab);
    f.ReadRefs("tabsButtons", c.tabsButtons);
    f.ReadRef("statsButton", c.statsButton);
    f.ReadRef("earnChestButton", c.earnChestButton);
    f.ReadRef("totalProfitText", c.totalProfitText);
}

void GachaInventoryWindow::Inject(engine::di::Injector& injector) { Context.Fill(injector); }

void GachaInventoryWindow::Uninject() { Context = {}; }

// The list holds null where the template has no such tab, so callers test each entry before use.
std::vector<GachaInventoryTab*> GachaInventoryWindow::Tabs() const { return {headTab, shirtTab, pantsTab, randomTab}; }

GachaInventoryTab* GachaInventoryWindow::TabOf(eGachaItemType type) const {
    for (GachaInventoryTab* tab : Tabs())
        if (tab && tab->tabType == type) return tab;
    return nullptr;
}

void GachaInventoryWindow::OnOpened() {
    // The hero in his gear, filmed while the window is open.
    _renderer = Context.Renderer;
    if (_renderer) _renderer->Init();
    if (charView) {
        if (_renderer) charView->texture = _renderer->Canvas();
        charView->SetEnabled(true);
    }
    if (previewCtrl) previewCtrl->Init(_renderer);

    for (GachaInventoryTabButton* button : tabsButtons) {
        if (!button) continue;
        _tabClicks.push_back(button->OnClick.Subscribe([this](GachaInventoryTabButton& b) {
            Context.PlayTap();
            ShowTab(b.buttonType, false);
        }));
    }
    if (slots && Context.Items) {
        slots->Init(*Context.Items);
        _equippedClick = slots->OnClickOnItem.Subscribe([this](GachaItem& item) { OpenDetails(item); });
    }
    for (GachaInventoryTab* tab : Tabs()) {
        if (tab)
            tab->Init(Context);
        else
            engine::log::Warning("GACHA :: the inventory template lacks one of its four tabs; that kind is not shown");
    }
    // The handle is kept so that OnAfterClose can stop the routine if the window closes before its
    // frame has passed.
    _scrollReset = StartRoutine(ScrollTabsToTop());
    ShowTab(eGachaItemType::Head, true);
    UpdateTotalProfit();
    if (statsButton) _stats = statsButton->OnClicked.Subscribe([this] { ClickOnStats(); });
    if (earnChestButton) _earnChest = earnChestButton->OnClicked.Subscribe([this] { ClickOnEarnChest(); });
    if (Context.Items) _totalProfit = Context.Items->OnUpdateTotalProfitValue.Subscribe([this] { UpdateTotalProfit(); });
}

engine::Routine GachaInventoryWindow::ScrollTabsToTop() {
    // The grids have their size only after a layout pass.
    co_await engine::NextFrame{};
    for (GachaInventoryTab* tab : Tabs())
        if (tab) tab->ResetScrollRect();
}

void GachaInventoryWindow::ShowTab(eGachaItemType type, bool first) {
    // A tap on the tab already shown changes nothing. The first call must go on regardless, so
    // that each opening sets up the buttons and tabs afresh.
    if (!first && _activeTab && _activeTab->tabType == type) return;
    if (_activeButton) _activeButton->SetToInactiveState();
    _activeButton = nullptr;
    for (GachaInventoryTabButton* button : tabsButtons) {
        if (button && button->buttonType == type) {
            _activeButton = button;
            break;
        }
    }
    // Every other tab starts idle and hidden: the template may leave any of them shown.
    for (GachaInventoryTabButton* button : tabsButtons)
        if (button && button != _activeButton) button->SetToInactiveState();
    if (_activeButton) _activeButton->SetToActiveState();
    for (GachaInventoryTab* tab : Tabs())
        if (tab && tab->tabType != type) tab->Show(false);
    // The other tabs were hidden just above; if there is no tab of this kind, _activeTab becomes
    // null and no tab is shown.
    _activeTab = TabOf(type);
    if (_activeTab) _activeTab->Show(true);
}

void GachaInventoryWindow::UpdateTotalProfit() {
    if (!totalProfitText) return;
    // The value is a factor where 1 means no bonus: 1.25 gives (1.25 - 1) * 100 = 25 and the label
    // reads "+25%". Without the items model the factor 1 yields "+0%". Rounding comes before the
    // cast, which alone would cut the fraction off: a float 1.15 lies slightly below 1.15 and
    // would end as 14.
    const float total = Context.Items ? Context.Items->BenefitsEffects().SalesRevenues() : 1.f;
    const auto percent = static_cast<long long>(RoundingExtensions::RoundToNearest((static_cast<double>(total) - 1.0) * 100.0));
    totalProfitText->text = "+" + std::to_string(percent) + "%";
}

// The request carries a plain pointer to the item, so the popup asks the model again whether the
// item is owned before using it.
void GachaInventoryWindow::OpenDetails(GachaItem& item) {
    if (!Context.Windows) return;
    auto request = std::make_shared<GachaItemDetailPopupRequest>();
    request->Item = &item;
    Context.Windows->RequestWindow(request);
}

void GachaInventoryWindow::ClickOnStats() {
    if (Context.Windows) Context.Windows->RequestWindow(std::make_shared<GachaItemsStatsPopupRequest>());
}

void GachaInventoryWindow::ClickOnEarnChest() {
    // The signal goes out only if the pickaxe mode is not active already; with no PickaxeModel to
    // ask, it is sent as well.
    if (Context.SwitchToPickaxe && !(Context.Pickaxe && Context.Pickaxe->IsPickaxeActive())) Context.SwitchToPickaxe->Dispatch();
    if (RequestArgs) RequestArgs->HideInstantly = true;
    Close();
}

void GachaInventoryWindow::OnBeforeClose() {
    _totalProfit.Reset();
    _stats.Reset();
    _earnChest.Reset();
    _equippedClick.Reset();
    if (slots) slots->Unsubscribe();
    for (GachaInventoryTab* tab : Tabs())
        if (tab) tab->Unsubscribe();
}

void GachaInventoryWindow::OnAfterClose() {
    StopRoutine(_scrollReset);
    if (charView) charView->SetEnabled(false);
    if (_renderer) _renderer->Release();
    // The handler would otherwise keep the renderer pointer that this window gives up on the next
    // line.
    if (previewCtrl) previewCtrl->Init(nullptr);
    _renderer = nullptr;
    // OnOpened appends one subscription per button, so the list has to be empty before the next
    // opening, or one tap would be handled twice.
    _tabClicks.clear();
    for (GachaInventoryTab* tab : Tabs())
        if (tab) tab->KeepForNextOpening();
    _activeTab = nullptr;
    _activeButton = nullptr;
}

}  // namespace campfire
