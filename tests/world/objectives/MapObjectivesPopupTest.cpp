#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogCapture.h"
#include "engine/di/ProcessRoot.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/objectives/BasicObjective.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/MapObjectiveRequireItem.h"
#include "world/objectives/MapObjectivesPopup.h"
#include "world/objectives/NextRegionWindow.h"
#include "world/objectives/NextRegionWindowRequest.h"
#include "world/objectives/ReplaceTargetObjective.h"
#include "world/resources/ResourcesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;
using P = engine::input::PointerEvent;

// A finger's press, release and click on the button, as the canvas delivers them.
void Press(UIButtonComponent& button) {
    button.OnPointerDown();
    button.OnPointerUp();
    button.OnPointerClick();
}

// The shipped island after the cutscene, the campfire at level 2: the bridge (objective 1, 150
// coins and 40 wood) is ready.
struct PopupGame {
    std::unique_ptr<TestGame> game = TestGame::BootOnTheIsland();

    PopupGame() {
        game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
        game->Frame();
    }
    MapObjective& Bridge() { return *game->Model<MapObjectivesModel>().GetObjective(1); }
    bool IsOpen() const {
        const auto names = game->Model<WindowsService>().GetOpenedWindowsNameList();
        return std::find(names.begin(), names.end(), "MapObjectivesPopup") != names.end();
    }
    // A tap on the objective, as the camera hands it to the objective's view.
    MapObjectivesPopup* TapBridge() {
        auto* view = dynamic_cast<BasicObjective*>(Bridge().View());
        if (!view) return nullptr;
        // The player has the bridge in view to tap it (the popup closes once it leaves the screen).
        auto& camera = game->Model<CameraController>();
        camera.LookAtPoint(Bridge().Position());
        camera.FocusStop(true, true);
        game->Frame();
        view->Clicked();
        game->Advance(0.1);
        return dynamic_cast<MapObjectivesPopup*>(game->Model<WindowsService>().FindInstance("MapObjectivesPopup"));
    }
    // A player's tap: a finger on the screen over the bridge, the camera's ray into its collider.
    MapObjectivesPopup* TouchBridge() {
        auto* view = dynamic_cast<BasicObjective*>(Bridge().View());
        if (!view) return nullptr;
        auto& camera = game->Model<CameraController>();
        const glm::vec3 site = view->GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f);
        camera.LookAtPoint(view->GetTransform().Position());
        camera.FocusStop(true, true);
        game->Frame();
        game->TapWorld(site, 0.1);
        return dynamic_cast<MapObjectivesPopup*>(game->Model<WindowsService>().FindInstance("MapObjectivesPopup"));
    }
    glm::vec2 ExpectedPlace(const MapObjectivesPopup& popup) {
        const glm::vec3 s = game->Model<CameraController>().WorldToScreen(Bridge().Position() + glm::vec3(0, 3, 0));
        return {s.x * popup.ResolutionScale().x, s.y * popup.ResolutionScale().y};
    }
};

