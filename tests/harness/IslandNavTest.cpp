#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "world/storage/StorageModel.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjective.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/resources/ResourcesModel.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::testing::TestGame;
using engine::nav::NavPathStatus;

const glm::vec3 kByTheFire(3.f, 0.f, 3.5f);
// Open ground in each zone, where its souls wait.
const glm::vec3 kZone1(-9.f, 0.f, 3.f), kZone2(22.f, 0.f, 4.f), kZone3(-6.f, 0.f, 34.f), kZone4(-32.f, 0.f, -12.f);

std::unique_ptr<TestGame> BootOnTheIsland(testsupport::ScratchFolder& scratch) {
    testsupport::PutSaveDocument(scratch.Path(), "TutorialModelSave", R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
    auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    game->Advance(0.5);
    return game;
}

NavPathStatus From(TestGame& game, const glm::vec3& to) {
    return engine::nav::NavWorld::Of(game.Game().Runtime()).Mesh().FindPath(kByTheFire, to).status;
}

// The river runs from coast to coast and cliffs part the other zones: each opens only where its
// objective's gate stood, once the objective is done; until the rebuilt mesh is swapped in,
// walkers keep the old one.
TEST(IslandNav, EachZoneOpensWhenItsObjectiveIsDone) {
    testsupport::ScratchFolder scratch;
    auto game = BootOnTheIsland(scratch);
    ASSERT_NE(game->Game().Runtime().Scenes().FindScene("Map_1"), nullptr);
    auto& nav = engine::nav::NavWorld::Of(game->Game().Runtime());
    ASSERT_TRUE(nav.Mesh().Ready());
    EXPECT_FALSE(nav.Building());
    EXPECT_EQ(From(*game, kZone1), NavPathStatus::Complete);
    for (const glm::vec3& closed : {kZone2, kZone3, kZone4}) EXPECT_EQ(From(*game, closed), NavPathStatus::Partial) << closed.x;

    struct Step {
        int objective;
        glm::vec3 opens;
    } steps[] = {{1, kZone2}, {2, kZone3}, {3, kZone4}};
    auto& objectives = game->Model<campfire::MapObjectivesModel>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.objective);
        auto* objective = objectives.GetObjective(step.objective);
        ASSERT_NE(objective, nullptr);
        for (const auto& c : objective->Require().Currency) game->Model<campfire::StorageModel>().Add(c.Type, c.Count);
        for (const auto& r : objective->Require().Resource) game->Model<campfire::ResourcesModel>().AddResource(r.Type, r.Count);
        game->Signal<campfire::CompleteMapObjectiveSignal>(step.objective);
        ASSERT_TRUE(objective->Completed());
        EXPECT_TRUE(nav.Building());
        EXPECT_EQ(From(*game, step.opens), NavPathStatus::Partial) << "the old mesh until the new one is in";
        game->Advance(0.1);
        EXPECT_FALSE(nav.Building());
        EXPECT_EQ(From(*game, step.opens), NavPathStatus::Complete);
    }
    EXPECT_EQ(nav.SwappedBuilds(), 4u) << "the load, then one build per objective";
}

// A player who paid for nothing changed nothing on the map: no rebuild.
TEST(IslandNav, AnObjectiveThatCannotBePaidLeavesTheMeshAlone) {
    testsupport::ExpectLog(R"(OBJECTIVES :: objective \d+ cannot be paid)");
    testsupport::ScratchFolder scratch;
    auto game = BootOnTheIsland(scratch);
    auto& nav = engine::nav::NavWorld::Of(game->Game().Runtime());
    const auto before = nav.SwappedBuilds();
    game->Signal<campfire::CompleteMapObjectiveSignal>(1);
    EXPECT_FALSE(nav.Building());
    game->Advance(0.1);
    EXPECT_EQ(nav.SwappedBuilds(), before);
    EXPECT_EQ(From(*game, kZone2), NavPathStatus::Partial);
}

// A save with the bridge built starts with the river crossable: the gate's look is switched when
// the objective starts, before the load's mesh is collected.
TEST(IslandNav, ABridgeBuiltInTheSaveIsWalkedFromTheStart) {
    testsupport::ScratchFolder scratch;
    testsupport::PutSaveDocument(scratch.Path(), "MapObjectivesModelSave", R"({"obj":[{"id":1,"done":true}],"fresh":false})");
    auto game = BootOnTheIsland(scratch);
    EXPECT_TRUE(game->Model<campfire::MapObjectivesModel>().GetObjective(1)->Completed()) << "the save was read";
    EXPECT_EQ(From(*game, kZone2), NavPathStatus::Complete);
    EXPECT_EQ(From(*game, kZone3), NavPathStatus::Partial);
}

}  // namespace
