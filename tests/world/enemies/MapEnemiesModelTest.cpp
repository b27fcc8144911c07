/*
 * Checks the enemy model against one hand-made wolf and two zones, with a booted test game
 * supplying the save, coroutine and random services. The fixture builds the model before each test
 * and feeds it the campfire level through a callback. One test covers zone slots and deposit
 * triggers, the other covers levels, rewards, balance values and respawn waits.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/saves/LocalSaveManagerService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "tests/harness/TestGame.h"
#include "world/enemies/MapEnemiesModel.h"

namespace {

using campfire::MapEnemiesModel;

struct Enemies : ::testing::Test {
    std::unique_ptr<campfire::testing::TestGame> game = campfire::testing::TestGame::Boot();
    // Declared after game so that it is destroyed first, since it is built on that game's
    // services.
    std::unique_ptr<MapEnemiesModel> enemies;
    // The model's callback reads this on each call, so a test can change it at any time. It shares
    // its name with the namespace, but campfire:: still works because lookup before :: skips
    // variables.
    int campfire = 1;

    void SetUp() override {
        campfire::MapDataEnemyJson wolf;
        wolf.EnemyID = 5;
        wolf.Info.RespawnTime = 30.f;
        // Two health formulas: the first one listed counts.
        for (auto [stat, type, a] : {std::tuple{campfire::eUnitStats::Health, campfire::eFormulaType::MulByLevel, 10.0},
                                     std::tuple{campfire::eUnitStats::Damage, campfire::eFormulaType::Static_A, 4.0},
                                     std::tuple{campfire::eUnitStats::Health, campfire::eFormulaType::Static_A, 99.0}}) {
            campfire::UnitStatBalanceFormula formula;
            formula.Param = stat;
            formula.FormulaType = type;
            formula.A = a;
            wolf.Balance.push_back(formula);
        }
        // Out of order: the last row not above the level counts, wherever it stands.
        for (int level : {1, 5, 10, 3}) {
            campfire::EnemyRewardJson step;
            step.CampfireLevel = level;
            wolf.Reward.push_back(step);
        }
        // Zone 1 holds two enemies and fires on every third deposit; zone 0 is all zeros.
        enemies = std::make_unique<MapEnemiesModel>(
            game->Model<campfire::LocalSaveManagerService>(), game->Model<campfire::CoroutineProviderService>(),
            game->Game().Runtime().GetRandom(), std::vector<campfire::MapDataEnemyJson>{wolf},
            std::vector<MapEnemiesModel::ZoneEnemyData>{{0, 0, 0, 0}, {2, 0, 3, 0}}, [this] { return campfire; });
    }
};

TEST_F(Enemies, ZoneSlotsTriggersAndUnconfiguredUnits) {
    EXPECT_EQ(enemies->RegisterEnemy(100, 1, 77, nullptr), nullptr);
    EXPECT_EQ(enemies->Zone(1)->EnemiesWasSpawned, 0) << "an unconfigured unit takes no slot";
    ASSERT_NE(enemies->RegisterEnemy(1, 1, 5, nullptr), nullptr);
    ASSERT_NE(enemies->RegisterEnemy(2, 1, 5, nullptr), nullptr);
    EXPECT_FALSE(enemies->CanSpawnEnemyInZone(1));
    enemies->UnregisterEnemy(1, 1);
    EXPECT_TRUE(enemies->CanSpawnEnemyInZone(1));

    std::vector<bool> fired;
    for (int i = 0; i < 9; ++i) fired.push_back(enemies->TriggerDepositInZone(1));
    // Deposits 3, 6 and 9 fire, so the count goes on after a hit instead of firing just once.
    EXPECT_EQ(fired, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
    EXPECT_FALSE(enemies->TriggerDepositInZone(0)) << "trigger value 0: never";
    EXPECT_FALSE(enemies->TriggerDepositInZone(9)) << "not a zone of the map";
}

TEST_F(Enemies, LevelsRewardsAndCooldowns) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(enemies->GetEnemyLevel(), 1) << "campfire 1, no survivors";
    enemies->SetSurvivorLevels([] { return std::pair<int, int>{6, 10}; });
    campfire = 4;
    // Levels are drawn at random, so many draws are checked against the bounds 3 and 11; reaching
    // either bound is not required.
    for (int i = 0; i < 200; ++i) {
        const int level = enemies->GetEnemyLevel();
        EXPECT_GE(level, 3);
        EXPECT_LE(level, 11);
    }
    auto* wolf = enemies->RegisterEnemy(3, 1, 5, nullptr);
    ASSERT_NE(wolf, nullptr);
    struct RewardCase {
        int campfire, row;
    };
    // Rows are listed 1, 5, 10, 3. Campfire 7 admits 1, 5 and 3 and gets 3, the last listed, not
    // 5, the highest. Campfire 0 admits none and falls back to row 1.
    for (const RewardCase& c : {RewardCase{0, 1}, RewardCase{1, 1}, RewardCase{4, 3}, RewardCase{7, 3}, RewardCase{12, 3}})
        EXPECT_EQ(wolf->GetReward(c.campfire)->CampfireLevel, c.row) << c.campfire;
    // MulByLevel gives 10 * 3 = 30; had the later Static_A row won, this would be 99.
    EXPECT_DOUBLE_EQ(wolf->GetBalanceValue(campfire::eUnitStats::Health, 3), 30.0) << "the first health formula";
    EXPECT_DOUBLE_EQ(wolf->GetBalanceValue(campfire::eUnitStats::Damage, 3), 4.0);
    EXPECT_DOUBLE_EQ(wolf->GetBalanceValue(campfire::eUnitStats::Speed, 3), 0.0) << "no formula for the stat";
    EXPECT_EQ(enemies->GetEnemy(3), wolf);
    EXPECT_EQ(enemies->GetEnemy(4), nullptr);

    wolf->SetRespawnCooldown();
    const campfire::IEnemyColldown& wait = enemies->GetCooldownData(3);
    EXPECT_EQ(wait.ID(), 3);
    EXPECT_FLOAT_EQ(wait.CooldownLeft(), 30.f);
    EXPECT_FALSE(wait.CanSpawn());
    // The same reference is read before and after this tick, so it must show live state. Exactly
    // 30 of 30 seconds pass, which makes zero left count as ready.
    enemies->Tick(30.f);
    EXPECT_TRUE(wait.CanSpawn());

    EXPECT_FALSE(enemies->EnemyHasSave(8));
    // No enemy 8 was ever registered, so a wait can exist without a live enemy.
    enemies->GetCooldownData(8);
    EXPECT_TRUE(enemies->EnemyHasSave(8)) << "asking for a wait makes the save";
    enemies->ClearEnemySave(8);
    EXPECT_FALSE(enemies->EnemyHasSave(8));
}

}  // namespace
