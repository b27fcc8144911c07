/*
 * Boots a whole game for each test and drives the pickaxe model through its public calls and by
 * writing its save records directly, then reads the same records back. Time moves in three ways:
 * OfflineTick for time away, Frame for a single frame and Advance for a span of seconds. The base
 * fixture counts the model's events, so a test can tell a silent change from an announced one. The
 * fights build on it with two bare units, one of which is struck down by a single large hit, and
 * run case after case on the same game and save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/PickaxeEnemiesJson.h"
#include "config/PickaxePickUpgradesJson.h"
#include "core/configs/LocalConfigsService.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeBossDefeatSignal.h"
#include "pickaxe/commands/PickaxeBossVictorySignal.h"
#include "pickaxe/commands/PickaxeLootRewardSignal.h"
#include "tests/harness/TestGame.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "tests/support/LogWatch.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using S = eUnitStats;

// Members initialise from top to bottom: the references need the booted game, and the
// subscriptions capture counters that must already exist. Destruction runs the other way, so the
// subscriptions go before the game whose model they listen to.
struct PickaxeTimers : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    PickaxeBattle& battle = *pickaxe.SaveData->PickaxeBattle;
    PickaxeLoot& loot = *pickaxe.SaveData->PickaxeLoot;
    int upgradeEvents = 0, cooldownEvents = 0, modeEvents = 0;
    engine::Subscription a = pickaxe.OnPickaxeUpgrade.Subscribe([this] { ++upgradeEvents; });
    engine::Subscription b = pickaxe.OnPickaxeBossCooldown.Subscribe([this] { ++cooldownEvents; });
    engine::Subscription c = pickaxe.OnModeUpdated.Subscribe([this] { ++modeEvents; });

    // The flat boss index runs over every group's list, so this sum is also the first index past
    // the last boss.
    int Enemies() {
        int n = 0;
        for (const auto& g : *game->Model<LocalConfigsService>().GetConfigList<PickaxeEnemiesJson>()) n += static_cast<int>(g.Enemies.size());
        return n;
    }
};

// A 600 s cooldown less 300 s leaves 300 s, less 700 s more leaves 0.01 s: a cut never ends it,
// the next frame does, with its event.
TEST_F(PickaxeTimers, ACooldownCutLeavesAtLeastAHundredthOfASecond) {
    battle.BossCooldownLeft = battle.BossCooldownTotal = 600.f;
    const std::pair<float, float> cuts[] = {{300.f, 300.f}, {700.f, 0.01f}};
    for (const auto& [cut, left] : cuts) {
        pickaxe.ReduceBossCooldownTime(cut);
        EXPECT_FLOAT_EQ(battle.BossCooldownLeft, left);
        // A cut shortens only the time left; the total stays as it was until the cooldown ends.
        EXPECT_EQ(battle.BossCooldownTotal, 600.f);
    }
    EXPECT_EQ(cooldownEvents, 0);
    game->Frame();
    EXPECT_EQ(battle.BossCooldownLeft, 0.f);
    EXPECT_EQ(battle.BossCooldownTotal, 0.f);
    EXPECT_EQ(cooldownEvents, 1);
    // The floor of 0.01 s must not apply when nothing is left, or a cut would start a tiny
    // cooldown out of nothing and raise its event a frame later.
    pickaxe.ReduceBossCooldownTime(100.f);
    EXPECT_EQ(battle.BossCooldownLeft, 0.f) << "no cooldown to cut";
}

// Time away runs the upgrade and the cooldown down at once, raising no event: 4000 s finish a
// 3600 s upgrade (one level up), 1000 s leave 2600 s.
TEST_F(PickaxeTimers, TimeAwayRunsTheTimersWithoutEvents) {
    struct Case {
        float away, upgradeLeft;
        int levels;
        float cooldownLeft;
    };
    // Both cases run on the same model, so the timers are set again and the level is read afresh
    // each time. The 4000 s overshoot both timers, which stop at zero; 1000 s leave 1200 - 1000 =
    // 200 s of cooldown.
    for (const Case& c : {Case{4000.f, 0.f, 1, 0.f}, Case{1000.f, 2600.f, 0, 200.f}}) {
        SCOPED_TRACE(c.away);
        const int level = loot.PickaxeLevel;
        loot.UpgradeTimeLeft = loot.UpgradeTime = 3600.f;
        battle.BossCooldownLeft = battle.BossCooldownTotal = 1200.f;
        pickaxe.OfflineTick(c.away);
        EXPECT_FLOAT_EQ(loot.UpgradeTimeLeft, c.upgradeLeft);
        // The total is cleared only when the upgrade finishes; one still running keeps its 3600 s.
        EXPECT_EQ(loot.UpgradeTime, c.levels ? 0.f : 3600.f);
        EXPECT_EQ(loot.PickaxeLevel, level + c.levels);
        EXPECT_FLOAT_EQ(battle.BossCooldownLeft, c.cooldownLeft);
        EXPECT_EQ(upgradeEvents, 0);
        EXPECT_EQ(cooldownEvents, 0);
    }
}

// The upgrade and the cooldown run on every frame, in the expedition or not; the loot run only
// while the expedition is shown.
TEST_F(PickaxeTimers, TheTimersRunOutsideTheExpeditionAndTheLootRunFreezes) {
    // Entering, starting the run and leaving at once gives a loot run that is under way but not
    // shown. Its collect timer must still hold the full 4 s after the 6 s advanced below.
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    pickaxe.ExitPickaxeMode();
    pickaxe.StartPickaxeUpgrade();
    const float upgrade = pickaxe.GetPickaxeUpgradeData().Time;
    // The upgrade has to outlast the 6 s below, while the 5 s cooldown has to end within them; a
    // shorter configured upgrade would finish early and upset the checks on its time and level.
    ASSERT_GT(upgrade, 10.f);
    EXPECT_EQ(upgradeEvents, 1) << "started";
    battle.BossCooldownLeft = battle.BossCooldownTotal = 5.f;
    const int level = loot.PickaxeLevel;
    game->Advance(6.0);
    EXPECT_EQ(pickaxe.LootData().LootCollectTimer(), 4.f) << "frozen";
    EXPECT_EQ(pickaxe.LootData().Stage(), ePickaxeLootStage::Collect);
    EXPECT_NEAR(loot.UpgradeTimeLeft, upgrade - 6.f, 0.05f);
    EXPECT_EQ(battle.BossCooldownLeft, 0.f);
    EXPECT_EQ(cooldownEvents, 1);

    pickaxe.SkipPickaxeUpgrade();
    // The skip itself leaves some time over, and the level up and the second event come with the
    // frame that follows; the first event was the start.
    EXPECT_GT(loot.UpgradeTimeLeft, 0.f);
    game->Frame();
    EXPECT_EQ(loot.UpgradeTimeLeft, 0.f) << "a skip finishes on the next frame";
    EXPECT_EQ(loot.PickaxeLevel, level + 1);
    EXPECT_EQ(upgradeEvents, 2);
    pickaxe.SkipPickaxeUpgrade();
    EXPECT_EQ(loot.UpgradeTimeLeft, 0.f) << "nothing to skip";
}

// The upgrade record is the one of the current level, else the first; the top level is one past
// the largest listed; drop weights read the level's element, the last one past the end.
TEST_F(PickaxeTimers, UpgradesAndDropChancesByLevel) {
    const auto upgrades = game->Model<LocalConfigsService>().GetConfigList<PickaxePickUpgradesJson>();
    ASSERT_TRUE(upgrades && upgrades->size() >= 2);
    // The second record's level tests the lookup by level, since a wrong fall back to the front
    // record would give that record's time instead; 99 then tests the fallback itself.
    loot.PickaxeLevel = (*upgrades)[1].PickaxeLevel;
    EXPECT_EQ(pickaxe.GetPickaxeUpgradeData().Time, (*upgrades)[1].Upgrade.Time);
    loot.PickaxeLevel = 99;
    EXPECT_EQ(pickaxe.GetPickaxeUpgradeData().Time, upgrades->front().Upgrade.Time);
    int max = 1;
    for (const auto& u : *upgrades) max = std::max(max, u.PickaxeLevel);
    EXPECT_EQ(pickaxe.GetMaxPickaxeLevel(), max + 1);

    const auto level0 = pickaxe.GetPickaxeDropsAtLevel(0);
    const auto level10 = pickaxe.GetPickaxeDropsAtLevel(10);
    const auto level100 = pickaxe.GetPickaxeDropsAtLevel(100);
    EXPECT_FALSE(level10.empty());
    EXPECT_EQ(level10, level100) << "the last element serves every higher level";
    // The chances for the current pickaxe are the same weights looked up by the saved level, so
    // level 0 in the save must give what asking for level 0 gave.
    loot.PickaxeLevel = 0;
    EXPECT_EQ(pickaxe.GetRarityChancesForPickaxe(), level0);
}

// Power: health, plus six times damage, raised by a hundredth per point of every counted stat.
TEST_F(PickaxeTimers, PowerLevel) {
    // The raise applies to the damage part alone: 100 + 6 × 10 × 1.05 = 163, where 5 points of
    // critical chance count and speed does not. In the third case dodge gives 60 × 1.10 = 66,
    // while the critical multiplier and range add nothing. Stats absent from the map count as
    // zero.
    const std::pair<PickaxeModel::Stats, float> cases[] = {
        {{{S::Health, 100.f}, {S::Damage, 10.f}, {S::CritChance, 5.f}, {S::Speed, 5.f}}, 163.f},
        {{{S::Health, 100.f}, {S::Damage, 10.f}}, 160.f},
        {{{S::Damage, 10.f}, {S::Dodge, 10.f}, {S::CritMultiplier, 2.f}, {S::Range, 3.f}}, 66.f},
        {{}, 0.f},
    };
    for (const auto& [stats, power] : cases) EXPECT_FLOAT_EQ(pickaxe.CalculatePowerLevel(stats), power);
}

// The preview of a piece puts it in place of its slot's piece, also in an empty slot.
TEST_F(PickaxeTimers, APreviewWearsTheNewPieceInItsSlot) {
    pickaxe.EnterPickaxeMode();
    PickaxePlayerEquip sword;
    sword.Item = ePickaxeItems::px_com_melee_1;
    sword.SlotType = ePickaxeItemType::MeleeWeapon;
    sword.Level = 1;
    sword.ItemStats = {{static_cast<int>(S::Damage), 4.f}};
    pickaxe.EquipItem(sword);
    PickaxePlayerEquip better = sword;
    better.ItemStats = {{static_cast<int>(S::Damage), 9.f}, {static_cast<int>(S::Dodge), 2.f}};
    PickaxePlayerEquip hat;
    hat.Item = ePickaxeItems::px_com_cap_2;
    hat.SlotType = ePickaxeItemType::Hat;
    hat.ItemStats = {{static_cast<int>(S::Health), 20.f}};
    // The base is taken without any gear, so the expected sums show which pieces the preview
    // counted: the new sword's 9 damage replaces the worn 4 and does not make 13.
    const auto base = pickaxe.GetPlayerBaseStats();
    auto want = base;
    want[S::Damage] += 9.f;
    want[S::Dodge] += 2.f;
    EXPECT_EQ(pickaxe.CalculateCurrentPlayerStats(better), want);
    // The hat's slot is empty, so the worn sword still counts. Its 4 damage here also shows that
    // the earlier preview did not really equip the better one.
    want = base;
    want[S::Damage] += 4.f;
    want[S::Health] += 20.f;
    EXPECT_EQ(pickaxe.CalculateCurrentPlayerStats(hat), want);
}

// A loot piece's base: health and damage always, then every positive bonus of the rarity.
TEST_F(PickaxeTimers, ItemBaseStats) {
    const auto common = pickaxe.GetItemBaseStats(ePickaxeRarity::Common);
    EXPECT_GT(common.at(S::Health), 0.f);
    EXPECT_GT(common.at(S::Damage), 0.f);
    // A rarity without any bonus still lists health and damage, at 0, so reading them with at()
    // does not throw.
    EXPECT_EQ(pickaxe.GetItemBaseStats(ePickaxeRarity::Divine), (PickaxeModel::Stats{{S::Health, 0.f}, {S::Damage, 0.f}}));
}

// A boss fight over two units: victory moves to the next boss (and its location) and clears the
// attempts; defeat puts the boss on its cooldown. Both are reported, signalled and end in idle.
struct PickaxeFights : PickaxeTimers {
    int victories = 0, defeats = 0;
    // These are filled in the constructor body, once the base fixture has booted the game that
    // provides the signals.
    engine::Subscription victoryHeard, defeatHeard;
    PickaxeFights() {
        // The commands of the outcome ask for popups that are not in the game yet.
        testsupport::AllowLog("no window takes the request .*(PickaxeBossVictoryPopupRequest|PickaxeBossDefeatPopupRequest|PickaxeSpecialOfferPopupRequest)");
        victoryHeard = game->Model<PickaxeBossVictorySignal>().AddListener([this] { ++victories; });
        defeatHeard = game->Model<PickaxeBossDefeatSignal>().AddListener([this] { ++defeats; });
    }
    Unit& Make(eUnitType type) {
        auto& o = game->Game().Runtime().Scenes().CreateObject("Fighter");
        // The type is set while the object is inactive, so whatever runs on activation already
        // sees it.
        o.SetActive(false);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        o.SetActive(true);
        return u;
    }

    // Plays one fight to its end with two new units. The mode is opened and the attempt counted
    // before the fighters are handed over, and both are reported ready before the blow falls.
    void Fight(bool heroWins) {
        Unit& hero = Make(eUnitType::SurvivorPickaxe);
        Unit& boss = Make(eUnitType::Enemy);
        for (Unit* u : {&hero, &boss}) {
            u->InitUnit();
            // Health is set after InitUnit so that the test's 100 is the value that stands; the
            // 1000 point hit below is then ten times what the loser has.
            u->Controllers().Stats->SetStat(S::Health, UnitStat(100.f));
        }
        pickaxe.EnterPickaxeMode();
        pickaxe.SwitchToBossFightMode();
        pickaxe.IncreaseBossFightAttempts();
        auto& fight = pickaxe.BattleData();
        fight.SetPlayer(&hero);
        fight.SetEnemy(&boss);
        fight.PlayerReady();
        fight.EnemyReady();
        (heroWins ? boss : hero).Controllers().Stats->HitUnit(1000.f);
        // The hit comes first, so the queue moves on with one fighter already beaten; the 2 s give
        // the outcome time to play out and be reported.
        fight.MoveQueueForward();
        game->Advance(2.0);
    }
    // Reads the whole file again on each call, so callers compare counts. A file that cannot be
    // opened yields no lines and gives an empty list.
    std::vector<std::string> FightEvents() {
        std::vector<std::string> lines;
        std::ifstream in(game->DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (line.find("pickaxe_enemies_lvl_complete") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

TEST_F(PickaxeFights, AVictoryMovesOnAndADefeatWaits) {
    struct Case {
        int bossIndex;
        bool won;
        int nextIndex;
        float cooldown;
        int cooldownEvents;
        ePickaxeLocations location;
        const char* report;
    };
    const int n = Enemies();
    // The win at index 2 crosses into the next location, whose first boss is index 3. Index n is
    // one past the last boss: winning at n - 1 reaches it and leaves the location Undefined, and a
    // defeat there keeps the index and sets its own cooldown without an event.
    const Case cases[] = {
        {0, true, 1, 0.f, 0, ePickaxeLocations::JungleLost, R"(["level",0],["result",1],["attempt",2])"},
        {1, false, 1, 240.f, 1, ePickaxeLocations::JungleLost, R"(["level",1],["result",0],["attempt",1])"},
        {2, true, 3, 0.f, 0, ePickaxeLocations::MineCave, R"(["level",2],["result",1],["attempt",2])"},
        {n - 1, true, n, 0.f, 0, ePickaxeLocations::Undefined, nullptr},
        {n, false, n, PickaxeModel::kCooldownPastTheLastBoss, 0, ePickaxeLocations::Undefined, nullptr},
    };
    // Attempts carry over between cases. The 1 set here plus the one Fight counts is reported as
    // 2, and the win clears it; the defeat at index 1 therefore reports 1 and keeps it, so the win
    // at index 2 reports 2 again.
    battle.AttemptsForCurrentBoss = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossIndex);
        battle.CurrentBossIndex = c.bossIndex;
        // Without this reset the cooldown left by a defeat would show up in the next case's check.
        battle.BossCooldownLeft = battle.BossCooldownTotal = 0.f;
        const int wins = victories, losses = defeats, cooldowns = cooldownEvents;
        const std::size_t reports = FightEvents().size();
        Fight(c.won);
        EXPECT_EQ(pickaxe.BattleData().Stage(), ePickaxeBossStage::Completed);
        EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
        EXPECT_EQ(battle.CurrentBossIndex, c.nextIndex);
        // The cooldown may already have run for part of Fight's 2 s, so up to a second of
        // difference is allowed.
        EXPECT_NEAR(battle.BossCooldownLeft, c.cooldown, 1.f);
        EXPECT_EQ(cooldownEvents - cooldowns, c.cooldownEvents);
        EXPECT_EQ(victories - wins, c.won ? 1 : 0);
        EXPECT_EQ(defeats - losses, c.won ? 0 : 1);
        // The location column is read only for wins, and a defeat must not clear the attempts, on
        // which the next case's report depends.
        if (c.won) {
            EXPECT_EQ(battle.AttemptsForCurrentBoss, 0);
            EXPECT_EQ(pickaxe.CurrentLocation(), c.location);
        }
        const auto events = FightEvents();
        ASSERT_EQ(events.size(), reports + 1);
        // A null report skips only the text; the case must still have added exactly one event.
        if (c.report) {
            EXPECT_NE(events.back().find(c.report), std::string::npos) << events.back();
        }
    }
    EXPECT_EQ(pickaxe.HasMoreEmenies(), false);
}

// The reward stage of a loot run signals the reward; each change of the picks is told.
TEST_F(PickaxeTimers, TheLootRunSignalsItsRewardAndThePicksTellTheirChanges) {
    int rewards = 0, picks = 0;
    auto heard = game->Model<PickaxeLootRewardSignal>().AddListener([&] { ++rewards; });
    auto p = pickaxe.OnPicksAmountUpdated.Subscribe([&] { ++picks; });
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    // The collect stage lasts 4 s, so 4.1 s just reach the reward.
    game->Advance(4.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(pickaxe.LootData().LootID(), 1) << "the reward counted the run";
    game->Advance(3.0);
    EXPECT_EQ(rewards, 1);
    auto& storage = game->Model<StorageModel>();
    storage.Add(eStorageItem::Pickaxe, 2.0);
    storage.Take(eStorageItem::Pickaxe, 1.0);
    storage.Add(eStorageItem::Soft, 5.0);
    // Adding and taking picks tell one change each, while the other item in the same storage tells
    // none, so three calls give 2.
    EXPECT_EQ(picks, 2);
}

}  // namespace
}  // namespace campfire
