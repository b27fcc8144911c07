/*
 * Runs single tutorial steps and the castaway dialogs against a booted island. A step is injected,
 * given a callback and started; the test then changes the models it watches and reads how often it
 * finished. The dialog tests build on the same fixture and drive a dialog from its start through
 * the survivor's unlock, watching the time scale, the input blocker and the completed ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/time/FrameClock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "progression/dialogs/DialogsModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/MoveCameraToSlimeStep.h"
#include "progression/tutorial/steps/MoveCameraToSurvivorStep.h"
#include "progression/tutorial/steps/MoveToDangerZoneSurvivorStep.h"
#include "progression/tutorial/steps/MoveToFightSurvivorStep.h"
#include "progression/tutorial/steps/WaitForOpenPickaxeStep.h"
#include "progression/tutorial/steps/WaitForSurvivorFinishUnlockStep.h"
#include "progression/tutorial/steps/WaitSlimeFreezeCampfireStep.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/navigation/IPickaxeMode.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/camera/CameraController.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// Members go in reverse order, so the steps are destroyed while the game they were injected from
// still lives.
struct GameplaySteps : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::BootOnTheIsland();
    std::vector<std::unique_ptr<ATutorialStep>> steps;

    // Starts the step; the counter tells how often it finished.
    std::shared_ptr<int> Run(std::unique_ptr<ATutorialStep> step) {
        // Shared, because the callback stays in the stored step after Run has returned. It must be
        // set before Start, since a step whose condition already holds finishes inside that call.
        auto done = std::make_shared<int>(0);
        step->Inject(game->Game().Runtime().Injection());
        step->SetCallback([done] { ++*done; });
        step->Start();
        steps.push_back(std::move(step));
        return done;
    }
};

TEST_F(GameplaySteps, WaitsForAStateThatHoldsAlreadyEndAtOnce) {
    game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    game->Advance(0.1);
    // No frame passes between Run and the check, so the step has to finish within Start.
    EXPECT_EQ(*Run(std::make_unique<WaitForOpenPickaxeStep>()), 1);
    game->Model<IPickaxeMode>().SwitchToIdleMode();
    game->Advance(0.1);

    game->Model<MapSlimesModel>().cheats_SetDebuffTime(30.f);
    EXPECT_EQ(*Run(std::make_unique<WaitSlimeFreezeCampfireStep>()), 1);
}

TEST_F(GameplaySteps, TheExpeditionWaitEndsWhenTheExpeditionOpens) {
    auto done = Run(std::make_unique<WaitForOpenPickaxeStep>());
    game->Advance(0.1);
    // The wait begins outside the expedition here, so frames alone must not end it.
    EXPECT_EQ(*done, 0);
    game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    game->Advance(0.1);
    EXPECT_EQ(*done, 1);
}

TEST_F(GameplaySteps, TheUnlockWaitIgnoresOtherSurvivors) {
    auto done = Run(std::make_unique<WaitForSurvivorFinishUnlockStep>(3));
    auto& survivors = game->Model<SurvivorsModel>();
    survivors.SetSurvivorFinishedUnlockAnimation(2);
    EXPECT_EQ(*done, 0);
    survivors.SetSurvivorFinishedUnlockAnimation(3);
    // The repeated news must not finish the step a second time.
    survivors.SetSurvivorFinishedUnlockAnimation(3);
    EXPECT_EQ(*done, 1);
}

TEST_F(GameplaySteps, TheDangerZoneStepFollowsTheSurvivorWhoWentFirst) {
    auto& units = game->Model<UnitsModel>();
    Unit* first = units.GetUnitBySurvivorID(0);
    ASSERT_NE(first, nullptr);
    auto& survivors = game->Model<SurvivorsModel>();
    survivors.SetSurvivorDangerZoneStatus(0, true);
    survivors.SetSurvivorDangerZoneStatus(1, true);
    // Survivors 0 and 1 are both flagged, 0 first, and the camera is measured below against the
    // unit of survivor 0.
    EXPECT_EQ(*Run(std::make_unique<MoveToDangerZoneSurvivorStep>(8.f, 0.2f)), 1);
    auto& camera = game->Model<CameraController>();
    EXPECT_TRUE(camera.IsFollowing());
    game->Advance(1.5);
    const glm::vec3 look = camera.GetCameraLookPoint(), at = first->GetTransform().Position();
    // Distance on the ground plane, with height left out: the look point has to be within 1.5
    // units of the unit in x and z.
    EXPECT_LT(glm::length(glm::vec2(look.x - at.x, look.z - at.z)), 1.5f);
}

TEST_F(GameplaySteps, ACameraStepWithoutItsUnitSaysSoAndEnds) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<ATutorialStep>()> make;
    };
    // The cases hold factories and not finished steps, so that each step is built inside its own
    // trace and after its log line is expected. `what` serves both as the trace and as the tail of
    // that log line.
    const std::vector<Case> cases{
        {"no slime on the map", [] { return std::make_unique<MoveCameraToSlimeStep>(8.f, 0.3f); }},
        {"no unit of survivor 6", [] { return std::make_unique<MoveCameraToSurvivorStep>(6, 8.f, 0.3f); }},
        {"no survivor in the dark", [] { return std::make_unique<MoveToDangerZoneSurvivorStep>(8.f, 0.3f); }},
        {"no survivor in a battle", [] { return std::make_unique<MoveToFightSurvivorStep>(8.f, 0.3f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ExpectLog(std::string("TUTORIAL :: ") + c.what);
        // A step that finds no unit still calls back at once; otherwise the tutorial would wait
        // forever on a camera trip that cannot start.
        EXPECT_EQ(*Run(c.make()), 1);
    }
}

// A freed castaway's dialog: the camera goes to him, his unlock plays, then his lines.
struct Dialogs : GameplaySteps {
    DialogsModel& dialogs = game->Model<DialogsModel>();
    std::vector<int> completed;
    // Declared after `completed`, so the subscription is dropped before the vector its callback
    // writes to.
    engine::Subscription sub = dialogs.OnDialogCompleted.Subscribe([this](int id) { completed.push_back(id); });

    bool Paused() { return game->Game().Runtime().Time().TimeScale() == 0.f; }
};

TEST_F(Dialogs, PlaysTheUnlockThenPausesForTheLinesAndEndsWithThem) {
    auto& survivors = game->Model<SurvivorsModel>();
    dialogs.StartDialog(3);
    EXPECT_TRUE(dialogs.IsDialogActive());
    EXPECT_TRUE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
    // Time alone does not bring up the lines: the game keeps running until the unlock animation is
    // reported finished.
    game->Advance(1.2);
    EXPECT_FALSE(Paused());
    survivors.SetSurvivorFinishedUnlockAnimation(3);
    game->Advance(0.2);
    // Now the world stands still while input is free again, so the player can tap through the
    // lines. The dialog is not completed yet, as its lines are still open.
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
    EXPECT_TRUE(completed.empty());
}

TEST_F(Dialogs, DisabledDialogsLeaveTheGameRunningAndInputFree) {
    // Switches off the lines but not the sequence around them: the dialog still waits for the
    // unlock, then completes without pausing.
    game->Model<TutorialModel>().SetDialogsDisabled();
    dialogs.StartDialog(3);
    game->Advance(1.2);
    game->Model<SurvivorsModel>().SetSurvivorFinishedUnlockAnimation(3);
    game->Advance(0.1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
    // The id is reported exactly once even though no line was shown, so listeners that wait for
    // the dialog still go on.
    EXPECT_EQ((std::vector<int>{3}), completed);
    EXPECT_FALSE(dialogs.IsDialogActive());
}

TEST_F(Dialogs, ASurvivorWithoutADialogStillBreaksFreeAndTheQueueGoesOn) {
    testsupport::ExpectLog("DIALOGS :: no dialog for survivor 42");
    dialogs.StartDialog(42);
    // The missing dialog does not complete the id by itself here; the test reports the unlock
    // first and then looks for 42, with time and input left free.
    game->Model<SurvivorsModel>().SetSurvivorFinishedUnlockAnimation(42);
    game->Advance(0.1);
    EXPECT_EQ((std::vector<int>{42}), completed);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
}

}  // namespace
