#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraMovementModule.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/alerts/UpgradeCampfireAlert.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "engine/ui/Label.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/facilities/StorageFacility.h"
#include "world/objectives/BasicObjective.h"

namespace {

using campfire::BasicObjective;
using campfire::BasicResourceDeposit;
using campfire::CameraController;
using campfire::testing::TestGame;

// Away from the HUD's bars at the top and bottom of the portrait screen.
bool InThePlayfield(const CameraController& camera, glm::vec2 p) {
    const glm::vec2 screen = camera.Lens().screenSize;
    return p.x > 40.f && p.x < screen.x - 40.f && p.y > 220.f && p.y < screen.y - 260.f;
}

glm::vec2 OnScreen(const CameraController& camera, const glm::vec3& world) {
    const glm::vec3 s = camera.WorldToScreen(world);
    return {s.x, s.y};
}

// The deposit nearest the middle of the screen with no other deposit close to it on screen.
BasicResourceDeposit* LoneDepositInView(TestGame& game, const CameraController& camera) {
    auto deposits = game.Game().Runtime().Scenes().FindObjectsOfType<BasicResourceDeposit>();
    const glm::vec2 middle = camera.Lens().screenSize * 0.5f;
    BasicResourceDeposit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* d : deposits) {
        if (!d->Deposit()) continue;
        const glm::vec2 p = OnScreen(camera, d->WorldPosition());
        if (!InThePlayfield(camera, p)) continue;
        const bool alone = std::none_of(deposits.begin(), deposits.end(), [&](BasicResourceDeposit* o) {
            return o != d && glm::distance(OnScreen(camera, o->WorldPosition()), p) < 90.f;
        });
        if (alone && glm::distance(p, middle) < bestDistance) {
            best = d;
            bestDistance = glm::distance(p, middle);
        }
    }
    return best;
}

int AllDepositClicks(TestGame& game) {
    int clicks = 0;
    for (auto* d : game.Game().Runtime().Scenes().FindObjectsOfType<BasicResourceDeposit>()) clicks += d->Clicks();
    return clicks;
}

// A finger on the screen over a deposit, over an objective, over a building and over bare ground: the input
// service reports the tap, the rig casts its ray into the colliders of the shipped templates and
// scene, and the tap choice calls the clickable under the finger, and only it.
TEST(IslandTap, ATapReachesTheDepositObjectiveOrBuildingUnderTheFinger) {
    // The storage still locked: only the first tutorial done.
    auto game = TestGame::BootOnTheIsland(TestGame::Options{.preparedData = {"SurvivorsAssignmentDone"}});
    auto& camera = game->Model<CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());

    BasicResourceDeposit* deposit = LoneDepositInView(*game, camera);
    ASSERT_NE(deposit, nullptr) << "a deposit of the camp is in view";
    // Its look stands on the ground; the finger goes on its middle, a little above the root.
    game->TapWorld(deposit->WorldPosition() + glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_EQ(deposit->Clicks(), 1) << deposit->Object().Path();
    EXPECT_EQ(AllDepositClicks(*game), 1) << "no other deposit took the tap";

    // The bridge across the river: locked until campfire level 2, so its tap asks for that level.
    BasicObjective* bridge = nullptr;
    for (auto* o : game->Game().Runtime().Scenes().FindObjectsOfType<BasicObjective>())
        if (o->ObjectiveID() == 1) bridge = o;
    ASSERT_NE(bridge, nullptr);
    const glm::vec3 site = bridge->GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f);
    if (!InThePlayfield(camera, OnScreen(camera, site))) {
        camera.LookAtPoint(bridge->GetTransform().Position());
        camera.FocusStop(true, true);
        game->Frame();
    }
    const glm::vec2 onBridge = OnScreen(camera, site);
    ASSERT_TRUE(InThePlayfield(camera, onBridge)) << onBridge.x << "," << onBridge.y;
    game->Tap(onBridge);
    EXPECT_EQ(bridge->Clicks(), 1);
    {
        auto& alerts = game->Model<campfire::AlertsModel>();
        auto* upgrade = dynamic_cast<campfire::UpgradeCampfireAlert*>(alerts.Find(typeid(campfire::UpgradeCampfireAlertRequest)));
        ASSERT_NE(upgrade, nullptr) << "the locked bridge asked for the campfire alert";
        EXPECT_TRUE(alerts.IsOnScreen(typeid(campfire::UpgradeCampfireAlertRequest)));
        ASSERT_NE(upgrade->_levelLabel, nullptr);
        EXPECT_EQ(upgrade->_levelLabel->text, "LVL 2");
    }
    EXPECT_EQ(AllDepositClicks(*game), 1);

    // The storage's crates: before the sales tutorial its tap says the building is still locked.
    auto* storage = game->Game().Runtime().Scenes().FindObjectOfType<campfire::StorageFacility>();
    ASSERT_NE(storage, nullptr);
    camera.LookAtPoint(storage->GetTransform().Position());
    camera.FocusStop(true, true);
    game->Frame();
    game->TapWorld(storage->GetTransform().Position() + glm::vec3(0.f, 0.8f, -0.7f));
    auto& alerts = game->Model<campfire::AlertsModel>();
    auto* alert = dynamic_cast<campfire::CustomTextAlert*>(alerts.Find(typeid(campfire::CustomTextAlertRequest)));
    ASSERT_NE(alert, nullptr) << "the storage's tap asked for its alert";
    EXPECT_TRUE(alerts.IsOnScreen(typeid(campfire::CustomTextAlertRequest)));
    EXPECT_EQ(alert->_textLabel->text, "KEEP PROGRESSING TO UNLOCK");
    EXPECT_EQ(AllDepositClicks(*game), 1);

    // The open beach south-west of the camp, brought into view: nothing there takes a tap.
    const glm::vec3 beach(-1.5f, 0.f, -14.f);
    camera.LookAtPoint(beach);
    camera.FocusStop(true, true);
    game->Frame();
    const glm::vec2 bare = OnScreen(camera, beach);
    ASSERT_TRUE(InThePlayfield(camera, bare)) << bare.x << "," << bare.y;
    const int objectiveClicks = [&] {
        int n = 0;
        for (auto* o : game->Game().Runtime().Scenes().FindObjectsOfType<BasicObjective>()) n += o->Clicks();
        return n;
    }();
    game->Tap(bare);
    EXPECT_EQ(AllDepositClicks(*game), 1);
    int objectivesAfter = 0;
    for (auto* o : game->Game().Runtime().Scenes().FindObjectsOfType<BasicObjective>()) objectivesAfter += o->Clicks();
    EXPECT_EQ(objectivesAfter, objectiveClicks);
    EXPECT_EQ(bridge->Clicks(), 1);
}

