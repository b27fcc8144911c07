/*
 * Checks the behaviour tree conditions of the expedition against the real model in a booted game.
 * Units made here get small trees written as JSON, parsed with the game's own task registry, while
 * the tests move the model through loot runs and boss fights. The first test ticks the trees by
 * hand and compares their root status at each point. The second lets the game's frames run one
 * larger tree and reads, from a log the probes write, which branch was entered and when.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/TreeLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/objects/UnitObjects.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using engine::bt::TaskStatus;
constexpr auto S = TaskStatus::Success;
constexpr auto F = TaskStatus::Failure;

// Runs until cut; tells which branch of a tree is at work.
struct Probe : engine::bt::Action {
    static void ReadFields(Probe& p, engine::bt::TaskFields& f) { f.Required("what", p.what); }
    std::string what;
    // Not a field of the tree document, so a test has to set it once the tree is built. While it
    // is null the probe runs without recording anything.
    std::vector<std::string>* log = nullptr;
    void OnStart() override {
        if (log) log->push_back(what);
    }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

// The game with the real expedition model; units made here run trees of the game's conditions
// read by the game's task registry, with the game's context injected.
struct ExpeditionConditions : ::testing::Test {
    // Must stay above the model reference, which is initialised from this game.
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();

    Unit& MakeUnit(const std::string& name, eUnitType type = eUnitType::SurvivorPickaxe) {
        auto& o = game->Game().Runtime().Scenes().CreateObject(name);
        // The object stays inactive while its parts are put together, so the unit type and a tree
        // name are already in place when it is activated. InitUnit comes after that.
        o.SetActive(false);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        o.AddComponent<UnitBehaviorTree>().tree = "Wander";  // replaced before it ticks
        o.SetActive(true);
        u.InitUnit();
        return u;
    }
    // A unit asking `root` again at every tick of its tree.
    Unit& Asker(const std::string& root) {
        Unit& u = MakeUnit("Asker");
        // Restarting is what makes the unit useful for repeated questions: a condition completes
        // in a single tick, and without a restart the tree would be over after its first answer.
        Run(u, R"({"restartWhenComplete": true, "root": )" + root + "}");
        return u;
    }
    // Returns nothing because the ASSERT macros leave the function with a bare return. They leave
    // only this function: after a document that does not parse, the caller carries on with a unit
    // whose tree was not replaced. The controller is started after the new tree is set.
    void Run(Unit& u, const std::string& document) {
        engine::bt::TreeLibrary library(game->Model<UnitBehaviourTrees>().Tasks());
        auto asset = library.Parse(document, "Test");
        ASSERT_NE(asset, nullptr) << document;
        Brain(u).SetTree(asset);
        u.StartController();
    }
    static UnitBehaviorTree& Brain(Unit& u) { return *u.Object().GetComponent<UnitBehaviorTree>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame();
    }
    // Ticks only this unit's tree and runs no game frame, so asking many units in a row does not
    // move the expedition's clock.
    static TaskStatus Ask(Unit& u) {
        Brain(u).Tick();
        return Brain(u).RootStatus();
    }
    // The two fighters of a boss fight, registered with the fight.
    Unit *hero = nullptr, *boss = nullptr;
    // Registers the two with the fight but does not open it; that takes the switch to boss mode.
    // The health given here sets how much damage decides the fight.
    void Fighters(float heroHealth, float bossHealth) {
        hero = &MakeUnit("Hero");
        boss = &MakeUnit("Boss", eUnitType::Enemy);
        hero->Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(heroHealth));
        boss->Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(bossHealth));
        pickaxe.BattleData().SetPlayer(hero);
        pickaxe.BattleData().SetEnemy(boss);
    }
};

// Every condition of the expedition asked at each point of a loot run and of two boss fights
// that the real model goes through.
TEST_F(ExpeditionConditions, TheModeStageAndResultConditionsFollowTheExpedition) {
    testsupport::AllowLog("no window takes the request .*PickaxeBoss(Victory|Defeat)PopupRequest");  // nor the fight's popups
    // A trailing dash marks the value Undefined, which the conditions do not treat alike. For the
    // boss stage it matches every stage, so "boss-" holds wherever "boss" does. For the loot state
    // and the result it is a value like the others: "loot-" holds at none of the points below, and
    // "result-" only while no result has been told.
    const std::vector<std::pair<std::string, std::string>> conditions = {
        {"idle", R"({"type": "IsIdleMode"})"},
        {"loot-", R"({"type": "IsLootMode", "_lootState": "Undefined"})"},
        {"loot-collect", R"({"type": "IsLootMode", "_lootState": "Collect"})"},
        {"loot-reward", R"({"type": "IsLootMode", "_lootState": "Reward"})"},
        {"loot-completed", R"({"type": "IsLootMode", "_lootState": "Completed"})"},
        {"boss", R"({"type": "IsBossMode"})"},
        {"boss-", R"({"type": "IsBossMode", "_currentStage": "Undefined"})"},
        {"boss-fight", R"({"type": "IsBossMode", "_currentStage": "Fight"})"},
        {"boss-victory", R"({"type": "IsBossMode", "_currentStage": "Victory"})"},
        {"boss-defeat", R"({"type": "IsBossMode", "_currentStage": "Defeat"})"},
        {"boss-completed", R"({"type": "IsBossMode", "_currentStage": "Completed"})"},
        {"result-", R"({"type": "BattleResult", "_result": "Undefined"})"},
        {"result-victory", R"({"type": "BattleResult", "_result": "Victory"})"},
        {"result-defeat", R"({"type": "BattleResult", "_result": "Defeat"})"},
    };
    std::map<std::string, Unit*> askers;
    for (const auto& [name, root] : conditions) askers[name] = &Asker(root);
    // The conditions that hold at a point; every other one fails.
    auto holds = [&](const char* point, std::vector<std::string> expected) {
        SCOPED_TRACE(point);
        // Asks all the conditions at each point, so one that holds without being listed fails the
        // test just as a missing one does.
        for (const auto& [name, root] : conditions) {
            const bool want = std::find(expected.begin(), expected.end(), name) != expected.end();
            EXPECT_EQ(Ask(*askers[name]), want ? S : F) << name;
        }
    };

    holds("a new game", {"idle", "result-"});
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    holds("mining", {"loot-collect", "result-"});
    // Ten seconds outside would be more than enough for the 4 s of collecting, but the run stands
    // still until the mode is entered again. The 4.1 s after that bring the reward, and 2.1 s more
    // end the run.
    pickaxe.ExitPickaxeMode();
    game->Advance(10.0);
    holds("left in the middle of the run: frozen", {"loot-collect", "result-"});
    pickaxe.EnterPickaxeMode();
    game->Advance(4.1);
    holds("the reward", {"loot-reward", "result-"});
    game->Advance(2.1);
    holds("the run done: back to idle", {"idle", "result-"});

    Fighters(100.f, 30.f);
    pickaxe.SwitchToBossFightMode();
    holds("the fight opens", {"boss", "boss-", "boss-fight", "result-"});
    pickaxe.BattleData().PlayerReady();
    pickaxe.BattleData().EnemyReady();
    // The hit takes all of the boss's 30 health, and the queue move turns that into a victory. No
    // frame has run since, so the result is still undefined.
    boss->Controllers().Stats->HitUnit(30.f);
    pickaxe.BattleData().MoveQueueForward();
    holds("the boss falls", {"boss", "boss-", "boss-victory", "result-"});
    // Half a second is enough for the tick that tells the result but short of the 1.5 s to
    // completion. The next 1.1 s bring it to 1.6 s and past that.
    game->Advance(0.5);
    holds("the victory is told", {"boss", "boss-", "boss-victory", "result-victory"});
    game->Advance(1.1);
    EXPECT_EQ(pickaxe.BattleData().Stage(), ePickaxeBossStage::Completed);
    holds("completed: the fight's end returns to idle at once, the result kept", {"idle", "result-victory"});

    // The same two units fight again. The boss is still at 0 health and is checked before the
    // hero, so without healing the first queue move would be another victory instead of the defeat
    // wanted here.
    boss->Controllers().Stats->FullHealUnit();
    pickaxe.SwitchToBossFightMode();
    holds("a second fight opens afresh", {"boss", "boss-", "boss-fight", "result-"});
    game->Advance(10.1);  // neither side reported ready: both stepped past
    EXPECT_EQ(pickaxe.BattleData().FightStep(), ePickaxeFightStep::FightActive);
    hero->Controllers().Stats->HitUnit(100.f);
    pickaxe.BattleData().MoveQueueForward();
    game->Advance(0.5);
    holds("the hero falls", {"boss", "boss-", "boss-defeat", "result-defeat"});
}

// A hero's tree of the conditions: its branches cut each other as the expedition moves on, and
// the weapon taken in hand switches the attack at once.
TEST_F(ExpeditionConditions, AHerosTreeFollowsTheExpeditionThroughItsConditions) {
    std::vector<std::string> log;
    // Has to come before Run, because the tree document below names this task and is parsed with
    // the same registry.
    ASSERT_TRUE(game->Model<UnitBehaviourTrees>().Tasks().Register<Probe>("Probe", &Probe::ReadFields));
    auto& o = game->Game().Runtime().Scenes().CreateObject("Hero");
    o.SetActive(false);
    auto& u = o.AddComponent<Unit>();
    u.UnitType = eUnitType::SurvivorPickaxe;
    // Same order as in MakeUnit, with the weapon objects added and linked while the unit is still
    // inactive.
    auto& objects = o.AddComponent<UnitObjects>();
    auto& pistol = game->Game().Runtime().Scenes().CreateObject("Pistol");
    auto& holster = game->Game().Runtime().Scenes().CreateObject("PistolHolster");
    pistol.SetParent(&o);
    holster.SetParent(&o);
    objects._pool = {{eUnitObject::Weapon_Pistol, &pistol}};
    objects._holster = {{eUnitObject::Weapon_Pistol, &holster}};
    u._modules.Objects = &objects;
    o.AddComponent<UnitBehaviorTree>().tree = "Wander";
    o.SetActive(true);
    u.InitUnit();
    // The selector tries its branches from the top, so shooting goes before striking and waiting
    // is what remains. With abort Both, a sequence's conditions are watched while it runs and also
    // while a lower branch runs: that is how mining interrupts the wait, and how the end of
    // collecting interrupts mining.
    Run(u, R"({"root": {"type": "Selector", "children": [
        {"type": "Sequence", "abort": "Both", "children": [
            {"type": "IsBossMode", "_currentStage": "Fight"}, {"type": "PlayerHasRangedWeapon"}, {"type": "Probe", "what": "shoot"}]},
        {"type": "Sequence", "abort": "Both", "children": [
            {"type": "IsBossMode", "_currentStage": "Fight"}, {"type": "Probe", "what": "strike"}]},
        {"type": "Sequence", "abort": "Both", "children": [
            {"type": "IsLootMode", "_lootState": "Collect"}, {"type": "Probe", "what": "mine"}]},
        {"type": "Probe", "what": "wait"}]}})");
    // The probes exist only once Run has built the tree, and they must be linked before the first
    // frame or the first "wait" would go unrecorded. The cast passes over the nodes that are not
    // probes.
    for (int i = 0; i < Brain(u).NodeCount(); ++i)
        if (auto* probe = dynamic_cast<Probe*>(Brain(u).TaskAt(i))) probe->log = &log;
    using Log = std::vector<std::string>;
    pickaxe.EnterPickaxeMode();
    Frames(2);
    EXPECT_EQ(log, (Log{"wait"}));
    pickaxe.SwitchToLootMode();
    Frames(2);
    EXPECT_EQ(log, (Log{"wait", "mine"}));
    game->Advance(4.1);  // the reward: mining is over
    EXPECT_EQ(log, (Log{"wait", "mine", "wait"}));

    // The fighters are two further units. The one with the tree takes no part in the fight and
    // reacts only to the mode and stage of the model and to its own weapons.
    Fighters(100.f, 100.f);
    pickaxe.SwitchToBossFightMode();
    Frames(2);
    EXPECT_EQ(log, (Log{"wait", "mine", "wait", "strike"})) << "bare hands";
    // Adding the pistol only puts it in the holster, so the strike goes on and the log keeps its 4
    // entries. Activating it makes the ranged condition true, and the higher branch cuts the
    // strike.
    objects.AddWeapon(ePickaxeItems::px_com_ranged_1);
    Frames(2);
    EXPECT_EQ(log.size(), 4u) << "holstered, the pistol is not in hand";
    objects.ActivateWeapon(ePickaxeItems::px_com_ranged_1);
    Frames(2);
    EXPECT_EQ(log, (Log{"wait", "mine", "wait", "strike", "shoot"}));
    // The queue move makes the stage Victory. Both fight branches require the stage Fight, so they
    // are cut and the tree falls through to the wait.
    boss->Controllers().Stats->HitUnit(100.f);
    pickaxe.BattleData().MoveQueueForward();
    Frames(2);
    EXPECT_EQ(log.back(), "wait") << "the fight decided";
}

}  // namespace
}  // namespace campfire
