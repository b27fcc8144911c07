#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/interactions/IInteractable.h"
#include "world/interactions/InteractionPoints.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// The sales tutorial pauses the game and waits for a tap on the main survivor wherever his haul
// has taken him, so a stand point where a building or a tree takes that tap would hold a new
// player there for good. A hauling survivor comes from the storage and takes the stand point
// nearest to him: at that point of each deposit in the first light, from the view the tutorial
// gives (the camera on him, zoom 8), a tap through the camera's ray at his tap target reaches
// him: his window opens, or his gathering hurries.
TEST(FirstLightStandPoints, ASurvivorAtTheOneHeTakesFromTheStorageTakesTheTapAimedAtHim) {
    auto game = TestGame::BootOnTheIsland();
    auto& camera = game->Model<CameraController>();
    auto& windows = game->Model<WindowsService>();
    Unit* unit = campfire::testing::SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    engine::SceneObject* tap = unit->Object().Find("Tap");
    ASSERT_NE(tap, nullptr);
    auto* collider = tap->GetComponent<engine::physics::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    engine::Scene* island = game->Game().Runtime().Scenes().FindScene("Map_1");
    ASSERT_NE(island, nullptr);
    engine::SceneObject* storage = island->Find("Storage");
    ASSERT_NE(storage, nullptr);
    auto* unloads = storage->GetComponent<InteractionPoints>();
    ASSERT_TRUE(unloads && !unloads->PointsPreview().empty());
    const auto fromStorage = [&](const glm::vec3& p) {
        float best = std::numeric_limits<float>::max();
        for (engine::SceneObject* u : unloads->PointsPreview()) best = std::min(best, glm::distance(p, u->GetTransform().Position()));
        return best;
    };
    int deposits = 0;
    for (const auto& deposit : game->Model<MapDepositesModel>().ActiveDeposits()) {
        if (deposit->Level > 1 || !deposit->View() || !deposit->View()->Interactable()) continue;
        const InteractionPoints* stands = deposit->View()->Interactable()->GetInteractionPoints();
        ASSERT_TRUE(stands && !stands->PointsPreview().empty());
        engine::SceneObject* stand = stands->PointsPreview().front();
        for (engine::SceneObject* s : stands->PointsPreview())
            if (fromStorage(s->GetTransform().Position()) < fromStorage(stand->GetTransform().Position())) stand = s;
        {
            const glm::vec3 at = stand->GetTransform().Position();
            SCOPED_TRACE(stand->Path());
            ++deposits;
            unit->Object().GetTransform().SetPosition(at);
            camera.LookAtPoint(at);
            camera.SetZoom(8.f, true);
            game->TapWorld(tap->GetTransform().Position() + collider->center, 0.6);
            const bool reached = windows.IsWindowOpened<SurvivorUpgradeWindow>() || campfire::testing::LoadOf(unit)->IsCollectionSpeedUp();
            EXPECT_TRUE(reached) << "the tap at (" << at.x << ", " << at.z << ") went past him";
            windows.CloseAllWindows(true);
            game->Advance(0.6);
        }
    }
    EXPECT_GT(deposits, 0) << "no deposit stands in the first light";
}

}  // namespace
