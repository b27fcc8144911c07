#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "tests/harness/TestGame.h"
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
    std::unique_ptr<testing::TestGame> game;

    void Boot(const char* fixture) {
        testing::TestGame::Options options;
        if (fixture) options.preparedData = {fixture};
        options.tutorialsDone = false;  // the storage's gate is the sales tutorial
        game = testing::TestGame::Boot(std::move(options), 10.0);
        for (int i = 0; i < 300 && !Storage(); ++i) game->Advance(0.05);
        ASSERT_NE(Storage(), nullptr) << "the map never loaded";
        game->Advance(1.0);  // the camera settles over the camp
    }
    engine::Runtime& Runtime() { return game->Game().Runtime(); }
    StorageFacility* Storage() { return Runtime().Scenes().FindObjectOfType<StorageFacility>(); }

    void TapStorage() {
        ASSERT_NE(Runtime().Scenes().FindObjectOfType<CameraController>(), nullptr);
        game->TapWorld(Storage()->Object().GetTransform().Position() + glm::vec3(0.f, 1.2f, -0.6f), 1.0);
    }
};

TEST_F(StorageTap, OnAFreshGameTheStorageNamesItsGateInsteadOfOpening) {
    Boot("SurvivorsAssignmentDone");  // past the first tutorial, whose shading takes every tap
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
