/*
 * Boots a game whose first tutorial is a test script and plays it from the opening cutscene to
 * completion, checking saves, time scale, input, camera and overlays on the way. The script table
 * holds a function that builds the step list, and the test supplies what the waiting steps need:
 * animation exits for the cutscene, a tap for the dialog, a marker and a tap for the button. Two
 * records run alongside: a folder watcher counting how often each save document lands, and a
 * snapshot of the documents' text. Order matters throughout, since each Take() starts a new count
 * and the snapshot must precede the change it is compared with.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/saves/LocalSaveManagerService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "progression/cutscene/StartCutsceneManager.h"
#include "engine/ui/Image.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/LockCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowShadingStep.h"
#include "progression/tutorial/steps/StopFollowCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/FolderWrites.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/SettingsButton.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "units/animation/AnimationsTrigger.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::StepsOf;
using campfire::testing::TestGame;

// Done once the opening cutscene has played to its end.
class CinematicFinishedStep : public ATutorialStep {
public:
    // Has to run before Start(), which uses the pointer without checking it.
    void Inject(engine::di::Injector& injector) override { _tutorials = &injector.Get<TutorialModel>(); }
    void Start() override {
        // A cutscene that ended before this step's turn finishes it at once; a subscription alone
        // would wait for an event that has already gone by.
        if (_tutorials->IsCinematicFinished()) return FinishStep();
        _finished = _tutorials->OnCinematicFinished.Subscribe([this] {
            // Let go before FinishStep(), so the step has stopped listening by the time the
            // tutorial moves on.
            _finished.Reset();
            FinishStep();
        });
    }

private:
    TutorialModel* _tutorials = nullptr;
    engine::Subscription _finished;
};

// A first start under a test's first tutorial: the cutscene behind an opaque shading, a dialog
// tapped away, the gear pressed where the hand points; nothing saved until its end.
TEST(TutorialRun, AFirstStartRunsTheFirstTutorialThroughTheCutsceneWithSavesHeldUntilItsEnd) {
    auto table = std::make_shared<campfire::testing::TutorialScriptTable>();
    table->Script(eTutorials::T1_SurvivorsAssignment, [] {
        // What the script switches on, a later step switches off: shading, pause and camera lock
        // each appear with true and then false, and the checks at the end rely on that.
        // WaitStep(0.5f) stands before PauseGameStep(false), so its half second must run out while
        // the time scale is still 0.
        return StepsOf(std::make_unique<ShowShadingStep>(true, true, true), std::make_unique<CinematicFinishedStep>(),
                       std::make_unique<ShowShadingStep>(false, false, false), std::make_unique<PauseGameStep>(true),
                       std::make_unique<LockCameraStep>(true),
                       std::make_unique<DialogTutorialStep>(true, true, true, false,
                                                            "Welcome! Tap <font=\"Headline-Bold\"><color=#41FF22>the gear</color></font>.",
                                                            eDialogCharacterType::OldSurvivor, 0, false),
                       std::make_unique<ClickOnButtonStep>("Gear", true, true, false, true, true, false),
                       std::make_unique<WaitStep>(0.5f), std::make_unique<PauseGameStep>(false), std::make_unique<LockCameraStep>(false),
                       std::make_unique<StopFollowCameraStep>());
    });
    TestGame::Options o;
    o.tutorialScripts = table;
    o.tutorialsDone = false;  // a first start
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    auto& saves = game->Model<LocalSaveManagerService>();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T1_SurvivorsAssignment)) << "T1 starts at the first start";
    EXPECT_TRUE(saves.IsSaveBlocked());
    auto& utils = game->Model<TutorialUtilsModel>();
    ASSERT_TRUE(game->SaveOnDisk("TutorialModelSave").Exists()) << "written as it started";
    // The watch begins once the document written at the start has been found on disk, which keeps
    // that write out of the counts.
    testsupport::FolderWrites writes(game->DataDir() / "QV" / "Saves", ".jsf");
    // Without a working watch, the later check for an empty count would pass and prove nothing.
    ASSERT_TRUE(writes.Watching());

    // The cutscene plays out behind the opaque shading.
    auto managers = game->Game().Runtime().Scenes().FindObjectsOfType<StartCutsceneManager>();
    ASSERT_EQ(managers.size(), 1u);
    game->Advance(0.3);
    EXPECT_FLOAT_EQ(utils.Shading()->_image->color.a, 1.f);
    auto* trigger = managers.front()->_trigger;
    // The test fires the sequence exits itself: three in a row, then a fourth after half a second.
    // The 8 seconds that follow let the cutscene reach its end, which releases
    // CinematicFinishedStep.
    for (int i = 0; i < 3; ++i) trigger->TriggerOnExit(eAnimationTrigger::SequenceExit);
    game->Advance(0.5);
    trigger->TriggerOnExit(eAnimationTrigger::SequenceExit);
    game->Advance(8.0);
    ASSERT_TRUE(tutorials.IsCinematicFinished());
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"("cin_finish":true)"));
    // Comparing the whole map also fails on a write of any other document. Taking the count here
    // means the next Take() covers just the dialog and the wait for the gear.
    EXPECT_EQ(writes.Take(), (std::map<std::string, int>{{"TutorialModelSave", 1}})) << "the one write the lock lets through";
    EXPECT_TRUE(saves.IsSaveBlocked());

    // What is on disk now stays so while the tutorial runs, whatever changes.
    std::map<std::string, std::string> before;
    for (const auto& name : game->SaveDocumentsOnDisk()) before[name] = game->SaveOnDisk(name).Text();
    // Makes the storage differ from its document, so the unchanged files further down show that
    // the save was held and not that there was nothing to write.
    game->Model<StorageModel>().Add(eStorageItem::Soft, 321);
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 0.f) << "paused for the dialog";
    EXPECT_TRUE(utils.LeftDialog()->Object().ActiveSelf());
    game->Advance(3.0);
    game->Tap({270.f, 480.f});  // the whole text is shown: this tap closes it
    EXPECT_FALSE(utils.LeftDialog()->Object().ActiveSelf());

    // The gear is marked as a view would mark it; the step was waiting for it.
    auto* gear = game->Game().Runtime().Scenes().FindObjectOfType<SettingsButton>(true);
    ASSERT_TRUE(gear && gear->button);
    // The name must match the one given to ClickOnButtonStep, and TapOnMarker looks for it too.
    TutorialMarkers::AddButtonMarker(gear->button->Object(), gear->button, "Gear");
    game->Advance(0.5);
    EXPECT_TRUE(utils.Pointer()->Object().ActiveSelf());
    for (const auto& [name, text] : before) EXPECT_EQ(game->SaveOnDisk(name).Text(), text) << name << " was written during the tutorial";
    // Catches what the text comparison cannot: a document rewritten with the same content, or a
    // new one absent from the snapshot.
    EXPECT_EQ(writes.Take(), (std::map<std::string, int>{})) << "nothing landed while it ran";

    // What its end writes: the frame it ends in commits it.
    bool ended = false;
    // Subscribed before the tap, so the completion cannot be missed.
    auto end = tutorials.OnTutorialCompleted.Subscribe([&](eTutorials) { ended = true; });
    game->TapOnMarker("Gear");
    // Stops on the very frame that completes the tutorial, so the count holds what that end wrote
    // and not later saves. The limit of 120 frames turns a stuck script into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 120 && !ended; ++frame) game->Frame();
    ASSERT_TRUE(ended);
    game->SaveOnDisk("TutorialModelSave");  // the writer's groups are down
    const std::map<std::string, int> atTheEnd = writes.Take();
    // Text for the failure message alone, such as "StorageModelSave x1 TutorialModelSave x1 ".
    std::string landed;
    for (const auto& [name, n] : atTheEnd) landed += name + " x" + std::to_string(n) + " ";
    EXPECT_TRUE(atTheEnd.contains("StorageModelSave") && atTheEnd.contains("TutorialModelSave")) << "every changed record: " << landed;
    for (const auto& [name, n] : atTheEnd) EXPECT_EQ(n, 1) << name << " landed more than once at the end";
    game->Advance(1.0);

    EXPECT_FALSE(tutorials.IsAnyTutorialRunning());
    EXPECT_TRUE(tutorials.IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment));
    EXPECT_FALSE(saves.IsSaveBlocked());
    EXPECT_NE(game->SaveOnDisk("StorageModelSave").Text(), before["StorageModelSave"]) << "written at its end";
    // The closing bracket is part of the match: the list must hold this one tutorial and no other.
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"("fin":[{"TutorialType":1}])"));
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 1.f);
    EXPECT_FALSE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
    EXPECT_FALSE(utils.Pointer()->Object().ActiveSelf());
    game->Advance(0.3);
    EXPECT_FALSE(utils.Shading()->Object().ActiveSelf());
    auto& camera = game->Model<CameraController>();
    EXPECT_EQ(camera.LockState(), InputLock::Free);
    EXPECT_FALSE(camera.IsFollowing());
}

}  // namespace
