/*
 * Puts a behaviour tree with one endless task and a UnitPickaxePause on the same object, then
 * checks that leaving pickaxe mode pauses the tree and entering it resumes it. The pause component
 * reaches the tree through `_beh`, which the test sets by hand before the first mode change. The
 * task's hook counters tell a pause from an abort or a restart.
 */
#include <gtest/gtest.h>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/units/UnitPickaxePause.h"
#include "tests/harness/TestGame.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;
using engine::bt::TaskStatus;

// Runs until cut, counting its hooks.
struct Dig : engine::bt::Action {
    int starts = 0, updates = 0, ends = 0;
    void OnStart() override { ++starts; }
    TaskStatus OnUpdate() override {
        ++updates;
        return TaskStatus::Running;
    }
    void OnEnd() override { ++ends; }
};

TEST(UnitPickaxePause, TheExpeditionPausesAndResumesTheUnitsTreeWithItsTaskRunning) {
    auto game = TestGame::Boot();
    engine::bt::TaskRegistry tasks;
    tasks.Register<Dig>("Dig");
    const engine::bt::TreeLibrary library(tasks);
    auto& o = game->Game().Runtime().Scenes().CreateObject("Hero");
    auto& tree = o.AddComponent<engine::bt::BehaviourTree>();
    tree.SetTree(library.Parse(R"({"root": {"type": "Dig"}})", "Hero"));
    auto& pause = o.AddComponent<UnitPickaxePause>();
    pause._beh = &tree;
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.EnterPickaxeMode();
    game->Frame();
    auto& dig = *static_cast<Dig*>(tree.TaskAt(0));
    ASSERT_EQ(dig.starts, 1);

    pickaxe.ExitPickaxeMode();
    pickaxe.ExitPickaxeMode();  // the same news twice: still one pause
    // Taken after the exit, so the two frames below must leave it unchanged.
    const int updates = dig.updates;
    game->Frame();
    game->Frame();
    EXPECT_EQ(tree.State(), engine::bt::BehaviourTree::RunState::Paused);
    EXPECT_EQ(dig.updates, updates);
    EXPECT_EQ(dig.ends, 0);

    pickaxe.EnterPickaxeMode();
    game->Frame();
    EXPECT_EQ(dig.starts, 1);  // resumed, not restarted
    // One enter undoes two exits, so pauses do not stack up.
    EXPECT_EQ(dig.updates, updates + 1);

    // A disabled pause no longer listens; enabled again, it does.
    pause.SetEnabled(false);
    pickaxe.ExitPickaxeMode();
    EXPECT_TRUE(tree.IsRunning());
    pause.SetEnabled(true);
    pause.SetEnabled(false);
    pause.SetEnabled(true);
    // The mode is already off from the exit above, which the disabled pause missed; calling it
    // again gives the enabled one something to hear.
    pickaxe.ExitPickaxeMode();
    EXPECT_EQ(tree.State(), engine::bt::BehaviourTree::RunState::Paused);
}

}  // namespace
