/*
 * Boots a real game and drives the tutorial's on-screen pieces through TutorialUtilsModel, then
 * reads the resulting windows, images and scene objects. The fixture's tests call the show and
 * hide methods directly and move time with Advance, so the checks sit before, inside or after a
 * typing or fading period. Windows are built on first show and reused afterwards, so state left by
 * one call is part of what the next one is checked against. The last test boots with its own
 * content overlay and a scripted tutorial, to show that a script gets past pieces that cannot be
 * built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiEventSystem.h"
#include "core/settings/GameSettingsModel.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "core/saves/LocalSaveManagerService.h"
#include "engine/time/FrameClock.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/ShowPointerStep.h"
#include "progression/tutorial/steps/ShowShadingStep.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/LogWatch.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/tweens/CustomWait.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// Boots a fresh island game for each test. The utils pointer is borrowed from that game and is
// valid only as long as the game lives, so a test that boots again must fetch it anew.
struct Presentation : ::testing::Test {
    void SetUp() override {
        game = TestGame::BootOnTheIsland();
        utils = &game->Model<TutorialUtilsModel>();
    }
    // One point serves both the taps on the dialog and the raycast against the shading.
    glm::vec2 Middle() const { return {270.f, 480.f}; }

    std::unique_ptr<TestGame> game;
    TutorialUtilsModel* utils = nullptr;
};

// The text types itself on real time, a tap shows it whole, the next closes and releases.
TEST_F(Presentation, ADialogTypesItsTextATapCompletesItAndTheNextClosesIt) {
    game->Model<GameSettingsModel>().PauseGame(true);  // dialogs run while the game stands still
    // The string carries markup, so its length is larger than the number of letters drawn. That is
    // why the typing progress is compared with VisibleCharacterCount() and not with text.size().
    const std::string text = "Tap <font=\"Headline-Bold\"><color=#41FF22>here</color></font> to gather wood for the fire.";
    utils->ShowLeftDialog(text, true, DialogCharacterInfo(eDialogCharacterType::OldSurvivor, 0));
    DialogWindow* dialog = utils->LeftDialog();
    ASSERT_TRUE(dialog);
    CustomWait* wait = utils->DialogLeftWaitUntilClosed();
    ASSERT_TRUE(wait);
    EXPECT_TRUE(wait->KeepWaiting());
    // The label holds the full string from the start; typing only raises maxVisibleCharacters.
    // Code that reads the text in mid-typing therefore gets the complete string.
    EXPECT_EQ(dialog->_dialogueText->text, text);
    // The step must end inside the typing time. A much shorter text would be finished after 0.2 s,
    // and the first tap below would then close the dialog instead of completing it.
    game->Advance(0.2);
    ASSERT_TRUE(dialog->IsTextAnimating());
    const int partly = dialog->_dialogueText->maxVisibleCharacters;
    EXPECT_GT(partly, 0);
    EXPECT_LT(partly, static_cast<int>(dialog->_dialogueText->VisibleCharacterCount()));

    game->Tap(Middle());
    EXPECT_FALSE(dialog->IsTextAnimating());
    // -1 stands for no limit and is not a count, so a finished text must not be recognised by
    // comparing this field with the number of characters.
    EXPECT_EQ(dialog->_dialogueText->maxVisibleCharacters, -1) << "the whole text at once";
    EXPECT_TRUE(dialog->Object().ActiveSelf()) << "the first tap does not close it";
    EXPECT_TRUE(wait->KeepWaiting());

    game->Tap(Middle());
    EXPECT_FALSE(dialog->Object().ActiveSelf());
    EXPECT_TRUE(wait->IsFinished());

    // Shown again: a fresh wait; without hide-by-click a tap after the text never closes it.
    utils->ShowLeftDialog("Short.", false, DialogCharacterInfo(eDialogCharacterType::OldSurvivor, 0));
    // This is still the pointer taken at the first show. It had finished and now reports waiting
    // again, so the second show rearms the same wait object.
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_FALSE(dialog->_clickZone->ActiveSelf());
    EXPECT_FALSE(dialog->_continueIndicator->ActiveSelf());
    game->Advance(0.5);
    // The click zone is off in this mode, so the tap is aimed at the text label itself.
    game->TapOn(dialog->_dialogueText);
    EXPECT_TRUE(dialog->Object().ActiveSelf());
    EXPECT_TRUE(wait->KeepWaiting());
    utils->HideLeftDialog();
    EXPECT_FALSE(dialog->Object().ActiveSelf());
    // Whoever waits on this object stays waiting after a plain hide; in this test only the closing
    // tap finishes it.
    EXPECT_TRUE(wait->KeepWaiting()) << "hiding does not release the wait";
}

// Goes through the speakers on a single right-hand window, which is never hidden in between. Each
// show has to replace what the previous speaker left, or knowingly keep it.
TEST_F(Presentation, TheSpeakerSetsPortraitNameAndFrames) {
    auto& survivors = game->Model<SurvivorsModel>();
    const Survivor* main = survivors.GetSurvivor(0);
    const Survivor* other = survivors.GetSurvivor(1);
    ASSERT_TRUE(main && other);
    // Names are shown in capitals. The cast to unsigned char is needed because std::toupper has
    // undefined behaviour for negative values, which a plain char can hold for non-ASCII letters.
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    // One speaker with the looks expected for it. survivorPanel also gives the expectation for the
    // slime king's panel, which must be in the opposite state.
    struct Case {
        DialogCharacterInfo who;
        std::string name, portrait, panel, namePanel;
        bool survivorPanel;
    };
    // The order of the rows matters. The slime king's row expects Portrait_Alan and the blue
    // frames only because the old survivor spoke just before; moved behind the first row it would
    // have to expect the main survivor's portrait and the green frames.
    const std::vector<Case> cases = {
        {{eDialogCharacterType::Survivor, 0}, upper(main->Name()), main->SurvivorSprite(), "DialogPanelGreen", "DialogNamePanelGreen", true},
        {{eDialogCharacterType::Survivor, 1}, upper(other->Name()), other->SurvivorSprite(), "DialogPanelBlue", "DialogNamePanelBlue", true},
        {{eDialogCharacterType::OldSurvivor, 0}, "ALAN", "Portrait_Alan", "DialogPanelBlue", "DialogNamePanelBlue", true},
        // The slime king leaves the frames as the last speaker had them.
        {{eDialogCharacterType::SlimeKing, 0}, "SLIME KING", "Portrait_Alan", "DialogPanelBlue", "DialogNamePanelBlue", false},
    };
    for (const Case& c : cases) {
        utils->ShowRightDialog("Hello.", false, c.who);
        DialogWindow* d = utils->RightDialog();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->_characterName->text, c.name) << c.name;
        EXPECT_EQ(d->_characterImage->sprite, c.portrait) << c.name;
        EXPECT_EQ(d->_characterPanel->sprite, c.panel) << c.name;
        EXPECT_EQ(d->_characterNamePanel->sprite, c.namePanel) << c.name;
        EXPECT_EQ(d->_survivorPanel->ActiveSelf(), c.survivorPanel) << c.name;
        EXPECT_EQ(d->_slimeKingPanel->ActiveSelf(), !c.survivorPanel) << c.name;
    }
    EXPECT_FALSE(utils->LeftDialog()) << "built only when first shown";

    // The expected line is registered before the call that logs it. An unknown survivor index
    // costs a log line, but the dialog must still open, so a wrong id in a script does not swallow
    // the text.
    testsupport::ExpectLog("TUTORIAL :: no survivor 99 to speak a dialog");
    utils->ShowRightDialog("Who?", false, DialogCharacterInfo(eDialogCharacterType::Survivor, 99));
    EXPECT_TRUE(utils->RightDialog()->Object().ActiveSelf());
}

// Fades take 0.15 s of real time, a paused game included.
TEST_F(Presentation, ShadingFadesInOnRealTimeKeepsTheFirstOpacityAndHidesAtOnceWhenAsked) {
    game->Model<GameSettingsModel>().PauseGame(true);
    utils->ShowShading(true, false);
    TutorialShading* shading = utils->Shading();
    ASSERT_TRUE(shading);
    // Read before any frame has run: a show starts from fully transparent.
    EXPECT_FLOAT_EQ(shading->_image->color.a, 0.f);
    // The second flag asks for full opacity. Coming while the shading is already shown, it is
    // ignored, which the translucent end value below confirms.
    utils->ShowShading(true, true);  // a second show keeps the first one's opacity
    // 0.08 s is about half of the 0.15 s fade, so the opacity must lie between the ends. The
    // bounds are loose, so the test does not depend on the exact curve.
    game->Advance(0.08);
    EXPECT_GT(shading->_image->color.a, 0.1f);
    EXPECT_LT(shading->_image->color.a, 0.8f);
    // 0.08 + 0.1 = 0.18 s, past the end of the fade, so the final value can be compared exactly.
    game->Advance(0.1);
    EXPECT_FLOAT_EQ(shading->_image->color.a, TutorialShading::kTranslucentAlpha);
    EXPECT_TRUE(shading->_raycast->raycastTarget);
    EXPECT_EQ(game->Game().Runtime().UiEvents().RaycastTop(game->Game().Runtime().Scenes(), Middle()), &shading->Object())
        << "an interacting shading takes the touch";
    // Switches touch handling on the shown shading without another show, so opacity and visibility
    // stay as they are.
    utils->SetShadingInteract(false);
    EXPECT_FALSE(shading->_raycast->raycastTarget);

    // Hiding at once ends the first show, so the next one may choose its own opacity again.
    utils->HideShading(true);
    utils->ShowShading(false, true);
    game->Advance(0.05);
    utils->HideShading(true);  // while it fades in
    EXPECT_FALSE(shading->Object().ActiveSelf());
    // Twice the fade time, enough for a fade still running in the background to finish and show
    // itself.
    game->Advance(0.3);
    EXPECT_FALSE(shading->Object().ActiveSelf()) << "the stopped fade does not bring it back";

    utils->ShowShading(false, true);
    // A show after the interrupted fade runs its full course and reaches the opaque value, so the
    // cut left nothing behind.
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(shading->_image->color.a, 1.f);
}

TEST_F(Presentation, HideAllFadesTheShadingsOutAndLeavesTheBlockerOn) {
    utils->HideAll();  // nothing built yet: nothing to do
    EXPECT_FALSE(utils->Shading());
    utils->ShowShading(true, false);
    utils->ShowBottomShading(true);
    utils->ShowScreenBlocker();
    utils->ShowSurvivorUpgradeInfo();
    utils->ShowPointer({100.f, 200.f, 0.f}, true, false, false);
    utils->ShowLeftDialog("Hi.", true, DialogCharacterInfo(eDialogCharacterType::OldSurvivor, 0));
    // Longer than the 0.15 s fade, so HideAll starts from fully shown shadings.
    game->Advance(0.2);
    // The pieces are built on demand and the getters give null until then, so they are asserted
    // before being dereferenced below.
    ASSERT_TRUE(utils->BottomShading() && utils->ScreenBlocker() && utils->SurvivorUpgradeInfo() && utils->Pointer());
    EXPECT_FLOAT_EQ(utils->BottomShading()->_image->color.a, 1.f) << "the bottom shading is always opaque";

    // Two speeds in one call: the pointer, the dialog and the upgrade info are gone at once, while
    // both shadings stay active until their fade ends. Code that needs them inactive must let that
    // time pass.
    utils->HideAll();
    EXPECT_TRUE(utils->Shading()->Object().ActiveSelf()) << "fading, not cut";
    EXPECT_TRUE(utils->BottomShading()->Object().ActiveSelf());
    EXPECT_FALSE(utils->Pointer()->Object().ActiveSelf());
    EXPECT_FALSE(utils->LeftDialog()->Object().ActiveSelf());
    EXPECT_FALSE(utils->SurvivorUpgradeInfo()->ActiveSelf());
    game->Advance(0.2);
    EXPECT_FALSE(utils->Shading()->Object().ActiveSelf());
    EXPECT_FALSE(utils->BottomShading()->Object().ActiveSelf());
    EXPECT_TRUE(utils->ScreenBlocker()->ActiveSelf());
    // The blocker needs its own hide call. A caller that shows it and relies on HideAll would
    // leave it on.
    utils->HideScreenBlocker();
    EXPECT_FALSE(utils->ScreenBlocker()->ActiveSelf());
}

TEST_F(Presentation, ThePointerStandsAtItsPointTurnedAsAsked) {
    struct Case {
        bool isRight, isUpend;
        glm::vec3 scale;
    };
    // isRight decides the sign of x and isUpend the sign of y. For example, false and true give
    // {-1, -1, 1}: mirrored and upside down.
    for (const Case& c : {Case{true, false, {1, 1, 1}}, Case{false, true, {-1, -1, 1}}, Case{false, false, {-1, 1, 1}}}) {
        utils->ShowPointer({120.f, 300.f, 0.f}, c.isRight, c.isUpend, false);
        TutorialPointer* pointer = utils->Pointer();
        ASSERT_TRUE(pointer);
        EXPECT_EQ(pointer->Object().GetTransform().LocalScale(), c.scale);
        // With the last flag false the point is taken as a canvas position, and x and y arrive
        // unchanged as the anchored position.
        EXPECT_EQ(pointer->GetComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(120.f, 300.f));
    }
    // A world point goes where the island's camera shows it.
    const glm::vec3 camp = game->Model<TutorialUtilsModel>().MarkerPointerPosition(
        campfire::TutorialMarkers::AddMarker(game->Game().Runtime().Scenes().CreateObject("Spot"), "Spot"), true);
    // With the last flag true the point is a world position and goes through the camera first, so
    // the anchored position is read back instead of being compared with the input.
    utils->ShowPointer(camp, true, false, true);
    const glm::vec2 at = utils->Pointer()->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_GT(at.x, -1000.f) << "the island's origin is on the screen";
    utils->HidePointer();
    EXPECT_FALSE(utils->Pointer()->Object().ActiveSelf());
}

// Two markers share one name, so the lookup has to choose. Renaming and destroying the first one
// shows what the choice depends on.
TEST_F(Presentation, MarkersAreFoundByNameTheFirstRegisteredFirstAndOnlyWhileTheyLive) {
    auto& scenes = game->Game().Runtime().Scenes();
    auto& first = campfire::TutorialMarkers::AddMarker(scenes.CreateObject("First"), "UnauthoredMarker");
    auto& second = campfire::TutorialMarkers::AddMarker(scenes.CreateObject("Second"), "UnauthoredMarker");
    EXPECT_EQ(utils->MarkerGet("UnauthoredMarker"), &first);
    EXPECT_EQ(utils->MarkerGet("Nothing"), nullptr);
    // Init on a registered marker renames it in place: the lookup under the old name falls through
    // to the second marker, and the first keeps its earlier rank for when the name returns.
    first.Init("Renamed");
    EXPECT_EQ(utils->MarkerGet("UnauthoredMarker"), &second);
    first.Init("UnauthoredMarker");
    EXPECT_EQ(utils->MarkerGet("UnauthoredMarker"), &first) << "registration order, not naming order";
    first.Object().Destroy();
    // The frame lets the requested destruction be carried out before the lookup is repeated.
    game->Frame();
    EXPECT_EQ(utils->MarkerGet("UnauthoredMarker"), &second);
}

// Content whose configuration lacks the shading and names a pointer that is no template: each
// is said once, the rest shows, and a script runs through without them and ends cleanly.
TEST(PresentationContent, AMissingTemplateIsSaidOnceAndTheTutorialGoesOnWithoutIt) {
    // Not built on the fixture, because the overlay and the script have to be in the options
    // before the game boots.
    testsupport::ScratchFolder scratch;
    const auto overlay = scratch / "content";
    std::filesystem::create_directories(overlay / "Configs");
    // The overlay brings its own copy of the loopback connectivity settings next to the tutorial
    // configuration. copy_file throws if the source is missing, so a wrong path fails here and not
    // later in the boot.
    std::filesystem::copy_file(std::filesystem::path(TestGame::kLoopbackContent) / "Configs" / "ConnectivityConfig.json",
                               overlay / "Configs" / "ConnectivityConfig.json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // well before the game reads it.
    std::ofstream(overlay / "Configs" / "TutorialConfig.json") << R"({"class": "TutorialConfig",
        "TutorialDialogLeft": "Windows/TutorialDialogLeft", "TutorialDialogRight": "Windows/TutorialDialogRight",
        "TutorialPointer": "Windows/NoSuchPointer", "TutorialBottomShading": "Windows/TutorialBottomShading",
        "SurvivorUpgradeInfo": "Windows/SurvivorUpgradeInfo", "ScreenBlocker": "Windows/ScreenBlocker"})";
    // The patterns are regular expressions, hence the escaped brackets around the template path.
    testsupport::ExpectLog("TUTORIAL :: cannot build the TutorialShading \\[\\]: it is not shown");
    testsupport::ExpectLog("TUTORIAL :: cannot build the TutorialPointer \\[Windows/NoSuchPointer\\]: it is not shown");
    testsupport::AllowLog("ASSETS :: template .*NoSuchPointer.* was not found");

    auto table = std::make_shared<campfire::testing::TutorialScriptTable>();
    // Four steps: shading, pointer, dialog and a gate that nobody opens. The gate keeps the
    // tutorial running after the dialog, so the index can still be read then.
    table->Script(eTutorials::T2_ResourceSales, [] {
        return campfire::testing::StepsOf(std::make_unique<ShowShadingStep>(true, true, false),
                                std::make_unique<ShowPointerStep>("", glm::vec3{100.f, 100.f, 0.f}, false, true, false, false),
                                std::make_unique<DialogTutorialStep>(true, true, true, false, "Still here.",
                                                                     eDialogCharacterType::OldSurvivor, 0, false),
                                std::make_unique<campfire::testing::GateStep>(std::make_shared<campfire::testing::GateStep::Gate>()));
    });
    TestGame::Options o;
    o.contentOverlay = overlay;
    o.tutorialScripts = table;
    auto game = TestGame::BootOnTheIsland(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    // StartTutorial is meant to run T2 afresh, so a record of it as completed is taken out of the
    // save data first.
    std::erase_if(tutorials.SaveData->CompletedTutorials,
                  [](const TutorialInfo& t) { return t.TutorialType == eTutorials::T2_ResourceSales; });
    tutorials.StartTutorial(eTutorials::T2_ResourceSales);
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T2_ResourceSales));
    auto& utils = game->Model<TutorialUtilsModel>();
    // The index counts from 1: shading 1, pointer 2, dialog 3. It already stands at 3 without a
    // frame in between, so steps that need no waiting follow each other inside StartTutorial.
    EXPECT_EQ(tutorials.CurrentTutorial()->CurrentStepIndex(), 3) << "past the shading and the pointer, at the dialog";
    EXPECT_FALSE(utils.Shading());
    EXPECT_FALSE(utils.Pointer());
    ASSERT_TRUE(utils.LeftDialog());
    // Asks for the missing pieces again, after the script has already done so. None of these calls
    // may crash or log the complaint a second time.
    utils.ShowShading(true, true);
    utils.HideShading(false);
    utils.ShowPointer({1.f, 1.f, 0.f}, false, false, false);
    utils.HideAll();
    // Each matching line adds one, so 2 means one complaint for the shading and one for the
    // pointer, across the script and the direct calls.
    int said = 0;
    for (const auto& line : game->LogLines()) said += line.find("TUTORIAL :: cannot build the") != std::string::npos;
    EXPECT_EQ(said, 2) << "once each";

    // HideAll has put away the script's dialog, but hiding does not release the step that waits
    // for it. Showing it again gives the tap something to close, and that close lets the step end.
    utils.ShowLeftDialog("Still here.", true, DialogCharacterInfo(eDialogCharacterType::OldSurvivor, 0));
    // The text must have finished typing, otherwise the single tap below would only complete it
    // and the index would stay at 3.
    game->Advance(2.0);
    game->Tap({270.f, 480.f}, 0.2);
    EXPECT_EQ(tutorials.CurrentTutorial()->CurrentStepIndex(), 4) << "the dialog closed as ever";
    // Completes the tutorial while its gate step is still waiting. Afterwards saving must not be
    // blocked and time must run at normal speed.
    tutorials.CompleteCurrentActiveTutorial();
    EXPECT_FALSE(tutorials.IsAnyTutorialRunning());
    EXPECT_FALSE(game->Model<LocalSaveManagerService>().IsSaveBlocked());
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 1.f);
}

}  // namespace
