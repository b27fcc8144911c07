/*
 * Boots the whole game and checks its static enemy spawners against the enemies model: ids,
 * records, zone places and cooldowns. The first test is one long sequence in which a full zone
 * loses an enemy, hands the place to the waiting spawner and then loses a spawner, so its steps
 * depend on each other's order. The second removes an enemy kind from the content and expects its
 * spawners to stay empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/enemies/StaticEnemySpawner.h"
#include "units/enemies/UnitStatsEnemy.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {
namespace {

using testing::TestGame;

// Keyed by spawner id, so two spawners with one id would collapse into one entry and show up in
// the size check. The pointers own nothing: an entry is dead once its spawner is destroyed.
std::map<int, StaticEnemySpawner*> Spawners(TestGame& game) {
    std::map<int, StaticEnemySpawner*> out;
    for (auto* s : game.Game().Runtime().Scenes().FindObjectsOfType<StaticEnemySpawner>()) out[s->_unitID] = s;
    return out;
}

// Boot is called from the test body and not from a constructor, so a test can change the content
// or expect log lines before the game starts.
struct Island : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<TestGame> game;
    void Boot() {
        game = setup.Boot();
        game->Advance(8.0);
    }
    MapEnemiesModel& Enemies() { return game->Model<MapEnemiesModel>(); }
};

TEST_F(Island, EachSpawnerHoldsOneEnemyWithItsIdAndAFullZoneWaitsForAFreePlace) {
    Boot();
    auto spawners = Spawners(*game);
    ASSERT_EQ(spawners.size(), 9u);
    // Zone 2 takes two of its three.
    EXPECT_TRUE(spawners[1]->HasActiveUnit());
    EXPECT_TRUE(spawners[2]->HasActiveUnit());
    EXPECT_FALSE(spawners[3]->HasActiveUnit()) << "its zone is full";
    for (int id : {1, 2, 7}) {
        SCOPED_TRACE(id);
        Unit* enemy = spawners[id]->ActiveUnit();
        ASSERT_NE(enemy, nullptr);
        // An enemy's id is its spawner's plus 1000: spawner 7 holds enemy 1007.
        EXPECT_EQ(enemy->UniqID, id + 1000);
        const MapEnemy* record = Enemies().GetEnemy(id + 1000);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(spawners[id]->MapEnemyData(), record);
        EXPECT_NE(Enemies().GetEnemySave(id + 1000), nullptr);
        // Its kind's formulas at its level.
        const auto& stats = *enemy->Controllers().Stats;
        EXPECT_FLOAT_EQ(stats.HpMax(), static_cast<float>(record->GetBalanceValue(eUnitStats::Health, record->Level)));
        EXPECT_FLOAT_EQ(stats.HpCurrent(), stats.HpMax());
        EXPECT_GT(stats.GetStat(eUnitStats::AggroRange).Current, 0.f);
        EXPECT_EQ(stats.GetStat(eUnitStats::Dodge).Current, 0.f) << "no special chances";
    }
    spawners[1]->Spawn();
    EXPECT_EQ(Enemies().Zone(2)->EnemiesWasSpawned, 2) << "a second spawn with one live does nothing";

    // The first one falls: its tree plays the death, then its place is free and the third comes.
    Unit* wolf = spawners[1]->ActiveUnit();
    wolf->Controllers().Stats->HitUnit(1e6f);
    // Gives up after 8 s of game time, so an enemy that never goes fails the next line and does
    // not hang the test.
    for (int i = 0; i < 80 && spawners[1]->HasActiveUnit(); ++i) game->Advance(0.1);  // its wander ends, then the death
    ASSERT_FALSE(spawners[1]->HasActiveUnit());
    // With its own respawn this far off, spawner 1 cannot compete for the place it has just freed.
    EXPECT_GT(Enemies().GetCooldownData(1001).CooldownLeft(), 50.f) << "its respawn waits";
    game->Advance(2.05);
    EXPECT_TRUE(spawners[3]->HasActiveUnit()) << "within 2 s of the free place";
    EXPECT_FALSE(spawners[1]->HasActiveUnit());

    // A spawner that goes with its enemy out frees the place but keeps the cooldown as it was.
    const float before = Enemies().GetCooldownData(1002).CooldownLeft();
    spawners[2]->Object().Destroy();
    game->Advance(0.1);
    EXPECT_EQ(Enemies().GetEnemy(1002), nullptr);
    // Spawner 3's enemy is the one left: the count went from 2 to 1.
    EXPECT_EQ(Enemies().Zone(2)->EnemiesWasSpawned, 1);
    EXPECT_EQ(Enemies().GetCooldownData(1002).CooldownLeft(), before);
}

TEST_F(Island, ASpawnerOfAnUnconfiguredKindSaysSoOnceAndHoldsNoPlace) {
    auto enemies = nlohmann::json::parse(*engine::Assets(Game::DefaultContentDir()).ReadText("Json/MapEnemies_1.json"));
    enemies.erase(1);  // the boars and bears' kind
    setup.content["Json/MapEnemies_1.json"] = enemies.dump(1);
    // Expected before Boot, because the spawners report while the game starts.
    for (int id : {5, 7, 8, 9}) testsupport::ExpectLog("ENEMIES :: enemy kind 2 of the spawner .*EnemySpawner_" + std::to_string(id) + " is not configured");
    Boot();
    auto spawners = Spawners(*game);
    EXPECT_TRUE(spawners[1]->HasActiveUnit());
    EXPECT_FALSE(spawners[7]->HasActiveUnit());
    EXPECT_EQ(Enemies().Zone(4)->EnemiesWasSpawned, 0);
    // More than twice the 2 s within which a waiting spawner takes a free place, so a spawner that
    // kept trying would have shown it.
    game->Advance(4.5);
    EXPECT_FALSE(spawners[7]->HasActiveUnit()) << "and does not ask again";
}

}  // namespace
}  // namespace campfire
