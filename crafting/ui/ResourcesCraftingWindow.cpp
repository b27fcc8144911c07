/*
 * Shows the slots of one crafting facility at a time and switches between facilities by tab.
 * Inject fills a context that the slot views share by pointer, and OnOpened subscribes to the tabs
 * and the model, picks the starting tab and fills the views. Tab switches and model events lead
 * back to UpdateSlots, which reads the slots afresh and reuses views by index. OnBeforeClose drops
 * the subscriptions and disposes the views but keeps them in the list.
 */
#include "crafting/ui/ResourcesCraftingWindow.h"

#include "base/enums/eTutorials.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "crafting/resources/CraftSlotClearSigmal.h"
#include "crafting/resources/CraftSlotPurchaseSignal.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "crafting/ui/ResourcesCraftingNavBar.h"
#include "crafting/ui/ResourcesCraftingSlot.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UnlockCraftingAlertRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "ui/windows/WindowTemplates.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ResourcesCraftingWindow::Inject(engine::di::Injector& in) {
    _context.Resources = &in.Get<ResourcesModel>();
    _context.Crafting = &in.Get<ResourcesCraftingModel>();
    _context.Storage = &in.Get<StorageModel>();
    _context.Rewarded = &in.Get<IRewardedTimeSkips>();
    _context.Alerts = &in.Get<AlertsModel>();
    _context.Windows = &in.Get<WindowsService>();
    _context.Configs = &in.Get<ConfigsProviderService>();
    _context.Audio = &in.Get<AudioService>();
    _context.Tutorials = &in.Get<ITutorialProgress>();
    _context.SkipCraftTime = &in.Get<SkipResourceCraftTimeSignal>();
    _context.SlotPurchase = &in.Get<CraftSlotPurchaseSignal>();
    _context.SlotClear = &in.Get<CraftSlotClearSigmal>();
}

// Resets the members in place, so views that hold the address of this context read null pointers
// from then on.
void ResourcesCraftingWindow::Uninject() { _context = {}; }

void ResourcesCraftingWindow::OnOpened() {
    if (_navigationBar) {
        _tabClick = _navigationBar->OnClickButton.Subscribe([this](eCraftingType tab) { OnClickNavigationButton(tab); });
        // A locked tab takes no taps; its disabled tap still says why.
        for (const auto& tab : _navigationBar->tabs) {
            // Copied so that the handler captures the value and does not depend on the loop's
            // reference.
            const eCraftingType type = tab.tabType;
            if (tab.button) _lockedTabClicks.push_back(tab.button->OnClickedDisabled.Subscribe([this, type] { OnClickNavigationButton(type); }));
        }
    }
    // One handler serves both model events. The second argument is ignored, as the whole tab is
    // refilled whatever slot changed.
    auto changed = [this](eCraftingType type, std::int32_t) { SlotInfoUpdated(type); };
    _slotUnlocked = _context.Crafting->OnSlotUnlocked.Subscribe(changed);
    _newReceipt = _context.Crafting->OnSlotHasNewReceipt.Subscribe(changed);
    if (_closeButton) _closeClick = _closeButton->OnClicked.Subscribe([this] { Close(); });
    // The order matters: InitData sets the tab that UpdateSlots lists, and the mission check and
    // the tutorial markers need the views that UpdateSlots has made.
    InitData();
    UpdateSlots();
    CheckOpenRecipesPopupByMission();
    if (_context.Tutorials && _context.Tutorials->CurrentTutorialRunning() == eTutorials::T9_RefineryIntroduction && !_spawnedSlots.empty())
        _spawnedSlots.front()->AddTutorialButtonMarkerComponents();
}

void ResourcesCraftingWindow::InitData() {
    if (_navigationBar) {
        _navigationBar->Clear();
        _navigationBar->Init();
        // The refinery tab is shown unlocked without asking the model; only the workshop tab
        // follows its unlock state.
        _navigationBar->SetLockedState(eCraftingType::Refined, false);
        _navigationBar->SetLockedState(eCraftingType::Items, !_context.Crafting->IsUnlocked(eCraftingType::Items));
    }
    _currentTab = WindowArgs ? WindowArgs->StartTab : eCraftingType::Refined;
    if (_navigationBar) _navigationBar->SetButtonActive(_currentTab);
}

