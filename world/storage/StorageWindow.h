#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "ui/windows/AWindowWithArgs.h"
#include "world/storage/StorageWindowContext.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {

class StorageNavBar;
class StorageSalesPanel;
class StorageTab;
class UIButtonComponent;

// The resources held, in three tabs, and the sale of a share of one of them. Every opening
// rebuilds the lists; closing clears them.
class StorageWindow : public AWindowWithArgs<StorageWindowRequest> {
public:
    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    StorageTab* resourcesTab = nullptr;
    StorageTab* refinedTab = nullptr;
    StorageTab* itemsTab = nullptr;
    StorageSalesPanel* salesPanel = nullptr;
    StorageNavBar* navBar = nullptr;
    UIButtonComponent* closeButton = nullptr;

    void ShowTab(eStorageTab tab, bool onStart);
    eStorageTab ActiveTab() const { return _activeTab; }
    StorageTab* Tab(eStorageTab tab) const;

protected:
    void OnOpened() override;
    void OnAfterClose() override;

private:
    StorageWindowContext _context;
    engine::di::Injector* _injector = nullptr;
    eStorageTab _activeTab = eStorageTab::Resources;
    engine::Subscription _tabClick, _closeClick;
};

}  // namespace campfire
