/*
 * Declares the shop window, whose state falls into two lifetimes. The active tab, the
 * subscriptions and the pending scroll reset belong to one opening, while the context and the
 * initialized flag carry over to the next.
 */
#pragma once

#include <vector>

#include "base/enums/eShopCategory.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "shop/ui/ShopWindowContext.h"
#include "ui/windows/AWindowWithArgs.h"
#include "ui/windows/ShopWindowWindowRequest.h"

namespace campfire {

class ShopNavigationBar;
class ShopTab;
class UIButtonComponent;

// The full-screen shop: one tab per category chosen with its bar, the start tab by rule, and a
// jump to the section an opener asks for.
class ShopWindow : public AWindowWithArgs<ShopWindowWindowRequest> {
public:
    ShopWindowContext Context;
    ShopNavigationBar* navigationBar = nullptr;
    // Entries may be null and are skipped; the window points to the tabs and never deletes them.
    std::vector<ShopTab*> tabs;
    UIButtonComponent* closeButton = nullptr;

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;

    bool IsTabUnlocked(eShopCategory category) const;
    void ShowTab(eShopCategory tabType);
    void OnNavigationButtonClicked(eShopCategory tabType) { ShowTab(tabType); }

    // Null before the first tab is shown and again after closing.
    ShopTab* ActiveTab() const { return _activeTab; }
    ShopTab* TabOf(eShopCategory category) const;
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;
    void OnDestroy() override;

private:
    void Init();
    eShopCategory CheckStartTab() const;
    void CheckFocusOnOffer();
    engine::Routine ResetScrollsNextFrame();

    ShopTab* _activeTab = nullptr;
    // Set near the end of the first Init and never cleared, so during that first run it still
    // reads false.
    bool _isInitialized = false;
    engine::RoutineHandle _reset;
    engine::Subscription _barClicks, _close;
};

}  // namespace campfire
