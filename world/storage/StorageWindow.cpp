/*
 * Runs the storage window from opening to closing. Inject gathers the services into one context
 * that is handed to the tabs and the sales panel; OnOpened sets the tab locks, fills the lists and
 * shows the starting tab; OnAfterClose takes rows and subscriptions down again, so the next
 * opening builds them anew.
 */
#include "world/storage/StorageWindow.h"

#include "core/audio/AudioService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/SellResourceSignal.h"
#include "world/storage/IStorageTabLocks.h"
#include "world/storage/StorageNavBar.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageTab.h"

namespace campfire {

void StorageWindow::Inject(engine::di::Injector& injector) {
    _context.Resources = &injector.Get<ResourcesModel>();
    _context.Sell = &injector.Get<SellResourceSignal>();
    _context.Crafting = &injector.Get<IStorageTabLocks>();
    _context.Audio = &injector.Get<AudioService>();
    _context.Tutorials = injector.TryGet<ITutorialProgress>();  // a game without tutorials points at nothing
}

// Empties the context to null pointers, which the checks in OnOpened then treat as absent
// services.
void StorageWindow::Uninject() { _context = {}; }

StorageTab* StorageWindow::Tab(eStorageTab tab) const {
    switch (tab) {
        case eStorageTab::Resources: return resourcesTab;
        case eStorageTab::Refined: return refinedTab;
        case eStorageTab::Items: return itemsTab;
    }
    return nullptr;
}

void StorageWindow::OnOpened() {
    if (navBar) {
        navBar->Clear();
        navBar->Init();
        // Locks are read at opening, so an unlock that happens while the window is open shows at
        // the next one.
        navBar->SetLockedState(eStorageTab::Refined, !(_context.Crafting && _context.Crafting->IsRefiningUnlocked()));
        navBar->SetLockedState(eStorageTab::Items, !(_context.Crafting && _context.Crafting->IsWorkshopUnlocked()));
    }
    if (!_context.Resources) {
        engine::log::Error("STORAGE :: no resources model; the storage window stays empty");
    } else {
        // All the lists are filled up front; switching tabs later only shows and hides them.
        for (auto* tab : {resourcesTab, refinedTab, itemsTab})
            if (tab) tab->Fill(GetRuntime(), _context);
    }
    if (salesPanel) {
        salesPanel->Setup(_context);
        salesPanel->Hide();
    }
    if (navBar && !_tabClick) _tabClick = navBar->OnClickButton.Subscribe([this](eStorageTab tab) { ShowTab(tab, false); });
    if (closeButton && !_closeClick) _closeClick = closeButton->OnClicked.Subscribe([this] { Close(); });
    // The start flag forces the switch through even if this tab is still the active one from the
    // previous opening; otherwise the early return would leave the other tabs' visibility unset.
    ShowTab(WindowArgs ? WindowArgs->StartTab : eStorageTab::Resources, true);
}

void StorageWindow::ShowTab(eStorageTab tab, bool onStart) {
    if (!onStart && tab == _activeTab) return;
    if (salesPanel) salesPanel->Hide();
    _activeTab = tab;
    if (navBar) navBar->SetButtonActive(tab);
    // The tabs not chosen get Show(false), which also drops their selected row, so returning to a
    // tab starts without a selection.
    for (auto kind : {eStorageTab::Resources, eStorageTab::Refined, eStorageTab::Items})
        if (auto* t = Tab(kind)) t->Show(kind == tab);
}

void StorageWindow::OnAfterClose() {
    for (auto* tab : {resourcesTab, refinedTab, itemsTab})
        if (tab) tab->Clear();
    if (salesPanel) {
        // Both calls are needed: Hide deactivates the panel, and Clear releases the slider and
        // button so that Setup subscribes again.
        salesPanel->Hide();
        salesPanel->Clear();
    }
    _closeClick.Reset();
    if (navBar) {
        _tabClick.Reset();
        navBar->Clear();
    }
}

}  // namespace campfire
