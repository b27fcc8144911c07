/*
 * Checks a debug label that shows the hero's level and loot index from the pickaxe save, using the
 * view's own count of writes to prove that unchanged frames leave the text alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/debug/PickaxePlayerDebugView.h"
#include "tests/harness/TestGame.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

TEST(PickaxePlayerDebugView, FillsOnTheFirstFrameAndRewritesOnceAChange) {
    auto game = TestGame::Boot();
    auto& o = game->Game().Runtime().Scenes().CreateObject("ExpeditionLabel");
    auto& label = o.AddComponent<engine::Label>();
    auto& view = o.AddComponent<PickaxePlayerDebugView>();
    view._label = &label;
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.SaveData->PickaxeLoot->PlayerLevel = 3;
    pickaxe.SaveData->PickaxeLoot->LootIndex = 7;
    game->Frame();
    EXPECT_EQ(label.text, "LVL: 3 / LootID: 7");
    EXPECT_EQ(view.Writes(), 1);
    game->Frame();
    EXPECT_EQ(view.Writes(), 1);
    // Two frames follow one change, yet the count goes only from 1 to 2, so the second frame wrote
    // nothing.
    pickaxe.SaveData->PickaxeLoot->PlayerLevel = 4;
    game->Frame();
    game->Frame();
    EXPECT_EQ(label.text, "LVL: 4 / LootID: 7");
    EXPECT_EQ(view.Writes(), 2);

    // Without the model there is nothing to show.
    view.SetModel(nullptr);
    // The new level must not reach the label: with the model gone the old text stays and is not
    // blanked.
    pickaxe.SaveData->PickaxeLoot->PlayerLevel = 5;
    game->Frame();
    EXPECT_EQ(label.text, "LVL: 4 / LootID: 7");
}

}  // namespace
