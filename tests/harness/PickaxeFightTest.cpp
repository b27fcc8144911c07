/*
 * Plays whole expedition boss fights in a booted game and checks what they leave behind. The
 * fixture loads the scene, can equip three generated pieces, then places a boss and registers both
 * sides; the test switches the mode and steps frames, sampling stage, health and bar until the
 * mode leaves BossFight. The steps build on one another: loading finds the hero that spawning
 * needs, and the boss index has to be set before spawning picks a template. The outcome is then
 * compared across the model, the analytics file and the save on disk, once for a win and once for
 * a loss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "config/PickaxeEnemiesJson.h"
#include "core/configs/LocalConfigsService.h"
#include "core/pools/IPoolService.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/units/UnitObjectsPickaxe.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarEnemyController.h"
#include "units/healthbars/UnitHealthbarEnemyPickaxe.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// The booted game on the expedition scene, with what its mode controller will do done by hand:
// the scene loaded, the hero initialised, a boss taken from the pool and placed ahead of it on
// the boss anchor, both given to the fight and the hero sent towards the anchor.
struct ExpeditionFight {
    // Indexed by the battle data's BossIndex(), so the order matters: 0 loads Boss_Boar and 5
    // loads Boss_Magma. Valid indexes are 0 to 5.
    static constexpr const char* kBosses[] = {"Boss_Boar", "Boss_Wolf", "Boss_Bear", "Boss_CaveCrab", "Boss_CaveBear", "Boss_Magma"};

    // Declared first because the reference below is initialised from it. It is also destroyed
    // last, so the kill subscription goes before the game does.
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    Unit* hero = nullptr;
    Unit* boss = nullptr;
    engine::Subscription bossKilled;
    int kills = 0;

    // The ASSERT macros need a void function and return from this helper alone, so the test wraps
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Load() {
        auto load = game->Model<GameSceneManager>().LoadAsync("Map_0_Pickaxe", true);
        // The cap of 600 frames turns a load that never completes into a failed assertion instead
        // of a hang.
        for (int i = 0; i < 600 && !load->IsDone(); ++i) game->Frame();
        ASSERT_TRUE(load->IsDone());
        pickaxe.SetPickaxeLoaded();
        pickaxe.EnterPickaxeMode();
        for (Unit* u : game->Game().Runtime().Scenes().FindObjectsOfType<Unit>(true))
            if (u->UnitType == eUnitType::SurvivorPickaxe) hero = u;
        ASSERT_NE(hero, nullptr) << "the scene's hero";
        hero->InitUnit();
    }
    // The first three loots, as the loot popup's equip button hands them on.
    void DressInTheFirstLoots() {
        for (int i = 0; i < 3; ++i) {
            const PickaxePlayerEquip piece = PickaxeLootGenerator::Generate(game->Game().Runtime().GetRandom(), pickaxe);
            // Stays default-made when nothing is worn in the slot. If a later piece lands in a
            // slot an earlier one filled, the earlier piece is handed over as the one replaced.
            PickaxePlayerEquip old;
            for (const auto& worn : pickaxe.BattleData().PlayerEquip())
                if (worn.SlotType == piece.SlotType) old = worn;
            game->Signal<PickaxeEquipItemSignal>(PickaxeEquipData{old, piece, {}, false});
            pickaxe.MoveLootIndex();
        }
    }
    void SpawnBoss() {
        engine::SceneObject* anchor = hero->Object().Parent()->Find("EnemyRoot");
        ASSERT_NE(anchor, nullptr);
        const glm::vec3 at = hero->Position();
        // With the anchor on the hero's own spot, the boss's offset from the anchor is also its
        // distance from the hero.
        anchor->GetTransform().SetPosition(at);
        auto& pool = game->Model<IPoolService>();
        auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", kBosses[pickaxe.BattleData().BossIndex()]);
        ASSERT_NE(tmpl, nullptr);
        engine::SceneObject& o = pool.GetOrCreateObject(tmpl, false);
        o.SetParent(anchor, false);
        boss = o.GetComponent<Unit>();
        ASSERT_NE(boss, nullptr);
        // The boss first sits on the anchor, so that its farthest interaction point is measured
        // from there; that distance then becomes its local z. A point 3 units away puts the boss
        // at {0, 0, 3}.
        o.GetTransform().SetLocalPosition(glm::vec3(0.f));
        const glm::vec3 origin = o.GetTransform().Position();
        const float reach = glm::distance(origin, boss->Controllers().Interactions->GetFarthestPosition(origin));
        o.GetTransform().SetLocalPosition({0.f, 0.f, reach});
        o.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)));  // facing the hero
        o.SetActive(true);
        boss->InitUnit();
        EXPECT_GT(glm::distance(boss->Position(), at), 2.f) << "the boss stands its reach ahead of the hero";
        UnitAiVariables& vars = *hero->AiVariables();
        vars.TargetTransfrom = &anchor->GetTransform();
        vars.BattleTarget = boss;
        vars.TargetDelta = 0.05f;
        pickaxe.BattleData().SetPlayer(hero);
        pickaxe.BattleData().SetEnemy(boss);
        // The handler captures this, so the fixture must not move while subscribed. The signal is
        // expected after a win and also when a victorious boss leaves, so kills reaches 1 in both
        // cases.
        bossKilled = boss->OnUnitKilled.Subscribe([this, &pool](Unit* u) {
            ++kills;
            pool.Store(u);
        });
    }
    // Returns -1 when the boss has no bar of this type, so the victory check for exactly 0 cannot
    // pass on a missing bar.
    float BossBar() const {
        auto* bar = dynamic_cast<UnitHealthbarEnemyPickaxe*>(boss->Controllers().Healthbar);
        return bar && bar->_healthbar ? bar->_healthbar->LastProgress() : -1.f;
    }
    // A missing file gives an empty list, which the test's check for exactly one event then
    // reports.
    std::vector<std::string> FightEvents() const {
        std::vector<std::string> lines;
        std::ifstream in(game->DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (line.find("pickaxe_enemies_lvl_complete") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

// On the shipped scene the two trees fight it out: the hero in the first three loots beats the
// first boss and the expedition moves on to the next; bare, against the last boss, it falls and
// the boss waits out its cooldown. Result, cooldown or next boss, attempts, the report, the boss's
// bar and the saved record agree.
TEST(ExpeditionFight, TheTreesFightToADecisionAndTheExpeditionRecordsIt) {
    // The outcome's popups are not in the game yet.
    testsupport::AllowLog("no window takes the request .*(PickaxeBossVictoryPopupRequest|PickaxeBossDefeatPopupRequest|PickaxeSpecialOfferPopupRequest)");
    struct Case {
        int bossIndex;
        bool dressed;
        ePickaxeBattleResult result;
    };
    for (const Case c : {Case{0, true, ePickaxeBattleResult::Victory}, Case{5, false, ePickaxeBattleResult::Defeat}}) {
        SCOPED_TRACE(c.bossIndex);
        ExpeditionFight f;
        ASSERT_NO_FATAL_FAILURE(f.Load());
        // Has to come before SpawnBoss, which chooses the template by the battle data's boss
        // index.
        f.pickaxe.SaveData->PickaxeBattle->CurrentBossIndex = c.bossIndex;
        if (c.dressed) f.DressInTheFirstLoots();
        ASSERT_NO_FATAL_FAILURE(f.SpawnBoss());
        const float bossHealth = f.boss->Controllers().Stats->HpMax();
        // Counted once before the fight: the report must say attempt 1, a win sets the saved count
        // back to 0 and a loss leaves it at 1.
        f.pickaxe.IncreaseBossFightAttempts();
        f.pickaxe.SwitchToBossFightMode();

        ePickaxeBossStage decided = ePickaxeBossStage::Undefined;
        // Starts above a full bar of 1, so the first sample replaces it.
        float lowestBar = 2.f;
        bool heroStruck = false, bossStruck = false;
        float bossLowest = bossHealth;
        const float heroHealth = f.hero->Controllers().Stats->HpMax();
        // At most 5400 frames; a fight still undecided by then fails the idle check below.
        for (int i = 0; i < 60 * 90 && f.pickaxe.CurrentMode() == ePickaxeMode::BossFight; ++i) {
            f.game->Frame();
            const auto stage = f.pickaxe.BattleData().Stage();
            // Remembered here because the stage may have moved on by the time the mode is idle
            // again.
            if (stage == ePickaxeBossStage::Victory || stage == ePickaxeBossStage::Defeat) decided = stage;
            // The bar is read only while the boss is active, but its health is read on every
            // frame, even after the kill handler has handed it to the pool.
            if (f.boss->Object().ActiveInHierarchy()) lowestBar = std::min(lowestBar, f.BossBar());
            bossStruck = bossStruck || f.boss->Controllers().Stats->HpCurrent() < bossHealth;
            bossLowest = std::min(bossLowest, f.boss->Controllers().Stats->HpCurrent());
            heroStruck = heroStruck || f.hero->Controllers().Stats->HpCurrent() < heroHealth;
        }
        ASSERT_EQ(f.pickaxe.CurrentMode(), ePickaxeMode::Idle) << "the completed fight returned the expedition to idle";
        EXPECT_EQ(f.pickaxe.BattleData().Result(), c.result);
        EXPECT_EQ(decided, c.result == ePickaxeBattleResult::Victory ? ePickaxeBossStage::Victory : ePickaxeBossStage::Defeat);
        EXPECT_TRUE(heroStruck) << "the boss struck";
        // A reference to the live record, so the checks below see its values after the extra
        // second, not those at the end of the fight.
        const PickaxeBattle& saved = *f.pickaxe.SaveData->PickaxeBattle;
        const auto events = f.FightEvents();
        // Fatal on a mismatch, since events[0] is read from here on.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NE(events[0].find("[\"level\"," + std::to_string(c.bossIndex) + "]"), std::string::npos) << events[0];
        EXPECT_NE(events[0].find("[\"attempt\",1]"), std::string::npos) << events[0];
        f.game->Advance(1.0);
        const auto record = f.game->SaveOnDisk("PickaxeModelSave");
        if (c.result == ePickaxeBattleResult::Victory) {
            EXPECT_TRUE(bossStruck);
            EXPECT_EQ(saved.CurrentBossIndex, 1);
            EXPECT_EQ(saved.AttemptsForCurrentBoss, 0);
            EXPECT_EQ(saved.BossCooldownTotal, 0.f);
            EXPECT_NE(events[0].find("[\"result\",1]"), std::string::npos) << events[0];
            EXPECT_EQ(lowestBar, 0.f) << "the boss's bar ran down with its health";
            EXPECT_EQ(f.kills, 1) << "the beaten boss played its death and was given back";
            EXPECT_TRUE(record.Contains("\"CurrentBossIndex\":1")) << record;
            EXPECT_TRUE(record.Contains("\"AttemptsForCurrentBoss\":0")) << record;
        } else {
            const auto enemies = f.game->Model<LocalConfigsService>().GetConfigList<PickaxeEnemiesJson>();
            // Boss 5 is looked up as entry 2 of group 1, which fits three bosses to a group: 1 * 3
            // + 2 = 5.
            const float cooldown = (*enemies)[1].Enemies[2].DefeatCooldown;
            EXPECT_EQ(saved.CurrentBossIndex, c.bossIndex);
            EXPECT_EQ(saved.AttemptsForCurrentBoss, 1);
            EXPECT_EQ(saved.BossCooldownTotal, cooldown);
            // The cooldown is already counting down, also through the second advanced above, so
            // just under five seconds may be gone.
            EXPECT_GT(saved.BossCooldownLeft, cooldown - 5.f);
            EXPECT_NE(events[0].find("[\"result\",0]"), std::string::npos) << events[0];
            EXPECT_EQ(f.hero->Controllers().Stats->HpCurrent(), f.hero->Controllers().Stats->HpMax()) << "whole again, idle";
            f.game->Advance(5.0);
            EXPECT_EQ(f.kills, 1) << "the boss walked off and went back to the pool";
            EXPECT_TRUE(record.Contains("\"CurrentBossIndex\":5")) << record;
            // The cast drops the decimals that std::to_string adds to a float: a cooldown of 30 is
            // searched for as 30, not 30.000000.
            EXPECT_TRUE(record.Contains("\"BossCooldownTotal\":" + std::to_string(static_cast<int>(cooldown)))) << record;
        }
        // Holds for both outcomes: a win gives 0 / health = 0, and a loss that left the boss at
        // 150 of 200 expects a lowest bar of 0.75.
        EXPECT_FLOAT_EQ(lowestBar, bossLowest / bossHealth) << "the boss's bar follows its health";
    }
}

}  // namespace
}  // namespace campfire