TEST(MapObjectivesPopup, ATapShowsTheRequirementsPinnedOverTheObjectiveAndTheButtonPaysOnceEverythingIsHeld) {
    testsupport::ExpectLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    PopupGame g;
    auto* bridge = dynamic_cast<BasicObjective*>(g.Bridge().View());
    ASSERT_NE(bridge, nullptr);
    MapObjectivesPopup* popup = g.TouchBridge();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(g.IsOpen()) << "the touch went through the camera's ray to the bridge";
    EXPECT_EQ(bridge->Clicks(), 1);
    EXPECT_EQ(popup->WindowType(), eWindowType::UnderHudPopup);
    EXPECT_FALSE(popup->RequestArgs->ShowWithShading);
    EXPECT_EQ(popup->_description->text, g.Bridge().Info().Description);
    EXPECT_EQ(popup->_completeButtonText->text, "Repair");

    // Coins first, then wood; the third row is left over and hidden.
    ASSERT_EQ(popup->_items.size(), 3u);
    EXPECT_TRUE(popup->_items[0]->Object().ActiveSelf());
    EXPECT_TRUE(popup->_items[1]->Object().ActiveSelf());
    EXPECT_FALSE(popup->_items[2]->Object().ActiveSelf());
    EXPECT_EQ(popup->_items[0]->resourceIcon->sprite, "Icon_Coins");
    EXPECT_EQ(popup->_items[1]->resourceIcon->sprite, "Icon_Wood");
    EXPECT_EQ(popup->_items[0]->amountText->text, "0/150");
    EXPECT_EQ(popup->_items[1]->amountText->text, "0/40");
    EXPECT_EQ(popup->_items[1]->amountText->color.r, popup->_items[1]->notEnoughColor.r);
    EXPECT_FALSE(popup->_completeButton->IsInteractable());

    // Pinned: the panel's anchor is the objective's point 3 units up, on the canvas.
    EXPECT_EQ(popup->_body->anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(popup->_body->anchorMax, glm::vec2(0, 0));
    const glm::vec2 place = g.ExpectedPlace(*popup);
    EXPECT_NEAR(popup->_body->anchoredPosition.x, place.x, 0.01f);
    EXPECT_NEAR(popup->_body->anchoredPosition.y, place.y, 0.01f);
    EXPECT_GT(place.x, 0.f);
    EXPECT_LT(place.x, 540.f);
    // The view moves a little (held where it is put: no glide, no pull back into the bounds):
    // the panel follows on the next late tick.
    auto& camera = g.game->Model<CameraController>();
    camera.AddInputLock(InputLock::LockedMovement);
    camera.LookAtPoint(camera.GetCameraLookPoint() + glm::vec3(1.5f, 0, 0));
    g.game->Frame();
    const glm::vec2 moved = g.ExpectedPlace(*popup);
    EXPECT_GT(glm::length(moved - place), 1.f);
    EXPECT_NEAR(popup->_body->anchoredPosition.x, moved.x, 0.01f);
    EXPECT_NEAR(popup->_body->anchoredPosition.y, moved.y, 0.01f);

    // A disabled button pays nothing.
    Press(*popup->_completeButton);
    g.game->Advance(0.3);
    EXPECT_FALSE(g.game->Model<MapObjectivesModel>().IsObjectiveCompleted(1));

    // Coins arrive: their row turns white, the button waits for the wood.
    auto& storage = g.game->Model<StorageModel>();
    auto& resources = g.game->Model<ResourcesModel>();
    storage.Add(eStorageItem::Soft, 1000);
    EXPECT_EQ(popup->_items[0]->amountText->text, "1K/150");
    EXPECT_EQ(popup->_items[0]->amountText->color.g, 1.f);
    EXPECT_FALSE(popup->_completeButton->IsInteractable());
    resources.AddResource(eResourceItem::Wood, 100);
    EXPECT_EQ(popup->_items[1]->amountText->text, "100/40");
    EXPECT_TRUE(popup->_completeButton->IsInteractable());

    Press(*popup->_completeButton);
    g.game->Advance(0.7);
    EXPECT_TRUE(g.game->Model<MapObjectivesModel>().IsObjectiveCompleted(1));
    EXPECT_EQ(storage.Count(eStorageItem::Soft), 850);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), 60);
    EXPECT_FALSE(g.IsOpen());
    EXPECT_FALSE(popup->RequestArgs->PlayCloseSound) << "the completion plays its own sound";
}

TEST(MapObjectivesPopup, ItFadesWhileAFingerDragsTheMapAndClosesOnATapOrOffScreenWithoutPaying) {
    testsupport::ExpectLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    PopupGame g;
    MapObjectivesPopup* popup = g.TapBridge();
    ASSERT_NE(popup, nullptr);
    // Another tap on an objective while it is open requests nothing new.
    const auto request = popup->RequestArgs;
    EXPECT_EQ(g.TapBridge(), popup);
    EXPECT_EQ(popup->RequestArgs, request);
    EXPECT_TRUE(g.IsOpen());
    auto& input = g.game->Game().Runtime().Input();
    EXPECT_EQ(popup->_bodyCanvasGroup->alpha, 1.f);

    // A drag: the panel fades toward half, and keeps following.
    input.Push(P{P::Phase::Down, 0, 270.f, 600.f});
    g.game->Frame();
    float lowest = 1.f;
    for (int i = 1; i <= 8; ++i) {
        input.Push(P{P::Phase::Move, 0, 270.f, 600.f - 10.f * static_cast<float>(i)});
        g.game->Frame();
        lowest = std::min(lowest, popup->_bodyCanvasGroup->alpha);
    }
    EXPECT_LT(lowest, 0.75f);
    EXPECT_GE(lowest, popup->_fadedOpacityLevel);
    EXPECT_TRUE(g.IsOpen());
    input.Push(P{P::Phase::Up, 0, 270.f, 520.f});
    g.game->Frame();
    g.game->Frame();
    EXPECT_LT(popup->_bodyCanvasGroup->alpha, 1.f) << "three late ticks before it comes back";
    g.game->Advance(0.5);
    EXPECT_EQ(popup->_bodyCanvasGroup->alpha, 1.f);
    EXPECT_TRUE(g.IsOpen()) << "a drag is not a tap";

    // A tap on the map closes it.
    g.game->Tap({100.f, 800.f}, 0.2);
    EXPECT_FALSE(g.IsOpen());

    // Open again, then move the view far away: it closes by itself, nothing paid.
    g.game->Model<StorageModel>().Add(eStorageItem::Soft, 1000);
    g.game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 100);
    popup = g.TapBridge();
    ASSERT_TRUE(g.IsOpen());
    EXPECT_TRUE(popup->CanComplete());
    auto& camera = g.game->Model<CameraController>();
    camera.LookAtPoint(g.Bridge().Position() + glm::vec3(60, 0, 60));
    g.game->Advance(0.1);
    EXPECT_FALSE(g.IsOpen());
    EXPECT_FALSE(g.game->Model<MapObjectivesModel>().IsObjectiveCompleted(1));
    EXPECT_EQ(g.game->Model<StorageModel>().Count(eStorageItem::Soft), 1000);
}

