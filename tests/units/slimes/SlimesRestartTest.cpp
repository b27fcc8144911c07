/*
 * Plays a slime attack across a quit and a new boot on the same data folder, and checks that the
 * wave, its live slimes and any portal still needed come back from the save. Two tests play up to
 * the quit and then finish the wave in the second game; the third writes the save document by hand
 * before its only boot. Configs are applied after a boot, so a restarted game is given them again
 * before its wave is played out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {
namespace {

// The generation of these tests: one portal, groups of two that come out 0.2 s apart.
MapDataSlimesGenerationJson Generation(int groups, float groupDelay) {
    MapDataSlimesGenerationJson g;
    SlimeWaveInfo w;
    w.StartFromWave = 1;
    w.Cooldown = 60.f;
    // Equal bounds leave no room for chance in the number of portals; the group size below is
    // fixed the same way.
    w.Portals.Min = w.Portals.Max = 1;
    w.NextGroupDelay = groupDelay;
    w.NextUnitDelay = 0.2f;
    w.AvailableGroups = {1};
    // Each group has two slimes, so 3 groups make a wave of 6.
    w.GroupsCount = groups;
    g.Wave = {w};
    SlimeGroupInfo group;
    // Must match the id in AvailableGroups above, or the wave would name a group that is not
    // defined.
    group.ID = 1;
    group.UnitsCount.Min = group.UnitsCount.Max = 2;
    group.UnitsIDs = {eSlimeType::Big};
    group.UnitWeight = {1.f};
    g.Groups = {group};
    SlimeUnitsInfo big;
    big.Type = eSlimeType::Big;
    // Both values are written as doubles because the braced list needs pairs of one type; a plain
    // 8 would not compile.
    for (auto [stat, value] : {std::pair{eUnitStats::Health, 8.0}, std::pair{eUnitStats::Speed, 0.3}}) {
        UnitStatBalanceFormula f;
        f.Param = stat;
        f.FormulaType = eFormulaType::Static_A;
        f.A = value;
        big.Formulas.try_emplace(stat, f);
    }
    g.Units = {big};
    return g;
}

MapDataSlimesCommonJson Common() {
    MapDataSlimesCommonJson c;
    c.Common.FeatureUnlockedAt = 1;
    c.Campfire = {{1, 30.f}};
    return c;
}

// Two games on one data folder: the second starts where the first quit.
struct SlimesRestart : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<testing::TestGame> game;

    void SetUp() override {
        // This first game only supplies a folder path. The save folders are made after it is gone,
        // so its shutdown cannot remove them.
        game = std::make_unique<testing::TestGame>(testing::TestGame::Options{});
        data = game->DataDir() / "player";
        game.reset();
        std::filesystem::create_directories(data / "QV" / "Saves");
    }
    void TearDown() override {
        // The game goes before its folder, so it no longer holds or writes files there when they
        // are deleted.
        game.reset();
        std::filesystem::remove_all(data);
    }
    void Boot() {
        testing::TestGame::Options o;
        o.dataDir = data;
        game = testing::TestGame::BootOnTheIsland(std::move(o));
    }
    void Restart() {
        // Quit writes the save the next boot reads, so it must come before the game is dropped.
        // Unit pointers and model references taken earlier are dangling afterwards.
        game->Game().Quit();
        game.reset();
        Boot();
    }
    MapSlimesModel& Slimes() { return game->Model<MapSlimesModel>(); }
    void KillEverySlimeUntilTheWaveEnds() {
        // Repeats because groups still due are not out yet. The cap is 40 × 0.5 = 20 s, enough for
        // two more groups 4 s apart; if the attack outlasts it, the caller's check fails.
        for (int i = 0; i < 40 && Slimes().IsAttackActive(); ++i) {
            Slimes().CampfireLevelUp();
            game->Advance(0.5);
        }
    }
};

TEST_F(SlimesRestart, ARestartWhileGroupsAreDueRebuildsPortalAndSlimesAndTheVolleysGoOn) {
    Boot();
    Slimes().ApplyConfigs(Common(), Generation(3, 4.f));
    Slimes().StartSlimeAttack();
    // Two slimes 0.2 s apart are both out by now, and the second group is still seconds away.
    game->Advance(1.0);  // the first group is out
    ASSERT_EQ(Slimes().ActiveSlimes(), 2);
    Unit* hurt = Slimes().LiveSlimes()[0];
    hurt->Controllers().Stats->HitUnit(5.f);  // 3 of 8 left
    // Position and delay are copied as values, since the slime and its model do not survive the
    // restart.
    const glm::vec3 where = hurt->Position();
    const float groupDelay = Slimes().GroupDelay();

    Restart();
    EXPECT_TRUE(Slimes().IsAttackActive());
    ASSERT_EQ(Slimes().ActiveSlimes(), 2);
    const auto& portals = Slimes().SaveData->Attack.Portals;
    ASSERT_EQ(portals.size(), 1u);
    // Counting matches avoids relying on the order in which slimes are restored; exactly one may
    // have 8 - 5 = 3 health.
    int atThree = 0;
    for (Unit* s : Slimes().LiveSlimes()) {
        const UnitStat hp = s->Controllers().Stats->GetStat(eUnitStats::Health);
        EXPECT_EQ(hp.Max, 8.f);
        if (hp.Current == 3.f) {
            ++atThree;
            // where it stood: it walks on (0.3 a second) while the island boots again
            EXPECT_NEAR(glm::distance(glm::vec2(s->Position().x, s->Position().z), glm::vec2(where.x, where.z)), 0.f, 1.5f);
        }
    }
    EXPECT_EQ(atThree, 1);
    EXPECT_NEAR(Slimes().GroupDelay(), groupDelay, 0.6f);
    // No slime has died, so all 3 × 2 still count, the two already out included.
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 6);

    // Applied to the new model, since the earlier call reached only the game that quit.
    Slimes().ApplyConfigs(Common(), Generation(3, 4.f));
    KillEverySlimeUntilTheWaveEnds();
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 0);
}

TEST_F(SlimesRestart, ARestartAfterTheLastVolleyRestoresTheSlimesButNoPortal) {
    Boot();
    Slimes().ApplyConfigs(Common(), Generation(1, 4.f));
    Slimes().StartSlimeAttack();
    game->Advance(2.0);  // out, and the spawning time is over
    // These checks pin the state the test is about: no group due and the portal already gone from
    // the save before the quit.
    ASSERT_EQ(Slimes().SaveData->Attack.GroupsToSpawn, 0);
    ASSERT_TRUE(Slimes().SaveData->Attack.Portals.empty());
    ASSERT_EQ(Slimes().ActiveSlimes(), 2);

    Restart();
    EXPECT_TRUE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().ActiveSlimes(), 2);
    EXPECT_TRUE(Slimes().SaveData->Attack.Portals.empty());
    Slimes().ApplyConfigs(Common(), Generation(1, 4.f));
    KillEverySlimeUntilTheWaveEnds();
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
}

TEST_F(SlimesRestart, ASavedSlimeOfAnUnknownKindIsSkipped) {
    testsupport::ExpectLog("a saved slime of unknown type 9 is skipped");
    // Written before the boot, which loads it. Of the three slimes one has an unknown type, one is
    // usable with 2 health, and one is marked not valid.
    testsupport::PutSaveDocument(data, "MapSlimesModelSave",
                                 R"({"idx":3,"reward":false,"time":{"timer":0.0,"total":1.0,"group":0.0,"debuff":0.0},)"
                                 R"("attack":{"active":true,"toSpawn":0,"total":2,"left":2,"portals":[],"slimes":[)"
                                 R"({"zone":0,"type":9,"pos":{"x":-10.0,"y":0.0,"z":2.0},"hp":1.0,"valid":true},)"
                                 R"({"zone":0,"type":0,"pos":{"x":-10.0,"y":0.0,"z":3.0},"hp":2.0,"valid":true},)"
                                 R"({"zone":0,"type":0,"pos":{"x":-10.0,"y":0.0,"z":4.0},"hp":0.0,"valid":false}]},"fresh":false})");
    Boot();
    ASSERT_EQ(Slimes().ActiveSlimes(), 1);
    EXPECT_EQ(Slimes().LiveSlimes()[0]->Controllers().Stats->HpCurrent(), 2.f);
    // The document says 2 left, but with no group to spawn only the one restored slime remains to
    // be counted.
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 1);  // what can still come
}

}  // namespace
}  // namespace campfire