// Drags that keep pushing the view one way glide to rest on the island's bounds, never past them:
// the look point ends inside the map's bounds polygon, near its edge, in each direction.
TEST(IslandTap, DragsPastTheShoreStopAtTheBounds) {
    auto game = TestGame::BootOnTheIsland();
    auto& camera = game->Model<CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    auto* bounds = game->Game().Runtime().Scenes().FindObjectOfType<campfire::CameraBounds>();
    ASSERT_NE(bounds, nullptr);
    std::vector<glm::vec2> polygon;
    for (auto* corner : bounds->_borderPoints) polygon.emplace_back(corner->GetTransform().Position().x, corner->GetTransform().Position().z);
    const glm::vec2 middle = camera.Lens().screenSize * 0.5f;

    for (const glm::vec2 step : {glm::vec2(0.f, 80.f), glm::vec2(80.f, 0.f), glm::vec2(0.f, -80.f), glm::vec2(-80.f, 0.f)}) {
        for (int drag = 0; drag < 8; ++drag) {
            const glm::vec2 from = middle - step * 3.f;
            game->Drag(from, from + step * 6.f, 6);
        }
        game->Advance(1.0);  // the glide comes to rest
        const glm::vec3 look = camera.GetCameraLookPoint();
        const glm::vec2 flat(look.x, look.z);
        EXPECT_LT(glm::distance(campfire::CameraMovementModule::ClampToPolygon(flat, polygon), flat), 0.05f)
            << "inside the bounds at " << flat.x << "," << flat.y;
        float edge = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const float t = std::clamp(glm::dot(flat - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
            edge = std::min(edge, glm::distance(flat, a + t * (b - a)));
        }
        EXPECT_LT(edge, 1.f) << "pushed all the way to the edge at " << flat.x << "," << flat.y;
    }
}

// The desktop's wheel (a zoom gesture without two fingers) reaches the rig's zoom through the
// input service: spreading zooms in and pinching zooms out, each eased by the spring over several
// frames and held within the map's zoom limits however far the gesture goes.
TEST(IslandTap, TheWheelZoomsTheViewWithItsSpringWithinTheLimits) {
    auto game = TestGame::BootOnTheIsland();
    auto& camera = game->Model<CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    const auto& limits = camera.SceneConfig()->ZoomConfig;
    const float start = camera.CurrentZoomValue();
    auto& input = game->Game().Runtime().Input();
    const glm::vec2 middle = camera.Lens().screenSize * 0.5f;

    const auto gesture = [&](float factor, int frames) {
        std::vector<float> zooms;
        for (int i = 0; i < frames; ++i) {
            input.Push(engine::input::PinchEvent{factor, middle});
            game->Frame();
            zooms.push_back(camera.CurrentZoomValue());
        }
        game->Advance(1.0);  // the fingers are up; the spring settles
        zooms.push_back(camera.CurrentZoomValue());
        return zooms;
    };

    const auto in = gesture(1.08f, 4);
    EXPECT_LT(in.back(), start) << "spreading zooms in";
    EXPECT_GT(in.front(), in.back()) << "the spring eases the view in over frames, not at once";
    for (std::size_t i = 1; i < in.size(); ++i) EXPECT_LE(in[i], in[i - 1] + 1e-3f) << "no bounce back past the target";

    // From the close start view the far limit takes a few pinches.
    auto out = gesture(0.7f, 30);
    for (int again = 0; again < 3; ++again)
        for (float z : gesture(0.7f, 30)) out.push_back(z);
    EXPECT_GT(out.back(), in.back()) << "pinching zooms out";
    for (float z : out) EXPECT_LE(z, limits.ZoomFar + 1e-3f);
    EXPECT_NEAR(out.back(), limits.ZoomFar, 0.5f) << "a long pinch ends at the far limit";

    const auto close = gesture(1.5f, 30);
    for (float z : close) EXPECT_GE(z, limits.ZoomClose - 1e-3f);
    EXPECT_NEAR(close.back(), limits.ZoomClose, 0.5f) << "a long spread ends at the close limit";
}

}  // namespace