// The close limits as the canvas sees them (x from the left, y from the bottom): beyond 30 % of
// the panel's size past an edge (the vertical test on the panel's middle) it closes.
TEST(MapObjectivesPopup, ItClosesOnceItsObjectiveLeavesTheCanvasByMoreThanThirtyPercentOfThePanel) {
    testsupport::ExpectLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    PopupGame g;
    MapObjectivesPopup* popup = g.TapBridge();
    ASSERT_NE(popup, nullptr);
    const float w = popup->_body->sizeDelta.x, h = popup->_body->sizeDelta.y;
    auto* canvas = popup->Object().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float W = canvas->size.x, H = canvas->size.y;
    auto& camera = g.game->Model<CameraController>();
    camera.AddInputLock(InputLock::LockedMovement);  // the view stays where each case puts it
    const glm::vec3 look = camera.GetCameraLookPoint();
    // Screen point of the anchor for a given look point; the case moves the view until the
    // anchor sits at the wanted canvas point (the view is a parallel projection: shifts add).
    struct Case {
        const char* where;
        glm::vec2 canvasPoint;  // y down
        bool closes;
    };
    const Case cases[] = {
        {"left, inside the margin", {-0.29f * w, H / 2}, false},
        {"left, past it", {-0.31f * w, H / 2}, true},
        {"right, inside", {W + 0.29f * w, H / 2}, false},
        {"right, past", {W + 0.31f * w, H / 2}, true},
        {"below, inside", {W / 2, H + 0.79f * h}, false},
        {"below, past", {W / 2, H + 0.81f * h}, true},
        {"above, inside", {W / 2, 0.21f * h}, false},
        {"above, past", {W / 2, 0.19f * h}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        camera.LookAtPoint(look);
        g.game->Frame();
        if (!g.IsOpen()) popup = g.TapBridge();
        ASSERT_TRUE(g.IsOpen());
        // Find the look point that puts the anchor at the canvas point by two probes.
        const glm::vec3 anchor = g.Bridge().Position() + glm::vec3(0, 3, 0);
        auto screenAt = [&](const glm::vec3& lookAt) {
            camera.LookAtPoint(lookAt);
            const glm::vec3 s = camera.WorldToScreen(anchor);
            return glm::vec2(s.x, s.y) * glm::vec2(popup->ResolutionScale());
        };
        const glm::vec2 s0 = screenAt(look), sx = screenAt(look + glm::vec3(1, 0, 0)), sz = screenAt(look + glm::vec3(0, 0, 1));
        const glm::mat2 m(sx - s0, sz - s0);
        const glm::vec2 shift = glm::inverse(m) * (c.canvasPoint - s0);
        camera.LookAtPoint(look + glm::vec3(shift.x, 0, shift.y));
        g.game->Frame();
        EXPECT_EQ(!g.IsOpen(), c.closes) << popup->_body->anchoredPosition.x << "," << popup->_body->anchoredPosition.y << " look "
                                         << camera.GetCameraLookPoint().x << "," << camera.GetCameraLookPoint().z;
        if (g.IsOpen()) {
            EXPECT_NEAR(popup->_body->anchoredPosition.x, c.canvasPoint.x, 0.5f);
            EXPECT_NEAR(popup->_body->anchoredPosition.y, c.canvasPoint.y, 0.5f);
        }
    }
}

// A template with fewer rows than the objective has requirements: the missing ones are not
// shown, and the button stays off however much is held.
TEST(MapObjectivesPopup, RequirementsWithoutARowKeepTheButtonOff) {
    testsupport::ExpectLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    testsupport::ExpectLog(R"(OBJECTIVES :: the popup has rows for \d+ of the \d+ requirements of objective \d+)");
    PopupGame g;
    g.game->Model<StorageModel>().Add(eStorageItem::Soft, 1000);
    g.game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 100);
    MapObjectivesPopup* popup = g.TapBridge();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->CanComplete()) << "three rows cover both requirements";
    auto rows = popup->_items;
    popup->Close();
    g.game->Advance(0.5);

    testsupport::LogCapture logs;
    popup->_items = {rows[0]};
    popup = g.TapBridge();
    ASSERT_TRUE(g.IsOpen());
    EXPECT_TRUE(popup->_items[0]->Object().ActiveSelf());
    EXPECT_EQ(popup->_items[0]->amountText->text, "1K/150");
    ASSERT_EQ(popup->Requirements().size(), 2u);
    EXPECT_EQ(popup->Requirements()[1].row, nullptr);
    EXPECT_FALSE(popup->CanComplete());
    EXPECT_FALSE(popup->_completeButton->IsInteractable());
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "rows for 1 of the 2 requirements"), 1);
    // More wood changes nothing; a stray call pays nothing either.
    g.game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 100);
    EXPECT_FALSE(popup->_completeButton->IsInteractable());
    popup->TryComplete();
    g.game->Advance(0.7);
    EXPECT_FALSE(g.game->Model<MapObjectivesModel>().IsObjectiveCompleted(1));
    popup->Close();
    g.game->Advance(0.5);

    popup->_items = {};
    popup = g.TapBridge();
    EXPECT_FALSE(popup->_completeButton->IsInteractable()) << "no rows at all: nothing is shown, nothing can be paid";
    popup->Close();
    g.game->Advance(0.5);
    popup->_items = rows;
}