// Returns an existing view or appends a new one. Callers must ask for indices in order from zero,
// since a new view always lands at the end of the list. Returns null when the template cannot be
// spawned, and the error is logged only once per window object.
ResourcesCraftingSlot* ResourcesCraftingWindow::SlotView(std::size_t index) {
    if (index < _spawnedSlots.size()) return _spawnedSlots[index];
    auto* view = WindowTemplates::Spawn<ResourcesCraftingSlot>(GetRuntime(), _slotTemplate, _slotsList ? _slotsList : &Object());
    if (!view) {
        if (!_warnedTemplate) engine::log::Error("CRAFTING :: the slot template [" + _slotTemplate + "] is missing or carries no slot view");
        _warnedTemplate = true;
        return nullptr;
    }
    _spawnedSlots.push_back(view);
    return view;
}

// Views are matched to slots by position. With two unlocked slots followed by two locked ones,
// three views are shown: the loop ends after the first locked slot has been filled.
void ResourcesCraftingWindow::UpdateSlots() {
    const auto& slots = _context.Crafting->GetSlotsFor(_currentTab);
    std::size_t shown = 0;
    for (const auto& slot : slots) {
        auto* view = SlotView(shown);
        if (!view) break;
        view->Dispose();
        // Has to precede InitData, which finds the recipe and subscribes to storage through the
        // context.
        view->SetContext(_context);
        view->SetFocusResource(WindowArgs ? static_cast<std::int32_t>(WindowArgs->FocusResource) : 0);
        view->Object().SetActive(true);
        view->InitData(_currentTab, slot);
        ++shown;
        if (!slot.IsUnlocked()) break;
    }
    // Views left from a longer list are silenced and hidden: going from four shown slots to two
    // disposes the views at 2 and 3, whose routines would otherwise keep running.
    for (std::size_t i = shown; i < _spawnedSlots.size(); ++i) {
        _spawnedSlots[i]->Dispose();
        _spawnedSlots[i]->Object().SetActive(false);
    }
    _shown = static_cast<int>(shown);
}

// A change in the other facility needs no work, because switching tabs reads its slots anew.
void ResourcesCraftingWindow::SlotInfoUpdated(eCraftingType type) {
    if (type == _currentTab) UpdateSlots();
}

// Reached from normal tab clicks and from taps on disabled tabs. A locked facility leaves the
// current tab as it is and only requests the alert that explains the lock.
void ResourcesCraftingWindow::OnClickNavigationButton(eCraftingType tab) {
    if (tab == _currentTab || !_context.Crafting) return;
    if (_context.Crafting->IsUnlocked(tab)) {
        _currentTab = tab;
        if (_navigationBar) _navigationBar->SetButtonActive(tab);
        UpdateSlots();
        return;
    }
    if (!_context.Alerts) return;
    auto request = std::make_shared<UnlockCraftingAlertRequest>();
    request->CraftingType = static_cast<std::int32_t>(tab);
    _context.Alerts->RequestAlert(request);
}

// Opens the recipe list by itself when the request asks for it. The first pass wants an unlocked
// slot without a recipe; the second settles for the first unlocked one. With slots busy, empty,
// locked it picks index 1; with busy, locked it picks index 0. If none is unlocked, nothing opens.
void ResourcesCraftingWindow::CheckOpenRecipesPopupByMission() {
    if (!WindowArgs || !WindowArgs->NeedOpenRecipesPopup) return;
    ResourcesCraftingSlot* target = nullptr;
    for (int i = 0; i < _shown && !target; ++i)
        if (_spawnedSlots[i]->SlotType() == WindowArgs->StartTab && _spawnedSlots[i]->IsUnlocked() && !_spawnedSlots[i]->IsBusy())
            target = _spawnedSlots[i];
    for (int i = 0; i < _shown && !target; ++i)
        if (_spawnedSlots[i]->SlotType() == WindowArgs->StartTab && _spawnedSlots[i]->IsUnlocked()) target = _spawnedSlots[i];
    if (target) target->OnSelectReceiptClicked();
}

void ResourcesCraftingWindow::OnBeforeClose() {
    _tabClick.Reset();
    _lockedTabClicks.clear();
    _slotUnlocked.Reset();
    _newReceipt.Reset();
    _closeClick.Reset();
    if (_navigationBar) _navigationBar->Clear();
    // Covers the hidden views as well; disposing one twice does no harm.
    for (auto* view : _spawnedSlots) view->Dispose();
}

}  // namespace campfire
