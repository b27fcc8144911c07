#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/facilities/StorageFacility.h"
#include "world/storage/StorageNavBar.h"
#include "world/storage/StorageWindow.h"

namespace campfire {
namespace {

// A finger on the storage building, as a player taps it: through the input queue, the camera's
// tap ray and the building's tap box.
struct StorageTap : ::testing::Test {
    testsupport::ScratchFolder scratch;
    std::unique_ptr<testing::TestGame> game;

    void Boot(const char* fixture) {
        testing::TestGame::Options options;
        options.dataDir = scratch.Path() / "data";
        if (fixture)
            std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / fixture, options.dataDir,
                                  std::filesystem::copy_options::recursive);
        game = testing::TestGame::Boot(std::move(options), 10.0);
        for (int i = 0; i < 300 && !Storage(); ++i) game->Advance(0.05);
        ASSERT_NE(Storage(), nullptr) << "the map never loaded";
        game->Advance(1.0);  // the camera settles over the camp
    }
    engine::Runtime& Runtime() { return game->Game().Runtime(); }
    StorageFacility* Storage() { return Runtime().Scenes().FindObjectOfType<StorageFacility>(); }

    void TapStorage() {
        auto* camera = Runtime().Scenes().FindObjectOfType<CameraController>();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 screen = camera->WorldToScreen(Storage()->Object().GetTransform().Position() + glm::vec3(0.f, 1.2f, -0.6f));
        const glm::vec2 size = camera->Lens().screenSize;
        ASSERT_GT(size.x, 0.f);
        ASSERT_GT(screen.z, 0.f) << "the storage is in front of the camera";
        const float toCanvas = 540.f / size.x;
        char tap[64];
        std::snprintf(tap, sizeof tap, "%.3f:%.1f,%.1f", Runtime().Time().UnscaledTime() + 0.05, screen.x * toCanvas, screen.y * toCanvas);
        engine::input::InputScript script;
        ASSERT_TRUE(script.AddTap(tap)) << tap;
        for (int i = 0; i < 40; ++i) {
            script.Feed(Runtime().Time().UnscaledTime(), Runtime().Input());
            game->Frame();
        }
        game->Advance(0.5);
    }
};

TEST_F(StorageTap, OnAFreshGameTheStorageNamesItsGateInsteadOfOpening) {
    Boot(nullptr);
    TapStorage();
    EXPECT_TRUE(game->Model<AlertsModel>().IsOnScreen(typeid(CustomTextAlertRequest))) << "the tap reached the building";
    EXPECT_FALSE(game->Model<WindowsService>().IsWindowOpened<StorageWindow>());
}

TEST_F(StorageTap, AfterTheSalesTutorialATapOnTheStorageOpensItsWindow) {
    Boot("SalesDone");
    TapStorage();
    ASSERT_TRUE(game->Model<WindowsService>().IsWindowOpened<StorageWindow>());
    auto* window = Runtime().Scenes().FindObjectOfType<StorageWindow>();
    ASSERT_TRUE(window && window->navBar);
    EXPECT_FALSE(window->navBar->tabs[1].lockIcon->ActiveSelf()) << "the refinery is unlocked in this save";
    EXPECT_FALSE(window->navBar->tabs[2].lockIcon->ActiveSelf()) << "so is the workshop";
    EXPECT_FALSE(game->Model<AlertsModel>().IsOnScreen(typeid(CustomTextAlertRequest)));
}

}  // namespace
}  // namespace campfire