TEST(MapObjectiveRequireItem, AnUnchangedAmountLeavesTheTextAloneAndTheFirstUpdateAlwaysWrites) {
    auto game = TestGame::Boot();
    auto& o = game->Game().Runtime().Scenes().CreateObject("Row");
    auto& label = o.AddComponent<engine::Label>();
    auto& row = o.AddComponent<MapObjectiveRequireItem>();
    row.amountText = &label;
    row.SetData("Icon_Wood", 40);
    row.UpdateCurrentAmount(0);  // the first update after SetData writes even a 0
    EXPECT_EQ(label.text, "0/40");
    label.text = "touched";
    row.UpdateCurrentAmount(0);
    EXPECT_EQ(label.text, "touched");
    row.UpdateCurrentAmount(40);
    EXPECT_EQ(label.text, "40/40");
    EXPECT_EQ(label.color.r, 1.f);
    EXPECT_EQ(label.color.b, 1.f);
    row.UpdateCurrentAmount(12500);
    EXPECT_EQ(label.text, "12.5K/40");
    row.UpdateCurrentAmount(39);
    EXPECT_EQ(label.color.b, row.notEnoughColor.b);
}

TEST(NextRegionWindow, TheCloseButtonWaitsASecondAndTheContentGrowsOnNarrowDisplays) {
    struct Case {
        float w, h, scale;
    };
    for (const Case c : {Case{540, 960, 1.f}, Case{540, 1170, (540.f / 960.f) / (540.f / 1170.f)}, Case{720, 960, 1.f}, Case{0, 960, 1.f}})
        EXPECT_FLOAT_EQ(NextRegionWindow::ContentScale(540, 960, c.w, c.h), c.scale) << c.w << "x" << c.h;

    PopupGame g;
    // The gameplay UI switch, where the game binds it: hidden at once on opening, shown at once on closing.
    std::vector<std::pair<bool, bool>> gameplayUI;
    const auto heard = g.game->Model<ShowGameplayUISignal>().AddListener(
        [&](const bool& visible, const bool& immediate) { gameplayUI.emplace_back(visible, immediate); });
    auto& windows = g.game->Model<WindowsService>();
    ASSERT_TRUE(g.game->OpenWindow(std::make_shared<NextRegionWindowRequest>(), 0.1));
    auto* window = dynamic_cast<NextRegionWindow*>(windows.FindInstance("NextRegionWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowType(), eWindowType::Popup);
    EXPECT_EQ(window->_closeButtonGrp->alpha, 0.f);
    EXPECT_FALSE(window->_closeButtonGrp->blocksRaycasts);
    // An early press: the group lets nothing through.
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(window->_closeButton->Object()));
    g.game->Advance(1.0);
    EXPECT_TRUE(window->_closeButtonGrp->blocksRaycasts);
    EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(window->_closeButton->Object()));
    g.game->Advance(0.6);
    EXPECT_FLOAT_EQ(window->_closeButtonGrp->alpha, 1.f);
    Press(*window->_closeButton);
    g.game->Advance(0.8);
    const auto names = windows.GetOpenedWindowsNameList();
    EXPECT_EQ(std::count(names.begin(), names.end(), "NextRegionWindow"), 0);
    if (g.game->Game().Runtime().Injection().TryGet<ShowGameplayUISignal>()) {
        EXPECT_EQ(gameplayUI, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
    }
}

// The bridge's marker and looks on the shipped map, from locked to rebuilt: the marker pops in
// when the campfire reaches the bridge's level, bounces while the bridge can be paid, shrinks
// while its popup is open and grows back when it closes; on completion the marker pops out and
// the broken bridge makes way for the built one.
TEST(MapObjectivesPopup, TheBridgesMarkerAndLooksFollowItsStateWithTheirAnimations) {
    testsupport::ExpectLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    auto game = TestGame::BootOnTheIsland();
    auto* view = dynamic_cast<ReplaceTargetObjective*>(game->Model<MapObjectivesModel>().GetObjective(1)->View());
    ASSERT_TRUE(view && view->_objectiveClickView && view->_objectiveClickMeshHolder && view->_brokendBridge && view->_buildedBridge);
    engine::SceneObject& marker = *view->_objectiveClickView;
    engine::SceneObject& holder = *view->_objectiveClickMeshHolder;
    auto scale = [](engine::SceneObject& o) { return o.GetTransform().LocalScale().x; };
    EXPECT_FALSE(marker.ActiveSelf()) << "locked: no marker";

    game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
    game->Advance(0.1);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_GT(scale(marker), 0.05f);
    EXPECT_LT(scale(marker), 0.95f) << "halfway through its 0.2 s pop-in";
    game->Advance(0.4);
    EXPECT_FLOAT_EQ(scale(marker), 1.f);
    EXPECT_FALSE(view->IsBouncing()) << "nothing to pay with yet";

    auto& storage = game->Model<StorageModel>();
    storage.Add(eStorageItem::Soft, 1000);
    game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 100);
    EXPECT_TRUE(view->IsBouncing());
    const glm::vec3 rest = marker.GetTransform().Position();
    float highest = rest.y;
    for (int i = 0; i < 30; ++i) {
        game->Frame();
        highest = std::max(highest, marker.GetTransform().Position().y);
    }
    EXPECT_GT(highest, rest.y + 0.3f) << "the bounce jumps";
    storage.Take(eStorageItem::Soft, 900);
    EXPECT_FALSE(view->IsBouncing()) << "too few coins now";
    EXPECT_FLOAT_EQ(scale(marker), 1.f) << "the bounce ended at its end";
    EXPECT_NEAR(marker.GetTransform().Position().y, rest.y, 1e-3f);
    storage.Add(eStorageItem::Soft, 900);

    view->Clicked();
    game->Advance(0.35);
    auto& windows = game->Model<WindowsService>();
    auto* popup = dynamic_cast<MapObjectivesPopup*>(windows.FindInstance("MapObjectivesPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(scale(holder), 0.f) << "shrunk under the open popup";
    windows.CloseWindow(*popup);
    game->Advance(0.6);
    EXPECT_FLOAT_EQ(scale(holder), 1.f) << "grown back after it closed";

    auto* plank = view->_buildedBridge->GetComponentInChildren<engine::render::MeshRenderer>(true);
    ASSERT_NE(plank, nullptr);
    game->Signal<CompleteMapObjectiveSignal>(1);
    game->Advance(0.15);
    EXPECT_TRUE(marker.ActiveSelf()) << "popping out over 0.3 s";
    EXPECT_TRUE(view->_brokendBridge->ActiveSelf());
    EXPECT_FALSE(plank->Enabled()) << "the built bridge is walked on but not shown yet";
    game->Advance(0.25);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_FALSE(view->_brokendBridge->ActiveSelf());
    EXPECT_TRUE(view->_buildedBridge->ActiveSelf());
    EXPECT_TRUE(plank->Enabled()) << "popping in after the broken one went";
    game->Advance(0.5);
    EXPECT_FLOAT_EQ(scale(*view->_buildedBridge), 1.f);
}

}  // namespace
