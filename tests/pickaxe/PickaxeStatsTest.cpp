#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/PickaxeCommonJson.h"
#include "config/PickaxeEnemiesJson.h"
#include "core/configs/LocalConfigsService.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using Stats = std::map<eUnitStats, float>;

struct PickaxeStats : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    LocalConfigsService& configs = game->Model<LocalConfigsService>();
};

// The hero counts the loot runs: with the shipped steps of 0, 3 and 5 runs, loot indexes
// 0, 2, 3, 7 and 8 give levels 1, 1, 2, 2 and 3. A loot run starts from the level it reaches.
TEST_F(PickaxeStats, TheHerosLevelFollowsTheLootRuns) {
    const auto common = configs.GetConfigFirstItem<PickaxeCommonJson>();
    ASSERT_GE(common.PlayerLevelups.size(), 4u);
    ASSERT_EQ(common.PlayerLevelups[0].Triggers, 0);
    ASSERT_EQ(common.PlayerLevelups[1].Triggers, 3);
    ASSERT_EQ(common.PlayerLevelups[2].Triggers, 5);
    ASSERT_GT(common.PlayerLevelups[3].Triggers, 1);
    EXPECT_EQ(common.PlayerMaxLevel, common.PlayerLevelups.back().Level);
    const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {7, 2}, {8, 3}};
    pickaxe.EnterPickaxeMode();
    for (const auto& [index, level] : cases) {
        SCOPED_TRACE(index);
        pickaxe.SaveData->PickaxeLoot->LootIndex = index;
        pickaxe.SwitchToLootMode();
        EXPECT_EQ(pickaxe.LootData().PlayerLevel(), level);
    }
}

// The hero's stats are the base stats with every worn piece's added; an empty slot adds nothing
// even when its record still lists stats.
TEST_F(PickaxeStats, TheHerosStatsAddTheWornPieces) {
    const Stats base = pickaxe.GetPlayerBaseStats();
    ASSERT_GT(base.at(eUnitStats::Health), 0.f);
    EXPECT_EQ(pickaxe.CalculateCurrentPlayerStats(), base) << "nothing worn";
    pickaxe.EnterPickaxeMode();
    auto& inventory = pickaxe.SaveData->PickaxeBattle->PlayerInventory;
    PickaxePlayerEquip sword;
    sword.Item = ePickaxeItems::px_rare_melee_3;
    sword.SlotType = ePickaxeItemType::MeleeWeapon;
    sword.Level = 1;
    sword.ItemStats = {{static_cast<int>(eUnitStats::Damage), 7.f}, {static_cast<int>(eUnitStats::Stun), 3.f}};
    pickaxe.EquipItem(sword);
    PickaxePlayerEquip hat = sword;
    hat.Item = ePickaxeItems::px_com_cap_3;
    hat.SlotType = ePickaxeItemType::Hat;
    hat.ItemStats = {{static_cast<int>(eUnitStats::Health), 20.f}, {static_cast<int>(eUnitStats::Damage), 1.f}};
    pickaxe.EquipItem(hat);
    inventory[0].ItemStats = {{static_cast<int>(eUnitStats::Health), 500.f}};  // an empty shirt slot

    Stats want = base;
    want[eUnitStats::Damage] += 8.f;
    want[eUnitStats::Health] += 20.f;
    want[eUnitStats::Stun] += 3.f;
    EXPECT_EQ(pickaxe.CalculateCurrentPlayerStats(), want);
    EXPECT_EQ(game->Model<IPickaxeExpedition>().CalculateCurrentPlayerStats(), want) << "the units read the same";
}

// The boss of the flat index over every location's list; past the last one, the last one again.
TEST_F(PickaxeStats, TheBossStatsAreTheCurrentBossesAndTheLastOnesPastTheEnd) {
    const auto groups = configs.GetConfigList<PickaxeEnemiesJson>();
    ASSERT_TRUE(groups && groups->size() >= 2 && (*groups)[0].Enemies.size() >= 2);
    const auto& first = (*groups)[0].Enemies;
    const auto& lastGroup = groups->back().Enemies;
    int total = 0;
    for (const auto& g : *groups) total += static_cast<int>(g.Enemies.size());
    struct Case {
        int index;
        const StatsData* boss;
    };
    const Case cases[] = {
        {0, &first[0].Stats},
        {1, &first[1].Stats},
        {static_cast<int>(first.size()), &(*groups)[1].Enemies[0].Stats},
        {total - 1, &lastGroup.back().Stats},
        {total, &lastGroup.back().Stats},
        {total + 40, &lastGroup.back().Stats},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        pickaxe.SaveData->PickaxeBattle->CurrentBossIndex = c.index;
        const Stats stats = pickaxe.CalculateCurrentBossStats();
        EXPECT_EQ(stats, c.boss->Parsed);
        EXPECT_EQ(stats.at(eUnitStats::Health), c.boss->HP);
        EXPECT_EQ(stats.at(eUnitStats::CritMultiplier), 2.f);
        EXPECT_EQ(stats.at(eUnitStats::Speed), 5.f);
    }
}

// A boss written with only its health and attack reads as twelve stats: those two, eight zeros,
// the fixed critical multiplier and speed.
TEST(PickaxeEnemiesDocument, ABossWithTwoStatsParsesToTwelve) {
    const auto record = JsonFieldReader::ReadRecord<EnemiesInfo>(
        nlohmann::json::parse(R"({"EnemyIndex": 3, "DefeatCooldown": 600, "Stats": {"HP": 500, "ATK": 40}})"));
    EXPECT_EQ(record.DefeatCooldown, 600.f);
    const Stats want = {{eUnitStats::Health, 500.f}, {eUnitStats::Damage, 40.f},     {eUnitStats::Initiative, 0.f},
                        {eUnitStats::CritChance, 0.f}, {eUnitStats::Stun, 0.f},      {eUnitStats::Combo, 0.f},
                        {eUnitStats::Steal, 0.f},    {eUnitStats::Regen, 0.f},       {eUnitStats::Dodge, 0.f},
                        {eUnitStats::Poison, 0.f},   {eUnitStats::CritMultiplier, 2.f}, {eUnitStats::Speed, 5.f}};
    EXPECT_EQ(record.Stats.Parsed, want);
}

}  // namespace
}  // namespace campfire
