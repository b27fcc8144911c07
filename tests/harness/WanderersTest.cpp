#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "core/debug/DebugConsole.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitsModel.h"
#include "units/debug/UnitsDebugSpawn.h"

namespace {

using campfire::Unit;
using campfire::testing::TestGame;

// Coarse steps of 0.15 s (nine frames each, so the ten minutes stay quick), 400 a minute.
constexpr std::int64_t kStep = 150'000;
constexpr int kStepsPerMinute = 400;
// A walk drops path corners nearer than one step, so a unit may cut a corner of the mesh by up
// to a step (1.6 m/s here).
constexpr float kCornerCut = 1.6f * 0.15f + 0.01f;

std::set<Unit*> Registered(TestGame& game) {
    auto all = game.Model<campfire::UnitsModel>().RegisteredUnits();
    return {all->begin(), all->end()};
}

// The units live in the scenes: enabled unit components.
std::set<Unit*> Live(TestGame& game) {
    auto found = game.Game().Runtime().Scenes().FindObjectsOfType<Unit>();
    return {found.begin(), found.end()};
}

bool OnMesh(TestGame& game, const glm::vec3& p) {
    auto onMesh = engine::nav::NavWorld::Of(game.Game().Runtime()).Mesh().NearestPoint(p, 1.f);
    return onMesh && glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(p.x, p.z)) <= kCornerCut && std::abs(onMesh->y - p.y) < 0.5f;
}

// Thirty wanderers from the console's spawn walk Map_1 for ten game minutes, each on the mesh and
// each on the move every minute; stored, they leave the registry; spawned again, the same pooled
// objects come back with fresh trees.
TEST(Wanderers, ThirtyWalkMap1ForTenMinutesAndComeBackFreshFromThePool) {
    testsupport::ScratchFolder scratch;
    testsupport::PutSaveDocument(scratch.Path(), "TutorialModelSave", R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
    // The island's enemies draw from the same random stream; this seed places the thirty in open ground.
    auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path(), .seed = 0x5eee});
    game->Advance(0.5);
    ASSERT_NE(game->Game().Runtime().Scenes().FindScene("Map_1"), nullptr);
    auto& console = game->Model<campfire::DebugConsole>();
    ASSERT_TRUE(console.Has("spawn_wanderers"));
    const std::set<Unit*> before = Registered(*game);
    EXPECT_EQ(before, Live(*game));

    ASSERT_TRUE(console.Run("spawn_wanderers 30"));
    EXPECT_EQ(console.LastAnswer(), "30 wanderers spawned, 30 in all");
    const std::vector<Unit*> wanderers = game->Model<campfire::UnitsDebugSpawn>().Wanderers();
    ASSERT_EQ(wanderers.size(), 30u);
    std::set<Unit*> withWanderers = before;
    withWanderers.insert(wanderers.begin(), wanderers.end());
    EXPECT_EQ(Registered(*game), withWanderers);
    EXPECT_EQ(Live(*game), withWanderers);

    std::vector<glm::vec3> last(wanderers.size());
    std::vector<float> walked(wanderers.size(), 0.f);
    for (std::size_t i = 0; i < wanderers.size(); ++i) {
        last[i] = wanderers[i]->Position();
        EXPECT_TRUE(OnMesh(*game, last[i])) << i;
    }
    int offMesh = 0;
    for (int minute = 1; minute <= 10; ++minute) {
        for (int step = 0; step < kStepsPerMinute; ++step) {
            game->Game().Step(kStep);
            for (std::size_t i = 0; i < wanderers.size(); ++i) {
                const glm::vec3 now = wanderers[i]->Position();
                walked[i] += glm::distance(now, last[i]);
                last[i] = now;
                if (step % 40 == 0 && !OnMesh(*game, now)) ++offMesh;
            }
        }
        for (std::size_t i = 0; i < wanderers.size(); ++i) {
            // Some minutes are mostly idling between short walks (the random stream is shared with the
            // island's own units): the check is that nobody stands still for a whole minute.
            EXPECT_GT(walked[i], 2.f) << "wanderer " << i << " in minute " << minute;
            walked[i] = 0.f;
        }
    }
    EXPECT_EQ(offMesh, 0);
    EXPECT_FALSE(game->Logged("Invalid path"));

    ASSERT_TRUE(console.Run("store_wanderers"));
    EXPECT_EQ(console.LastAnswer(), "30 wanderers stored");
    game->Game().Step(kStep);
    EXPECT_EQ(Registered(*game), before);
    EXPECT_EQ(Live(*game), before);

    ASSERT_TRUE(console.Run("spawn_wanderers 30"));
    const std::vector<Unit*> again = game->Model<campfire::UnitsDebugSpawn>().Wanderers();
    EXPECT_EQ(std::set<Unit*>(again.begin(), again.end()), std::set<Unit*>(wanderers.begin(), wanderers.end()));
    EXPECT_EQ(Registered(*game), withWanderers);
    EXPECT_EQ(Live(*game), withWanderers);
    for (Unit* u : again) {
        ASSERT_NE(u->AiVariables(), nullptr);
        EXPECT_EQ(u->AiVariables()->SpawnPosition, u->Position());
        EXPECT_FALSE(u->Controllers().Move->IsMoving());
    }
    // Fresh from the root: each first picks an idle and waits, none walks on from its last run.
    std::vector<glm::vec3> start;
    for (Unit* u : again) start.push_back(u->Position());
    for (int frame = 0; frame < 40; ++frame) game->Frame();
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->Position(), start[i]) << i;
        const auto state = again[i]->Controllers().Animate->State();
        EXPECT_TRUE(state == campfire::eAnimState::Idle_0 || state == campfire::eAnimState::Idle_1 ||
                    state == campfire::eAnimState::Idle_2)
            << i;
    }
}

}  // namespace
