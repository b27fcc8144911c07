/*
 * Runs tutorial steps in a booted game and checks when each one ends and what it leaves on the
 * screen. Most tests put a step list into the script of T2, start that tutorial and follow it
 * through its step index, which counts from 1; one test starts the steps by hand, without a
 * tutorial. A gate step at the end of a list holds the tutorial open while its effects are
 * examined. Markers tie steps to scene objects, so a test decides by the moment it adds a marker
 * whether a step acts at once or has to wait.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/LocalSaveManagerService.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiEventSystem.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/ActivateMarkerContentStep.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/ChangeLayerStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/HideDialogTutorialStep.h"
#include "progression/tutorial/steps/HideElementOverMaskStep.h"
#include "progression/tutorial/steps/HighlightElementStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ResetLayerToDefaultStep.h"
#include "progression/tutorial/steps/SetButtonInteractionStep.h"
#include "progression/tutorial/steps/SetShadingPopupInteractionStep.h"
#include "progression/tutorial/steps/ShowPointerStep.h"
#include "progression/tutorial/steps/ShowUiElementOverMaskStep.h"
#include "progression/tutorial/steps/WaitForWindowOpenedStep.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/SettingsButton.h"
#include "ui/settings/SettingsPopupRequest.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"
#include "world/storage/StorageWindowRequest.h"

namespace {

using namespace campfire;
using campfire::testing::CallStep;
using campfire::testing::GateStep;
using campfire::testing::StepsOf;
using campfire::testing::TestGame;
using campfire::testing::TutorialScriptTable;
using StepList = TutorialScriptTable::StepList;

// A game with every tutorial done, where the test runs T2 with its own steps.
struct Steps : ::testing::Test {
    // Shared with the game through its options, and filled in Boot before the game is created.
    std::shared_ptr<TutorialScriptTable> table = std::make_shared<TutorialScriptTable>();
    // Builds the step list. It is called when T2 starts and not at boot, so a test may assign it
    // after Boot, but it must be set before Run: calling an empty std::function throws.
    std::function<StepList()> steps;
    // Declared last and so destroyed first: the script table and the step builder it calls outlive
    // the game.
    std::unique_ptr<TestGame> game;

    void Boot() {
        // The script captures this and looks up the builder at call time, which is why a later
        // assignment to steps still takes effect.
        table->Script(eTutorials::T2_ResourceSales, [this] { return steps(); });
        TestGame::Options o;
        o.tutorialScripts = table;
        game = TestGame::BootTutorialsDone(std::move(o));
    }
    // T2 as if its condition held (it is done in this save, so the record goes first).
    void Run() {
        auto& tutorials = game->Model<TutorialModel>();
        auto& done = tutorials.SaveData->CompletedTutorials;
        std::erase_if(done, [](const TutorialInfo& t) { return t.TutorialType == eTutorials::T2_ResourceSales; });
        tutorials.StartTutorial(eTutorials::T2_ResourceSales);
    }
    bool Running() { return game->Model<TutorialModel>().IsAnyTutorialRunning(); }
    // Unscaled time goes on while the game is paused, so waits can be measured with the time scale
    // at zero.
    double Now() { return game->Game().Runtime().Time().UnscaledTime(); }
    TutorialUtilsModel& Utils() { return game->Model<TutorialUtilsModel>(); }
    // Finds the real settings button of the HUD, whose own click opens the settings popup. Tests
    // use it to see that tutorial handling leaves a button's normal work alone. It needs a booted
    // game.
    UIButtonComponent& SettingsGear() {
        auto* gear = game->Game().Runtime().Scenes().FindObjectOfType<SettingsButton>(true);
        EXPECT_TRUE(gear && gear->button);
        return *gear->button;
    }
};

TEST_F(Steps, ARealTimeWaitEndsOnTimeWhileTheGameIsPaused) {
    // Negative until the call step has run, so a check below zero means the wait is still going.
    double ended = -1;
    // The order carries the test: pause, wait one second, note the time, resume. If the wait
    // counted game time it would never end, because the step that resumes the game comes after it.
    steps = [&] {
        return StepsOf(std::make_unique<PauseGameStep>(true), std::make_unique<WaitStep>(1.f),
                                std::make_unique<CallStep>([&] { ended = Now(); }), std::make_unique<PauseGameStep>(false));
    };
    Boot();
    const double start = Now();
    Run();
    // No frame has passed since Run, so the pause step took effect inside the start of the
    // tutorial.
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 0.f);
    game->Advance(0.9);
    EXPECT_LT(ended, 0.0);
    game->Advance(0.2);
    // The end can only be noticed on a frame, so one and a half frames at 60 per second are
    // allowed, which is 1.5 / 60 = 0.025 s.
    EXPECT_NEAR(ended - start, 1.0, 1.5 / 60.0);
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 1.f);
    EXPECT_FALSE(Running());
}

// The lifted gear is the one thing that takes a tap; its own click still opens its window.
TEST_F(Steps, AClickStepLiftsItsButtonAboveTheShadingAndEndsOnItsClick) {
    steps = [&] {
        return StepsOf(std::make_unique<ClickOnButtonStep>("Gear", true, true, true, false, false, false),
                                std::make_unique<GateStep>(std::make_shared<GateStep::Gate>()));
    };
    Boot();
    UIButtonComponent& gear = SettingsGear();
    // The marker is added before Run, so the step finds it straight away and does not have to wait
    // for it.
    auto& marker = TutorialMarkers::AddButtonMarker(gear.Object(), &gear, "Gear");
    Run();
    game->Advance(0.3);
    ASSERT_TRUE(marker.IsLifted());
    auto* canvas = gear.Object().GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    // Lifting gives the button a canvas of its own, with a sorting layer and an order that put it
    // above the shading. Both values matter, because the tap further down has to reach the button
    // and not the shading.
    EXPECT_EQ(canvas->sortOrder, 455);
    EXPECT_EQ(canvas->sortingLayer, engine::SortingLayers::kCameraUiOverlay);
    EXPECT_TRUE(Utils().Pointer()->Object().ActiveSelf());
    EXPECT_TRUE(Utils().Shading()->IsShown());

    // Anywhere else the shading takes the finger.
    auto& rt = game->Game().Runtime();
    EXPECT_EQ(rt.UiEvents().RaycastTop(rt.Scenes(), {270.f, 600.f}), &Utils().Shading()->Object());
    // The tap lands on the shading, so the index must stay at 1, the click step.
    game->Tap({270.f, 600.f}, 0.2);
    EXPECT_EQ(game->Model<TutorialModel>().CurrentTutorial()->CurrentStepIndex(), 1);

    game->TapOnMarker("Gear", 0.6);
    EXPECT_EQ(game->Model<TutorialModel>().CurrentTutorial()->CurrentStepIndex(), 2) << "the click ended the step";
    EXPECT_FALSE(Utils().Pointer()->Object().ActiveSelf());
    EXPECT_TRUE(marker.IsLifted()) << "removeCanvasByClick false: the script takes it down";
    // The step has withdrawn its listener, so later clicks on the gear no longer reach a step that
    // has ended.
    EXPECT_FALSE(marker.ButtonsHandler()->HasClickAction());
    EXPECT_TRUE(game->Model<WindowsService>().IsAnyWindowOpened()) << "the gear opened its popup as ever";
}

// A marker that is not there yet is waited for, said once after 10 s, and used when it comes.
TEST_F(Steps, AStepWaitsForAMissingMarkerAndSaysSoOnce) {
    // The highlight is the only step, so the tutorial ends as soon as the step does, and Running()
    // tells whether it is still waiting.
    steps = [&] { return StepsOf(std::make_unique<HighlightElementStep>("Late", true)); };
    Boot();
    Run();
    EXPECT_TRUE(Running());
    // In this pattern the dots stand for the brackets around the marker name. The count below uses
    // a plain text search, so it spells the brackets out.
    testsupport::ExpectLog("TUTORIAL :: HighlightElementStep waits for the marker .Late. for 10 s");
    game->Advance(10.5);
    EXPECT_TRUE(Running());
    const auto said = [&] {
        int n = 0;
        for (const auto& line : game->LogLines()) n += line.find("waits for the marker [Late]") != std::string::npos;
        return n;
    };
    // One more second past the limit: a message repeated on each frame would push the count above
    // 1.
    game->Advance(1.0);
    EXPECT_EQ(said(), 1);
    auto& late = game->Game().Runtime().Scenes().CreateObject("Late");
    auto& marker = TutorialMarkers::AddMarker(late, "Late");
    // A single frame is enough, because the waiting step keeps looking for its marker.
    game->Frame();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(marker.IsLifted());
    // Having no raycaster and having a disabled one both count as not tappable.
    EXPECT_FALSE(late.GetComponent<engine::GraphicRaycaster>() && late.GetComponent<engine::GraphicRaycaster>()->Enabled())
        << "highlighted, not tappable";
}

// Every kind that needs its marker waits for it in the same way, and none of them touches a
// marker that is not there.
TEST_F(Steps, EveryMarkerStepWaitsForItsMarkerSaysSoOnceAndActsWhenItComes) {
    // One kind of step with the marker it waits for. kind must match the name the step puts into
    // its log line, since the messages are counted by it.
    struct Case {
        std::string kind, marker;
        std::function<std::unique_ptr<ATutorialStep>()> make;
    };
    // The checks below address rows by index: 0 needs a click as well, 1 to 5 finish as soon as
    // their marker is there, and 6 waits for the marker that comes with a popup. A new row has to
    // keep these positions or the indices must change with it.
    const std::vector<Case> cases = {
        {"ClickOnButtonStep", "LateClick",
         [] { return std::make_unique<ClickOnButtonStep>("LateClick", true, true, false, false, true, false); }},
        {"HighlightElementStep", "LateHighlight", [] { return std::make_unique<HighlightElementStep>("LateHighlight", true); }},
        {"ShowPointerStep", "LatePointer",
         [] { return std::make_unique<ShowPointerStep>("LatePointer", glm::vec3{}, true, false, false, false); }},
        {"ShowUiElementOverMaskStep", "LateLift", [] { return std::make_unique<ShowUiElementOverMaskStep>("LateLift", 455); }},
        {"HideElementOverMaskStep", "LateDrop", [] { return std::make_unique<HideElementOverMaskStep>("LateDrop"); }},
        {"SetButtonInteractionStep", "LateButton", [] { return std::make_unique<SetButtonInteractionStep>("LateButton", false); }},
        {"SetShadingPopupInteractionStep", "PopupsShading", [] { return std::make_unique<SetShadingPopupInteractionStep>(false); }},
    };
    Boot();
    game->Model<GameSettingsModel>().PauseGame(true);  // the wait counts real time
    // Owns the steps for the length of the test. They run side by side without a tutorial, which
    // would take them one after another.
    std::vector<std::unique_ptr<ATutorialStep>> running;
    std::vector<int> done(cases.size(), 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        testsupport::ExpectLog("TUTORIAL :: " + cases[i].kind + " waits for the marker ." + cases[i].marker + ". for 10 s");
        // The reference points at the step on the heap, not into the vector, so it stays valid
        // when the vector grows.
        auto& step = *running.emplace_back(cases[i].make());
        step.Inject(game->Game().Runtime().Injection());
        // The callback is set before Start, since a step can finish inside it. The index is
        // captured by value, so each step counts in its own slot.
        step.SetCallback([&done, i] { ++done[i]; });
        step.Start();
    }
    const auto said = [&](const Case& c) {
        int n = 0;
        for (const auto& line : game->LogLines()) n += line.find(c.kind + " waits for the marker [" + c.marker + "]") != std::string::npos;
        return n;
    };
    // Still half a second short of the 10 s limit, so no step may have spoken or finished.
    game->Advance(9.5);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(said(cases[i]), 0) << cases[i].kind;
        EXPECT_EQ(done[i], 0) << cases[i].kind;
    }
    // 9.5 + 6.0 = 15.5 s in all, well past the limit, and still one message per step.
    game->Advance(6.0);
    for (const Case& c : cases) EXPECT_EQ(said(c), 1) << c.kind;

    auto& scenes = game->Game().Runtime().Scenes();
    auto marked = [&](const char* name) -> TutorialMarker& { return TutorialMarkers::AddMarker(scenes.CreateObject(name), name); };
    TutorialMarker& highlight = marked("LateHighlight");
    TutorialMarker& pointer = marked("LatePointer");
    // The object is moved into place before the next frame, in which the pointer step finds the
    // marker.
    pointer.Object().GetTransform().SetPosition({120.f, 300.f, 0.f});
    TutorialMarker& lift = marked("LateLift");
    TutorialMarker& drop = marked("LateDrop");
    // Lifted beforehand, so that finding it down afterwards proves the step's work. On a marker
    // that was never lifted the check would pass by itself.
    drop.AddCanvas(false, 455);
    // This marker has no button component behind it. The step must still find its handler and
    // finish.
    auto& button = TutorialMarkers::AddButtonMarker(scenes.CreateObject("LateButton"), nullptr, "LateButton");
    game->Frame();
    EXPECT_TRUE(highlight.IsLifted());
    EXPECT_TRUE(Utils().Pointer()->Object().ActiveSelf());
    EXPECT_TRUE(lift.IsLifted());
    EXPECT_FALSE(drop.IsLifted());
    EXPECT_TRUE(button.ButtonsHandler());
    // Rows 0 and 6 are left out: the click step has no marker yet, and the popups' shading appears
    // only with a popup.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(done[i], 1) << cases[i].kind;

    UIButtonComponent& gear = SettingsGear();
    // The click step gets the real gear, because finding the marker is only half of its work: it
    // ends on the click.
    TutorialMarkers::AddButtonMarker(gear.Object(), &gear, "LateClick");
    game->Frame();
    EXPECT_EQ(done[0], 0) << "it waits for the click now";
    game->TapOnMarker("LateClick", 0.6);
    EXPECT_EQ(done[0], 1);
    ASSERT_TRUE(game->Model<WindowsService>().IsAnyWindowOpened()) << "the gear opened its popup, and with it its shading";
    // The popup opened by the tap brings the PopupsShading marker with it, and this frame lets the
    // last step find it.
    game->Frame();
    EXPECT_EQ(done[6], 1);
    for (const Case& c : cases) EXPECT_EQ(said(c), 1) << c.kind;
}

// The step must react to the named window only, and to the end of its opening, not the start.
TEST_F(Steps, AWindowWaitWithItsAnimationIgnoresOtherWindows) {
    steps = [&] { return StepsOf(std::make_unique<WaitForWindowOpenedStep>("SettingsPopup", true)); };
    Boot();
    Run();
    game->OpenWindow(std::make_shared<StorageWindowRequest>(), 0.8);
    EXPECT_TRUE(Running()) << "another window";
    // No time is allowed after opening, so the popup exists but its animation has only begun. The
    // storage window before it got 0.8 s, so that wait failed to end because of the name and not
    // for lack of time.
    game->OpenWindow(std::make_shared<SettingsPopupRequest>(), 0.0);
    EXPECT_TRUE(Running()) << "its opening animation runs";
    game->Advance(1.0);
    EXPECT_FALSE(Running());
}

TEST_F(Steps, DialogStepsShadeCloseAndHideWhatTheyShould) {
    // Four dialog steps and a gate. The first flag picks the left window, and only the second
    // dialog waits to be closed; the others pass on at once.
    steps = [&] {
        return StepsOf(
            std::make_unique<DialogTutorialStep>(false, false, false, false, "Right stays.", eDialogCharacterType::OldSurvivor, 0, false),
            std::make_unique<DialogTutorialStep>(true, true, true, true, "Left, tap me.", eDialogCharacterType::Survivor, 0, false),
            std::make_unique<DialogTutorialStep>(true, false, false, false, "Left again.", eDialogCharacterType::Survivor, 0, false),
            std::make_unique<HideDialogTutorialStep>(), std::make_unique<GateStep>(std::make_shared<GateStep::Gate>()));
    };
    Boot();
    Run();
    game->Advance(0.3);
    ASSERT_TRUE(Utils().RightDialog() && Utils().LeftDialog() && Utils().BottomShading());
    EXPECT_EQ(game->Model<TutorialModel>().CurrentTutorial()->CurrentStepIndex(), 2) << "the first did not wait";
    EXPECT_TRUE(Utils().BottomShading()->IsShown());
    // A tap during typing would only complete the text, and the script would stay at the second
    // step.
    game->Advance(2.0);  // typed out
    game->Tap({270.f, 480.f});
    // One tap carries the script from 2 to 5: the second dialog closes, the third step shows the
    // left window again without waiting, the fourth hides it, and the gate holds.
    EXPECT_EQ(game->Model<TutorialModel>().CurrentTutorial()->CurrentStepIndex(), 1 + 4) << "closed, shown again, hidden";
    // IsShown() turns false as soon as the hide begins, while the object stays active until the
    // fade is over. The two must not be used in place of each other.
    EXPECT_FALSE(Utils().BottomShading()->IsShown());
    EXPECT_TRUE(Utils().BottomShading()->Object().ActiveSelf()) << "fading out";
    EXPECT_FALSE(Utils().LeftDialog()->Object().ActiveSelf()) << "hidden by the hide step";
    EXPECT_TRUE(Utils().RightDialog()->Object().ActiveSelf()) << "the hide step leaves the right one";
    game->Advance(0.2);
    EXPECT_FALSE(Utils().BottomShading()->Object().ActiveSelf());
}

// An element's own canvas is its own: lifting leaves it, and taking down never removes it.
TEST_F(Steps, MarkersLiftOnlyWhatHasNoCanvasOfItsOwnAndMoveOnlyTheirObject) {
    Boot();
    auto& scenes = game->Game().Runtime().Scenes();
    auto& own = scenes.CreateObject("Own");
    auto& ownCanvas = own.AddComponent<engine::Canvas>();
    // Differs from the 455 passed below, so an overwritten order would be noticed.
    ownCanvas.sortOrder = 7;
    auto& ownMarker = TutorialMarkers::AddMarker(own, "Own");
    ownMarker.AddCanvas(false, 455);
    EXPECT_EQ(ownCanvas.sortOrder, 7);
    // Because the element has a canvas already, the lift adds nothing at all, a raycaster
    // included.
    EXPECT_FALSE(own.GetComponent<engine::GraphicRaycaster>());
    ownMarker.RemoveCanvas(false);
    EXPECT_TRUE(ownCanvas.Enabled()) << "an element's own canvas survives";

    // The parent gets two children and a layer other than the default, so that later checks can
    // tell the object from its children and the first child from the second.
    auto& plain = scenes.CreateObject("Plain");
    auto& child = scenes.CreateObject("Child", &plain);
    scenes.CreateObject("Second", &plain);
    plain.SetLayer(5);
    child.SetLayer(5);
    auto& marker = TutorialMarkers::AddMarker(plain, "Plain");
    marker.AddCanvas(false, 455);
    marker.AddCanvas(true, 99);  // already lifted: nothing changes
    EXPECT_EQ(plain.GetComponent<engine::Canvas>()->sortOrder, 455);
    ASSERT_TRUE(plain.GetComponent<engine::GraphicRaycaster>());
    // Taking down switches the added raycaster off but leaves the component on the object, so its
    // presence alone does not mean the marker is lifted.
    marker.RemoveCanvas(false);
    EXPECT_FALSE(marker.IsLifted());
    EXPECT_FALSE(plain.GetComponent<engine::GraphicRaycaster>()->Enabled());

    // The game has been booted already; the builder is set now because its steps need the marker
    // made above. The gate at the end keeps the tutorial running during the checks.
    steps = [&] {
        return StepsOf(std::make_unique<ChangeLayerStep>("Plain", "Default"), std::make_unique<ActivateMarkerContentStep>("Plain", false),
                                std::make_unique<ChangeLayerStep>("Nobody", "Default"),
                                std::make_unique<GateStep>(std::make_shared<GateStep::Gate>()));
    };
    Run();
    EXPECT_EQ(plain.Layer(), 0);
    EXPECT_EQ(child.Layer(), 5) << "the object, not its children";
    // The step switches the marker's first child, not the marked object, so content to be toggled
    // has to be child 0.
    EXPECT_FALSE(child.ActiveSelf()) << "the first child";
    EXPECT_TRUE(plain.Child(1).ActiveSelf());
    // The reset brings back 5, the layer the object had before the step changed it, and not layer
    // 0, which is what the name Default resolves to.
    marker.ResetLayerToDefault();
    EXPECT_EQ(plain.Layer(), 5);
}

// A button whose tutorial listener is cleared works as ever.
TEST_F(Steps, AClearedHandlerLeavesTheButtonWorking) {
    Boot();
    UIButtonComponent& gear = SettingsGear();
    auto& marker = TutorialMarkers::AddButtonMarker(gear.Object(), &gear, "Gear");
    int heard = 0;
    // The listener is heard in addition to the button's own click, so one tap must produce both
    // the count and the popup.
    marker.SubscribeOnClickAction([&] { ++heard; });
    auto& windows = game->Model<WindowsService>();
    game->TapOnMarker("Gear", 0.6);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(windows.IsAnyWindowOpened()) << "the gear's own click ran too";
    marker.UnsubscribeOnClickAction();
    // The popup from the first tap has to be gone, or the last check would pass without the second
    // tap doing anything.
    windows.CloseAllWindows(true);
    game->Advance(0.3);
    ASSERT_FALSE(windows.IsAnyWindowOpened());
    game->TapOnMarker("Gear", 0.6);
    // Still 1: the tap reached the button, but the withdrawn listener did not hear it.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(windows.IsAnyWindowOpened());
}

// The popups' shading keeps its popup open while a tutorial says so.
TEST_F(Steps, ThePopupsShadingClosesItsPopupOnlyWhileInteractive) {
    // The test keeps a hand on this gate to choose when interaction is turned back on. The second
    // gate is never opened and only keeps the tutorial running.
    auto gate = std::make_shared<GateStep::Gate>();
    steps = [&] {
        return StepsOf(std::make_unique<SetShadingPopupInteractionStep>(false), std::make_unique<GateStep>(gate),
                       std::make_unique<SetShadingPopupInteractionStep>(true), std::make_unique<GateStep>(std::make_shared<GateStep::Gate>()));
    };
    Boot();
    auto& windows = game->Model<WindowsService>();
    // Opened before Run because the marker sits on the popups' shading; without a popup the first
    // step would wait for it.
    ASSERT_TRUE(game->OpenWindow(std::make_shared<SettingsPopupRequest>(), 0.8));
    ASSERT_TRUE(Utils().MarkerGet("PopupsShading")) << "authored on the popups' shading, there with its popup";
    Run();
    // A point near the left edge, beside the popup, so the tap meets the shading and not the
    // popup's own content.
    game->Tap({20.f, 480.f}, 0.8);
    EXPECT_TRUE(windows.IsAnyWindowOpened()) << "the tap stopped at the shading";
    // Lets the script go on to the step that makes the shading interactive again. The same tap at
    // the same point now closes the popup, so the step alone makes the difference.
    gate->Open();
    game->Tap({20.f, 480.f}, 0.8);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

}  // namespace
