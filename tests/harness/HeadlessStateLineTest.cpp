#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/debug/DebugConsole.h"
#include "game/HeadlessStateLine.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/SlimeAttackFlag.h"
#include "tests/harness/TestGame.h"
#include "units/battles/MapBattlesModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eResourceItem;
using campfire::eStorageItem;
using campfire::testing::TestGame;

std::string Whole(double count) { return std::to_string(static_cast<long long>(std::floor(count))); }

// What the line should say, from the models themselves.
std::string Expected(TestGame& game, const std::string& activity) {
    auto& storage = game.Model<campfire::StorageModel>();
    auto& resources = game.Model<campfire::ResourcesModel>();
    auto& survivors = game.Model<campfire::SurvivorsModel>();
    std::string line = "coins " + Whole(storage.Peek(eStorageItem::Soft)) + ", gems " + Whole(storage.Peek(eStorageItem::Hard)) + " |";
    const char* names[] = {"Wood", "Stone", "IronOre", "Food", "Herb"};
    const eResourceItem raws[] = {eResourceItem::Wood, eResourceItem::Stone, eResourceItem::IronOre, eResourceItem::Food, eResourceItem::Herb};
    for (int i = 0; i < 5; ++i) line += std::string(i ? ", " : " ") + names[i] + " " + Whole(resources.ResourceAmount(raws[i]));
    return line + " | survivors working " + std::to_string(survivors.GetAssignedSurvivorsCount()) + " of " +
           std::to_string(survivors.GetUnlockedSurvivorsCount()) + " | campfire level " +
           std::to_string(game.Model<campfire::MapFacilitiesModel>().CampfireLevel()) + " | " + activity;
}

// The minute line of a headless run, read off a whole game: the loading bar until the island is
// up, then the wallet, each raw resource's stock, the survivors at work of those freed, the
// campfire level and whether a slime wave or a fight runs, following the models as they change.
TEST(HeadlessStateLine, SaysTheWalletStockSurvivorsCampfireAndWhatTheIslandFights) {
    TestGame::Options options;
    options.preparedData = {"SalesDone", "SurvivorsUnlocked"};
    TestGame game(options);
    campfire::HeadlessStateLine line(game.Game());
    game.Start();
    game.Frame();
    EXPECT_EQ(line.Read().rfind("[     0 s] loading ", 0), 0u) << line.Read();
    game.Advance(12.0);
    ASSERT_TRUE(game.StartSequenceFinished());

    const std::string idle = line.Read();
    EXPECT_EQ(idle, "[    12 s] " + Expected(game, "no slime wave, no fight"));
    EXPECT_NE(idle.find("survivors working 0 of 3"), std::string::npos) << idle;
    EXPECT_NE(idle.find("campfire level 2"), std::string::npos) << idle;

    game.Model<campfire::StorageModel>().Add(eStorageItem::Soft, 25);
    campfire::testing::AssignSurvivor(game, 1, eResourceItem::Stone);
    game.Frame();
    const std::string working = line.Read();
    EXPECT_EQ(working, "[    12 s] " + Expected(game, "no slime wave, no fight"));
    EXPECT_NE(working.find("survivors working 1 of 3"), std::string::npos) << working;

    // The console's staged wolf opens a real fight.
    ASSERT_TRUE(game.Model<campfire::DebugConsole>().Run("stage_fight"));
    ASSERT_TRUE(campfire::testing::AdvanceUntil(game, 3.0, [&] { return game.Model<campfire::MapBattlesModel>().HasAnyActiveBattle(); }));
    EXPECT_NE(line.Read().find("| no slime wave, fight"), std::string::npos) << line.Read();

    // A running wave as the model marks it (mechanism only: the line reads the model's flag).
    auto& slimes = game.Model<campfire::MapSlimesModel>();
    campfire::testing::MarkSlimeAttack(slimes, true);
    EXPECT_NE(line.Read().find("| slime wave " + std::to_string(slimes.AttackWaveIndex()) + ", 0 slimes, fight"), std::string::npos)
        << line.Read();
    campfire::testing::MarkSlimeAttack(slimes, false);
}

}  // namespace
