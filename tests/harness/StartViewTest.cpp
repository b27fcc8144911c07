#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/UpgradeCampfireSignal.h"

namespace campfire {
namespace {

// Canvas pixels (540 wide) of a world point as the island's camera shows it.
glm::vec2 OnCanvas(const CameraController& camera, const glm::vec3& world) {
    const glm::vec3 s = camera.WorldToScreen(world);
    const float toCanvas = engine::render::ReferenceSpace::kReferenceWidth / camera.Lens().screenSize.x;
    return {s.x * toCanvas, s.y * toCanvas};
}

// At the view the island opens on, before any pinch, every survivor stands at least 32 px tall
// from feet to hair, its tap target is at least 48 px across, and a tap on it through the
// camera's ray opens that survivor's window.
TEST(StartView, EverySurvivorIsReadableAndTakesATapWithoutAPinch) {
    auto game = testing::TestGame::BootOnTheIsland(testing::TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    auto& camera = game->Model<CameraController>();
    auto& windows = game->Model<WindowsService>();
    const float startZoom = camera.CurrentZoomValue();
    const glm::vec3 right = camera.CurrentRotation() * glm::vec3(1.f, 0.f, 0.f);
    auto units = game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor);
    ASSERT_GE(units.size(), 3u) << "the prepared save frees three survivors";

    for (Unit* unit : units) {
        SCOPED_TRACE("survivor " + std::to_string(unit->ConfigID));
        engine::SceneObject& root = unit->Object();
        engine::SceneObject* head = root.Find("Figure/Root/Head");
        engine::SceneObject* hair = root.Find("Figure/Root/Head/Hair");
        ASSERT_TRUE(head && hair);
        // Standing, whatever pose it rests in now: the hair's top over the feet.
        const float height = head->GetTransform().LocalPosition().y + hair->GetTransform().LocalPosition().y + 0.12f;
        const glm::vec3 feet = unit->Position();
        const glm::vec3 top = feet + glm::vec3(0.f, height, 0.f);
        const glm::vec2 feetOnScreen = OnCanvas(camera, feet);
        EXPECT_GE(feetOnScreen.y - OnCanvas(camera, top).y, 32.f);

        engine::SceneObject* tap = root.Find("Tap");
        ASSERT_NE(tap, nullptr);
        auto* collider = tap->GetComponent<engine::physics::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        const glm::vec3 centre = tap->GetTransform().Position() + collider->center;
        const float across = glm::distance(OnCanvas(camera, centre - right * collider->radius), OnCanvas(camera, centre + right * collider->radius));
        EXPECT_GE(across, 48.f);

        // Near the edge of the target, where a thumb lands beside a small figure.
        game->TapWorld(centre + right * (collider->radius * 0.8f), 0.6);
        auto* shown = game->Game().Runtime().Scenes().FindObjectOfType<SurvivorUpgradeWindow>();
        ASSERT_TRUE(windows.IsWindowOpened<SurvivorUpgradeWindow>());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ShownSurvivor(), game->Model<SurvivorsModel>().GetSurvivor(unit->ConfigID));
        windows.CloseAllWindows(true);
        game->Advance(1.0);  // the camera returns to the start view
        ASSERT_FALSE(windows.IsWindowOpened<SurvivorUpgradeWindow>());
        ASSERT_NEAR(camera.CurrentZoomValue(), startZoom, 0.01f);
    }
}

// The campfire's show flies in close (zoom 11) and ends wide over the fire (zoom 17): the view it
// leaves the player stays there, no closer than the start view, and takes drags again.
TEST(StartView, AfterTheCampfiresShowTheViewStandsWideOverTheFireAndPansAgain) {
    auto game = testing::TestGame::BootOnTheIsland(testing::TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    auto& camera = game->Model<CameraController>();
    auto& facilities = game->Model<MapFacilitiesModel>();
    const float startZoom = camera.CurrentZoomValue();
    const glm::vec3 fire = facilities.GetFacility(eFacilityType::CampFire)->Position();
    game->Signal<UpgradeCampfireSignal>();
    game->Advance(0.1);
    EXPECT_NEAR(camera.CurrentZoomValue(), 11.f, 0.01f) << "the show starts close on the fire";
    for (int i = 0; i < 60 && facilities.IsCampfireUpgradeActive(); ++i) game->Advance(0.25);
    ASSERT_FALSE(facilities.IsCampfireUpgradeActive());
    EXPECT_FALSE(camera.IsFocusing());
    game->Advance(2.0);
    EXPECT_NEAR(camera.CurrentZoomValue(), 17.f, 0.01f);
    EXPECT_GE(camera.CurrentZoomValue(), startZoom) << "the show leaves the view no closer than the island opened on";
    const glm::vec3 look = camera.GetCameraLookPoint();
    EXPECT_NEAR(look.x, fire.x, 0.05f);
    EXPECT_NEAR(look.z, fire.z, 0.05f);

    game->Drag({270.f, 600.f}, {270.f, 400.f}, 20, 1.0);
    EXPECT_GT(glm::distance(camera.GetCameraLookPoint(), look), 1.f) << "a drag pans the view after the show";
    EXPECT_NEAR(camera.CurrentZoomValue(), 17.f, 0.01f);
}

}  // namespace
}  // namespace campfire
