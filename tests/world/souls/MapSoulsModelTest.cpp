/*
 * Drives a souls model built on a booted game's services but with zones made up here, so limits,
 * reward shares and respawn times are known numbers. A soul is registered under an id and a zone,
 * takes a reward share from that zone, and gives up its slot when it is unregistered, at once or
 * after a cooldown that Tick counts down. The tests follow that cycle and also check how ids are
 * made and how the campfire level sets the respawn time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/saves/LocalSaveManagerService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "world/souls/MapSoulsModel.h"

namespace {

using campfire::MapDataSoulsJson;
using campfire::MapSoulsModel;

// Makes a zone with a single reward and a single respawn step, both from campfire level 1. The
// lone multiplier of 2 is what the share test divides out again.
MapDataSoulsJson Zone(int id, int perZone, std::vector<float> distribution, float respawn) {
    MapDataSoulsJson z;
    z.ZoneID = id;
    z.Info.AvailamePerZone = perZone;
    campfire::SoulRewardJson reward;
    reward.CampfireLevel = 1;
    reward.Multipliers = {2.f};
    reward.Weights = {1.f};
    reward.Distribution = std::move(distribution);
    z.Reward = {reward};
    campfire::SoulRespawnJson step;
    step.CampfireLevel = 1;
    // Static_A with A = respawn gives a wait that does not grow with the level.
    step.Formula.FormulaType = campfire::eFormulaType::Static_A;
    step.Formula.A = respawn;
    z.Respawn = {step};
    campfire::UnitStatBalanceFormula health;  // zone n: 5 (n + 1) health per level
    health.Param = campfire::eUnitStats::Health;
    health.FormulaType = campfire::eFormulaType::MulByLevel;
    health.A = 5.0 * (id + 1);
    z.Balance = {health};
    return z;
}

// The model is built from the game's services, so game is declared first: members are destroyed in
// reverse order, and the model goes before the game.
struct Souls : ::testing::Test {
    std::unique_ptr<campfire::testing::TestGame> game = campfire::testing::TestGame::Boot();
    std::unique_ptr<MapSoulsModel> souls;
    bool salesDone = true;

    void SetUp() override {
        souls = std::make_unique<MapSoulsModel>(game->Model<campfire::LocalSaveManagerService>(),
                                                game->Model<campfire::CoroutineProviderService>(), game->Game().Runtime().GetRandom(),
                                                std::vector<MapDataSoulsJson>{Zone(0, 2, {100}, 0.f), Zone(1, 3, {50, 30, 20}, 1.f),
                                                                              Zone(2, 9, {60, 40}, 0.f)},
                                                1);
        // The gate reads salesDone when the model asks, so a test can close and open it by setting
        // the field.
        souls->SetCanSpawnAnySoul([this] { return salesDone; });
    }
};

TEST_F(Souls, EachZoneWalksItsOwnSharesAndAnUnconfiguredZoneTakesNoSlot) {
    // The arguments are soul id, then zone id: soul 99 in zone 7, which has no config here.
    EXPECT_EQ(souls->RegisterSoul(99, 7, nullptr), nullptr);
    EXPECT_EQ(souls->Zone(7), nullptr);
    std::vector<float> zone1, zone2;
    // Four rounds run past the end of both lists, three shares in zone 1 and two in zone 2.
    for (int i = 0; i < 4; ++i) {
        // Alternating zones must not push an index past the smaller distribution.
        auto* a = souls->RegisterSoul(10 + i, 1, nullptr);
        auto* b = souls->RegisterSoul(20 + i, 2, nullptr);
        ASSERT_TRUE(a && b);
        EXPECT_LT(a->RewardIndex, 3);
        EXPECT_LT(b->RewardIndex, 2);
        // Dividing by the multiplier of 2 leaves the share as a fraction: 50 of 100 reads 0.5.
        zone1.push_back(souls->GetRewradMultiplierForSoul(*a) / 2.f);
        zone2.push_back(souls->GetRewradMultiplierForSoul(*b) / 2.f);
    }
    // Sorted, because the order inside a pass is not fixed; the rule is that a pass uses each
    // share once.
    std::vector<float> firstPass(zone1.begin(), zone1.begin() + 3);
    std::sort(firstPass.begin(), firstPass.end());
    EXPECT_FLOAT_EQ(firstPass[0], 0.2f);
    EXPECT_FLOAT_EQ(firstPass[1], 0.3f);
    EXPECT_FLOAT_EQ(firstPass[2], 0.5f);
    EXPECT_FLOAT_EQ(zone1[3], zone1[0]) << "the fourth soul starts a new pass";
    // 0.6 and 0.4 in either order, so the first two souls of zone 2 took different shares.
    EXPECT_FLOAT_EQ(zone2[0] + zone2[1], 1.f);
}

TEST_F(Souls, LimitsTheSalesGateAndRespawnSlots) {
    salesDone = false;
    EXPECT_FALSE(souls->CanSpawnSoulInZone(1));
    salesDone = true;
    souls->ApplyCampfireZoneLimit(3);
    // Zone 0 goes from 2 to 2 * 3 = 6. Zone 1 is not scaled: the check below finds it full at its
    // own 3 souls.
    EXPECT_EQ(souls->Zone(0)->SoulsLimit, 6);
    for (int i = 0; i < 3; ++i) ASSERT_NE(souls->RegisterSoul(i, 1, nullptr), nullptr);
    EXPECT_FALSE(souls->CanSpawnSoulInZone(1));
    // Zone 1 now counts 3 souls taken. This call brings that to 2, the next one leaves it at 2
    // while the soul waits, and the end of the cooldown brings it to 1.
    souls->UnregisterSoul(0, false);
    EXPECT_TRUE(souls->CanSpawnSoulInZone(1)) << "no respawn: the slot frees at once";
    souls->UnregisterSoul(1, true);
    EXPECT_EQ(souls->Zone(1)->SoulsWasSpawned, 2) << "waiting to respawn holds the slot";
    int ended = 0;
    auto heardSoulCooldownEnded = souls->OnSoulCooldownEnded.Subscribe([&] { ++ended; });
    // Zone 1 respawns in 1 s. Two ticks make 1.2 s and use that up, but the end is expected on the
    // tick after, so a third, short one follows.
    souls->Tick(0.6f);
    souls->Tick(0.6f);
    EXPECT_EQ(ended, 0);
    souls->Tick(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(souls->Zone(1)->SoulsWasSpawned, 1);
}

TEST_F(Souls, ASoulIsFoundByItsUnitsIdAndReadsItsZonesFormulas) {
    auto* first = souls->RegisterSoul(41, 1, nullptr);
    auto* second = souls->RegisterSoul(42, 2, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(souls->GetSoul(42), second);
    EXPECT_EQ(souls->GetSoul(7), nullptr);
    // Zone 1 has A = 5 * 2 = 10, so level 2 gives 20; zone 2 has A = 15 and gives 30. Damage has
    // no formula in Balance and reads as 0.
    EXPECT_DOUBLE_EQ(first->GetBalanceValue(campfire::eUnitStats::Health, 2), 20.0);
    EXPECT_DOUBLE_EQ(second->GetBalanceValue(campfire::eUnitStats::Health, 2), 30.0);
    EXPECT_DOUBLE_EQ(first->GetBalanceValue(campfire::eUnitStats::Damage, 2), 0.0);
    souls->UnregisterSoul(42, false);
    EXPECT_EQ(souls->GetSoul(42), nullptr);
}

// The id is the unit's own: asked twice for one unit it is the same (a pooled soul handed out
// again keeps it), two live units never share one.
TEST_F(Souls, ASoulsIdIsItsUnitsInstanceIdNotACount) {
    // An empty component is enough: the id comes from the unit it belongs to, not from its data.
    struct Figure : engine::Component {};
    auto& scenes = game->Game().Runtime().Scenes();
    auto& a = scenes.CreateObject("SoulA").AddComponent<Figure>();
    auto& b = scenes.CreateObject("SoulB").AddComponent<Figure>();
    const int idA = souls->GetRandomSoulIdForUnit(a);
    const int idB = souls->GetRandomSoulIdForUnit(b);
    EXPECT_EQ(souls->GetRandomSoulIdForUnit(a), idA);
    EXPECT_EQ(souls->GetRandomSoulIdForUnit(b), idB);
    EXPECT_NE(idA, idB);
    EXPECT_GE(idA, 0);
    EXPECT_GE(idB, 0);
    auto* soul = souls->RegisterSoul(idB, 1, &b);
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(souls->GetSoul(idB), soul);
    EXPECT_EQ(souls->GetRandomSoulIdForUnit(b), idB) << "registering takes no id away";
}

TEST_F(Souls, ADefeatedSoulWaitsTheRespawnTimeOfTheCampfireLevelSetLast) {
    // Zone 3 respawns in 60 s up to level 3, 10 s more per level after.
    MapDataSoulsJson growing = Zone(3, 2, {100}, 0.f);
    // Cleared first, so that nothing of the Static_A formula set by Zone stays behind.
    growing.Respawn.front().Formula = {};
    growing.Respawn.front().Formula.FormulaType = campfire::eFormulaType::GhostyRespawn;
    growing.Respawn.front().Formula.A = 60;
    growing.Respawn.front().Formula.B = 10;
    growing.Respawn.front().Formula.C = 3;
    // A model of its own, holding zone 3 alone; the fixture's model does not know that zone.
    MapSoulsModel model(game->Model<campfire::LocalSaveManagerService>(), game->Model<campfire::CoroutineProviderService>(),
                        game->Game().Runtime().GetRandom(), {growing}, 2);
    struct Case {
        int level;
        float respawn;
    };
    // Level 2 is below the threshold and gives 60, level 5 gives 60 + 10 * (5 - 3) = 80. Going
    // back to 3 gives 60 again, so the last level set counts and not the highest.
    for (const Case c : {Case{2, 60.f}, Case{5, 80.f}, Case{3, 60.f}}) {
        model.SetCampfireLevel(c.level);
        ASSERT_NE(model.RegisterSoul(500 + c.level, 3, nullptr), nullptr);
        model.UnregisterSoul(500 + c.level, true);
        // The soul just unregistered is the last one in the save data, and no tick has run, so its
        // cooldown is still the full respawn time.
        EXPECT_FLOAT_EQ(model.SaveData->Souls.back().Cooldown, c.respawn) << "level " << c.level;
    }
}

}  // namespace
