#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorUpgradeContext.h"
#include "survivors/ui/SurvivorUpgradeWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace campfire {

class Survivor;
class SurvivorAbilityItem;
class SurvivorStatsPanel;
class UIButtonComponent;

// One survivor's stats and ability purchases, opened from the map: the camera follows the
// survivor's unit while it is open, and the arrows browse to the previous or next survivor.
class SurvivorUpgradeWindow : public AWindowWithArgs<SurvivorUpgradeWindowRequest> {
public:
    SurvivorStatsPanel* statsPanel = nullptr;
    std::vector<SurvivorAbilityItem*> abilityItems;
    UIButtonComponent* leftButton = nullptr;
    UIButtonComponent* rightButton = nullptr;
    UIButtonComponent* closeButton = nullptr;

    SurvivorUpgradeContext Context;

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override { Context.Fill(injector); }
    void Uninject() override { Context = {}; }

    void CheckTutorial();
    void CheckShowButtons();
    void FocusCamera();
    void UnfocusCamera();
    void ClickOnLeftButton();
    void ClickOnRightButton();

    Survivor* ShownSurvivor() const { return _survivor; }

protected:
    void Start() override;
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;
    void OnDestroy() override;

private:
    // A carousel boost that starts or ends changes the times the lines show.
    void OnBonusRewardUpdated();

    Survivor* _survivor = nullptr;
    engine::Subscription _left, _right, _close, _bonusUpdate;
};

}  // namespace campfire
