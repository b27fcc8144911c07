/*
 * Declares the popup variant of the survivor upgrade screen, which takes its survivor from the
 * request and has no camera work or browsing.
 */
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorUpgradeContext.h"
#include "survivors/ui/SurvivorUpgradePopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace campfire {

class ShowHUDAbovePopupSignal;
class Survivor;
class SurvivorAbilityItem;
class SurvivorStatsPanel;
class UIButtonComponent;

// One survivor's stats and ability purchases over the survivors window; the HUD's counters
// stand above it while it is open.
class SurvivorUpgradePopup : public AWindowWithArgs<SurvivorUpgradePopupRequest> {
public:
    SurvivorStatsPanel* statsPanel = nullptr;
    std::vector<SurvivorAbilityItem*> abilityItems;
    UIButtonComponent* closeButton = nullptr;

    // Filled by Inject and emptied by Uninject, so it is usable only between the two.
    SurvivorUpgradeContext Context;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    Survivor* ShownSurvivor() const { return _survivor; }

protected:
    void Start() override;
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnDestroy() override;

private:
    // Null outside injection; both dispatches check it.
    ShowHUDAbovePopupSignal* _showHudAbovePopup = nullptr;
    // Taken from the request on each opening and not cleared on closing, so ShownSurvivor keeps
    // returning the last one.
    Survivor* _survivor = nullptr;
    engine::Subscription _close;
};

}  // namespace campfire
