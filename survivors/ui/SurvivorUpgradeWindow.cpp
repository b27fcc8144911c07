/*
 * Runs the full upgrade window: it shows a survivor in the stats panel and ability lines, and
 * points the camera at the survivor's unit. The window can also be refreshed in place, and two
 * flags, OpenedByRefresh and ClosedBeforeRefresh, tell the handlers so. The camera position is
 * saved on a true opening and restored on a true closing, so refreshes in between leave the saved
 * position alone.
 */
#include "survivors/ui/SurvivorUpgradeWindow.h"

#include <string>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorStatsPanel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "units/core/Unit.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraParams.h"

namespace campfire {

void SurvivorUpgradeWindow::Start() {
    if (leftButton) _left = leftButton->OnClicked.Subscribe([this] { ClickOnLeftButton(); });
    if (rightButton) _right = rightButton->OnClicked.Subscribe([this] { ClickOnRightButton(); });
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
}

void SurvivorUpgradeWindow::OnDestroy() {
    _left.Reset();
    _right.Reset();
    _close.Reset();
    _bonusUpdate.Reset();
    AWindowWithArgs::OnDestroy();
}

void SurvivorUpgradeWindow::OnOpened() {
    Survivor* requested = WindowArgs ? WindowArgs->Survivor : nullptr;
    // Has to be worked out before _survivor is overwritten below, since it compares the survivor
    // shown so far with the requested one.
    const bool sameSurvivor = OpenedByRefresh && _survivor && requested && requested->Id() == _survivor->Id();
    _survivor = requested;
    // On a refresh the camera may already be on a unit; saving then would replace the position to
    // return to.
    if (!OpenedByRefresh && Context.CameraController) Context.CameraController->SaveCameraPositionParams(0.33f);
    if (!_survivor) {
        engine::log::Error("SURVIVORS :: the survivor upgrade window was asked for no survivor; it shows nothing");
        return;
    }
    if (statsPanel) statsPanel->SetData(_survivor, Context);
    SurvivorAbilityItem::InitAll(abilityItems, *_survivor, Context);
    // The check keeps a single subscription when the window opens again with one still held;
    // OnBeforeClose resets it.
    if (Context.RewardedCarouselModel && !_bonusUpdate)
        _bonusUpdate = Context.RewardedCarouselModel->SubscribeBonusRewardUpdate([this] { OnBonusRewardUpdated(); });
    CheckTutorial();
    CheckShowButtons();
    // A refresh on the same survivor leaves the camera as it is instead of starting the move
    // again.
    if (!sameSurvivor) FocusCamera();
}

void SurvivorUpgradeWindow::CheckTutorial() {
    SurvivorAbilityItem* item = nullptr;
    for (auto* line : abilityItems)
        if (line && line->AbilityType() == eSurvivorAbility::ResourceGathering) {
            item = line;
            break;
        }
    if (!item) return;
    const bool salesTutorial = Context.TutorialModel && Context.TutorialModel->CurrentTutorialRunning() == eTutorials::T2_ResourceSales;
    if (salesTutorial) item->AddTutorialButtonMarkerComponent();
    // Called with false as well, so a line that was put in tutorial mode on an earlier opening
    // goes back to normal.
    item->SetButtonStrategyByTutorial(salesTutorial);
}

void SurvivorUpgradeWindow::CheckShowButtons() {
    // Browsing needs a second survivor: with one unlocked, or without the model, both arrows are
    // hidden.
    const bool several = Context.SurvivorsModel && Context.SurvivorsModel->GetUnlockedSurvivorsCount() > 1;
    if (leftButton) leftButton->Object().SetActive(several);
    if (rightButton) rightButton->Object().SetActive(several);
}

// Needs a non-null _survivor, because the log line reads its id; OnOpened returns before this call
// when there is none.
void SurvivorUpgradeWindow::FocusCamera() {
    Unit* unit = WindowArgs ? WindowArgs->Unit : nullptr;
    if (!unit) {
        // Freed survivors wait for their unlock dialogs before they walk the island.
        engine::log::Info("SURVIVORS :: survivor " + std::to_string(_survivor->Id()) + " has no unit on the map; the camera stays");
        return;
    }
    if (!Context.CameraController) return;
    CameraFollowParams params;
    params.FollowTarget = &unit->Object();
    params.Time = 0.5f;
    params.Offset = glm::vec3(2.f, 0.f, -2.6f);
    params.Zoom = 10.f;
    Context.CameraController->Follow(params);
}

void SurvivorUpgradeWindow::UnfocusCamera() {
    if (!Context.CameraController) return;
    // Following ends first, so that it doesn't pull against the move back to the saved position.
    Context.CameraController->FollowStop();
    Context.CameraController->RestorePositionParams();
}

void SurvivorUpgradeWindow::OnBonusRewardUpdated() {
    for (auto* line : abilityItems)
        if (line) line->UpdateData();
}

void SurvivorUpgradeWindow::OnBeforeClose() {
    _bonusUpdate.Reset();
    // Before a refresh the camera stays where it is, and the next OnOpened decides whether to move
    // it.
    if (!ClosedBeforeRefresh) UnfocusCamera();
    SurvivorAbilityItem::UnsubscribeAll(abilityItems);
}

// The stats panel stays subscribed until the window has closed, while the ability lines are
// already unsubscribed in OnBeforeClose.
void SurvivorUpgradeWindow::OnAfterClose() {
    if (statsPanel) statsPanel->Unsubscribe();
}

// The flag gives the direction: false for the left arrow, true for the right.
void SurvivorUpgradeWindow::ClickOnLeftButton() {
    if (Context.SurvivorsModel && _survivor) Context.SurvivorsModel->OpenNextSurvivorWindow(*_survivor, false);
    Context.PlayTap();
}

void SurvivorUpgradeWindow::ClickOnRightButton() {
    if (Context.SurvivorsModel && _survivor) Context.SurvivorsModel->OpenNextSurvivorWindow(*_survivor, true);
    Context.PlayTap();
}

}  // namespace campfire
