#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/saves/LocalSaveManagerService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/cutscene/StartCutsceneManager.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "units/animation/AnimationsTrigger.h"
#include "world/souls/MapSoulsModel.h"

namespace {

using campfire::testing::TestGame;

bool Loaded(TestGame& game, const char* scene) { return game.Game().Runtime().Scenes().FindScene(scene) != nullptr; }

// The island's navigation mesh as walkers will find it: the camp's ground leads to the woods,
// the sea and the temple's stones do not take a foot.
void ExpectTheIslandIsWalkable(TestGame& game) {
    const auto& nav = engine::nav::NavWorld::Of(game.Game().Runtime()).Mesh();
    ASSERT_TRUE(nav.Ready()) << "built when the map loaded";
    const glm::vec3 byTheFire(3.f, 0.f, 3.5f), inTheWoods(-9.f, 0.f, 12.f), acrossTheRiver(24.f, 0.f, 2.f);
    EXPECT_TRUE(nav.NearestPoint(byTheFire, 1.f).has_value());
    EXPECT_TRUE(nav.FindPath(byTheFire, inTheWoods).Complete());
    EXPECT_EQ(nav.FindPath(byTheFire, acrossTheRiver).status, engine::nav::NavPathStatus::Partial) << "no bridge yet";
    const glm::vec3 openSea(90.f, 0.f, 0.f), insideTheTemple(-30.f, 0.f, 44.f);
    EXPECT_FALSE(nav.NearestPoint(openSea, 3.f).has_value());
    EXPECT_FALSE(nav.FindPath(byTheFire, openSea).Complete());
    EXPECT_FALSE(nav.NearestPoint(insideTheTemple, 1.f).has_value()) << "buildings are obstacles";
}

// However many times the cutscene's animation reports its exit (the clip's own clock, then a
// burst in one frame, then another later), the island is handed over once: one request to get
// out, one island load, one navigation mesh built from it.
TEST(IslandMap, TheCutsceneHandsOverOnceAndTheIslandIsWalkable) {
    auto game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});  // a first start
    ASSERT_TRUE(game->StartSequenceFinished());
    ASSERT_TRUE(Loaded(*game, "Map_0_StartCutscene"));
    EXPECT_FALSE(engine::nav::NavWorld::Of(game->Game().Runtime()).Mesh().Ready()) << "the cutscene has no ground";

    auto managers = game->Game().Runtime().Scenes().FindObjectsOfType<campfire::StartCutsceneManager>();
    ASSERT_EQ(managers.size(), 1u);
    auto* trigger = managers.front()->_trigger;
    ASSERT_NE(trigger, nullptr);
    int getOut = 0, islandLoads = 0;
    bool meshAtLoad = true;
    const auto heardGetOut = game->Model<campfire::GetOutOfCutsceneSignal>().AddListener([&] { ++getOut; });
    EXPECT_EQ(game->Model<campfire::MapLoadedSignal>().ListenerCount(), 1u) << "a loaded map runs one command list";
    const auto heardLoaded = game->Model<campfire::MapLoadedSignal>().AddListener([&](campfire::Maps m) {
        islandLoads += m == campfire::Maps::Map_1;
        meshAtLoad = engine::nav::NavWorld::Of(game->Game().Runtime()).Mesh().Ready();
    });

    for (int i = 0; i < 3; ++i) trigger->TriggerOnExit(campfire::eAnimationTrigger::SequenceExit);
    game->Advance(0.5);
    trigger->TriggerOnExit(campfire::eAnimationTrigger::SequenceExit);
    game->Advance(8.0);  // the clip's clock runs out as well

    EXPECT_EQ(getOut, 1);
    EXPECT_EQ(islandLoads, 1);
    EXPECT_FALSE(meshAtLoad) << "the load does not wait for the mesh: it is built on the workers";
    ASSERT_TRUE(Loaded(*game, "Map_1"));
    EXPECT_FALSE(Loaded(*game, "Map_0_StartCutscene"));
    ExpectTheIslandIsWalkable(*game);
    // The first tutorial holds the saves: the cutscene's end wrote its flag and leaves the lock
    // as that tutorial set it.
    EXPECT_TRUE(game->Model<campfire::TutorialModel>().IsCinematicFinished());
    EXPECT_TRUE(game->Model<campfire::TutorialModel>().IsTutorialActive(campfire::eTutorials::T1_SurvivorsAssignment));
    EXPECT_TRUE(game->Model<campfire::LocalSaveManagerService>().IsSaveBlocked());
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"("cin_finish":true)"));
}

// The souls' gate and the pickaxe's unlock read features above the island through the composition
// root: closed on a fresh game (no soul comes to the island); open from a save where the sales
// tutorial is done and the campfire has reached the pickaxe's level, where souls do come. That
// save starts straight on the island, whose mesh is built too.
TEST(IslandMap, SoulsWaitForTheSalesTutorialAndThePickaxeForTheCampfire) {
    {
        auto fresh = TestGame::Boot(TestGame::Options{.tutorialsDone = false});
        ASSERT_TRUE(fresh->StartSequenceFinished());
        fresh->Advance(11.0);  // the cutscene, the island, a while on it
        ASSERT_TRUE(Loaded(*fresh, "Map_1"));
        auto& souls = fresh->Model<campfire::MapSoulsModel>();
        EXPECT_FALSE(souls.CanSpawnAnySoul());
        EXPECT_FALSE(souls.CanSpawnSoulInZone(1));
        EXPECT_EQ(souls.ActiveSoulsOnMap(), 0);
        EXPECT_FALSE(fresh->Model<campfire::PickaxeModel>().IsPickaxeUnlocked());
    }
    testsupport::ScratchFolder scratch;
    testsupport::PutSaveDocument(scratch.Path(), "TutorialModelSave", R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
    testsupport::PutSaveDocument(scratch.Path(), "MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":3}],"fresh":false})");
    auto later = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    ASSERT_TRUE(later->StartSequenceFinished());
    ASSERT_TRUE(Loaded(*later, "Map_1"));
    later->Advance(3.0);
    auto& souls = later->Model<campfire::MapSoulsModel>();
    EXPECT_TRUE(souls.CanSpawnAnySoul());
    EXPECT_GT(souls.ActiveSoulsOnMap(), 0) << "souls came to the island";
    EXPECT_TRUE(later->Model<campfire::PickaxeModel>().IsPickaxeUnlocked());
    ExpectTheIslandIsWalkable(*later);
    for (const auto& line : later->LogLines()) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
}

}  // namespace
