/*
 * Runs the pickaxe duel's behaviour tree tasks against a stub expedition and measures when a blow
 * lands, when an attack ends and which weapon is picked. An attack tree runs the task under test
 * and then MoveAttackQueue, so the time at which the stub's queue moves is the time at which the
 * attack ended. The tests play the animation's part by raising its triggers by hand, and read the
 * blow from the health the victim has lost. Trees are written as JSON files, which has to happen
 * before a unit using them is enabled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/constants/PickaxeItems.h"
#include "engine/random/Random.h"
#include "engine/time/FrameClock.h"
#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/objects/UnitObjects.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {
namespace {

using engine::bt::TaskStatus;

// The duel as the tasks see it: whose turn it is and how often it was passed on.
struct StubBattle : IPickaxeBattleData {
    std::vector<PickaxePlayerEquip> equip;
    Unit* attacking = nullptr;
    int moves = 0;
    // Negative until the queue first moves, so it can't be mistaken for a time on the clock.
    double lastMoveAt = -1.0;
    // Must be set before a tree runs, since MoveQueueForward reads the clock through it; the
    // PickaxeTasks constructor does so.
    engine::Runtime* rt = nullptr;
    // Records both how often and when the turn was passed on: the count shows that an attack ended
    // once, the time shows how long it took.
    void MoveQueueForward() override {
        ++moves;
        lastMoveAt = rt->Time().Time();
    }
    void MoveQueueBackward() override {}
    void SkipNextQueueUpdate() override {}
    std::int32_t BossIndex() const override { return 0; }
    ePickaxeBattleResult Result() const override { return ePickaxeBattleResult::Undefined; }
    // The stage and the step below it stay fixed on an active fight, so the duel does not change
    // phase under the tasks.
    ePickaxeBossStage Stage() const override { return ePickaxeBossStage::Fight; }
    ePickaxeFightStep FightStep() const override { return ePickaxeFightStep::FightActive; }
    const std::vector<PickaxePlayerEquip>& PlayerEquip() const override { return equip; }
    bool IsBossAtCooldown() const override { return false; }
    float BossCooldownLeft() const override { return 0.f; }
    float BossCooldownTotal() const override { return 0.f; }
    float BossCooldownProgress() const override { return 0.f; }
    Unit* AttackingUnit() const override { return attacking; }
    Unit* Player() const override { return nullptr; }
    Unit* Enemy() const override { return nullptr; }
    void SetPlayer(Unit*) override {}
    void SetEnemy(Unit*) override {}
    void PlayerReady() override {}
    void EnemyReady() override {}
    void CompleteBattle() override {}
};

// Fixed answers with no state: the tasks tested here do not depend on loot or upgrades, but the
// expedition has to hand out a loot object.
struct StubLoot : IPickaxeLootData {
    std::int32_t LootID() const override { return 0; }
    std::int32_t PickaxeLevel() const override { return 1; }
    std::int32_t PlayerLevel() const override { return 1; }
    float UpgradeTimeTotal() const override { return 0.f; }
    float UpgradeTimeLeft() const override { return 0.f; }
    float UpgradeProgress() const override { return 0.f; }
    bool IsUpgradeActive() const override { return false; }
    float LootCollectTimer() const override { return 0.f; }
    ePickaxeLootStage Stage() const override { return ePickaxeLootStage::Undefined; }
};

struct StubExpedition : IPickaxeExpedition {
    // Held by value, so the reference returned by BattleData stays valid as long as the expedition
    // does, and tests can change equipment directly.
    StubBattle battle;
    StubLoot loot;
    bool IsPickaxeActive() const override { return true; }
    ePickaxeMode CurrentMode() const override { return ePickaxeMode::BossFight; }
    IPickaxeBattleData& BattleData() override { return battle; }
    const IPickaxeLootData& LootData() const override { return loot; }
    std::map<eUnitStats, float> CalculateCurrentPlayerStats() const override { return {}; }
    std::map<eUnitStats, float> CalculateCurrentBossStats() const override { return {}; }
    // The callback is dropped and an empty subscription returned, so a change of equipment is not
    // announced; tasks see it when they read the list.
    engine::Subscription SubscribeActivityUpdated(std::function<void()>) override { return {}; }
    engine::Subscription SubscribeEquipmentUpdated(std::function<void()>) override { return {}; }
};

// A hero and a boss made in code, each running a tree written for the test; their animation
// sends only what a test raises. Frames are 1/60 s.
struct PickaxeTasks : unit_testing::UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;
    std::shared_ptr<StubExpedition> expedition = std::make_shared<StubExpedition>();

    PickaxeTasks() {
        // The folder has to exist before Tree writes to it, because opening an output file does
        // not create folders.
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        // The trees name their tasks by type, so the unit tasks are registered before a tree is
        // used.
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
        rt->Injection().BindValue<IPickaxeExpedition>(*expedition, expedition);
        expedition->battle.rt = rt.get();
        // A tree that does nothing for a million frames, about 4.6 hours at 1/60 s, and so keeps a
        // target idle through a test.
        Tree("Hold", R"({"type": "WaitFrame", "_count": 1000000})");
    }
    void Tree(const std::string& name, const std::string& root) {
        // Wraps the given node as the root. Writing a name again replaces the file, and the
        // temporary stream closes it at the end of the statement, so the tree can be read straight
        // away.
        std::ofstream(scratch.Path() / "BehaviourTrees" / (name + ".json")) << R"({"root": )" << root << "}";
    }
    Unit& Fighter(eUnitType type, const std::string& tree, float damage = 10.f) {
        Unit& u = Make(type, type == eUnitType::Enemy ? 100 : 0, {0, 0, type == eUnitType::Enemy ? 3.f : 0.f}, false, tree);
        // The unit is built in code without a template, so its modules are linked by hand, and
        // this is done before the object is enabled.
        u._modules.Animate = &u.Object().AddComponent<UnitAnimate>();
        u._modules.Objects = &u.Object().AddComponent<UnitObjects>();
        u.Object().AddComponent<UnitBehaviorTree>().tree = tree;
        u.Object().SetActive(true);
        u.InitUnit();
        // Set after InitUnit, so these round figures are the ones in force: with 100 health and 10
        // damage, the loss reads directly as a percentage.
        auto& stats = *u.Controllers().Stats;
        stats.SetStat(eUnitStats::Health, UnitStat(100.f));
        stats.SetStat(eUnitStats::Damage, UnitStat(damage));
        stats.SetStat(eUnitStats::CritMultiplier, UnitStat(2.f));
        return u;
    }
    // The attacker with its target set, as the duel's start sets it.
    Unit& Attacker(eUnitType type, const std::string& task) {
        // The Sequence goes on to MoveAttackQueue once the attack has succeeded, and the long wait
        // at the end keeps the tree from starting a second attack within the test.
        Tree(task, R"({"type": "Sequence", "children": [{"type": ")" + task + R"("}, {"type": "MoveAttackQueue"}, {"type": "WaitFrame", "_count": 1000000}]})");
        // The target comes from the opposing side and runs Hold, so it never strikes back.
        Unit& target = Fighter(type == eUnitType::Enemy ? eUnitType::SurvivorPickaxe : eUnitType::Enemy, "Hold");
        Unit& attacker = Fighter(type, task);
        // Set before the first frame is run, so the attack has its target when it begins.
        attacker.AiVariables()->BattleTarget = &target;
        victim = &target;
        return attacker;
    }
    void Send(Unit& u, eAnimationTrigger t) { u.Controllers().Animate->OnTrigger.Raise(t); }
    void Leave(Unit& u, eAnimationTrigger t) { u.Controllers().Animate->OnStateExit.Raise(t); }
    // The 100 is the health Fighter gives; the result belongs to the latest victim, as Attacker
    // replaces it for each row.
    float Lost() const { return 100.f - victim->Controllers().Stats->HpCurrent(); }
    double Now() const { return rt->Time().Time(); }
    void Until(double t) {
        while (Now() + 1e-6 < t) Frames();
    }

    Unit* victim = nullptr;
};

// A shot whose animation never sends Hit still lands, once, 2 s after it began; one that sends
// it lands then and ends.
TEST_F(PickaxeTasks, AShotWithoutItsHitLandsAfterTwoSecondsAndAHitLandsAtOnce) {
    struct Case {
        double hitAfter;  // < 0: never
        double landsAt;
    };
    // Each row makes a new pair of fighters in the same scene, and times are taken relative to the
    // row's own start.
    for (const Case c : {Case{-1.0, 2.0}, Case{0.5, 0.5}}) {
        SCOPED_TRACE(c.hitAfter);
        Unit& hero = Attacker(eUnitType::SurvivorPickaxe, "PlayerAttackRanged");
        const double start = Now();
        Frames();
        if (c.hitAfter >= 0.0) {
            Until(start + c.hitAfter);
            EXPECT_EQ(Lost(), 0.f);
            Send(hero, eAnimationTrigger::Hit);
        } else {
            // Stops at 1.95 s, just short of the limit, to show that the blow does not come early.
            Until(start + c.landsAt - 0.05);
            EXPECT_EQ(Lost(), 0.f) << "nothing before the limit";
        }
        Until(start + c.landsAt + 0.05);
        EXPECT_GE(Lost(), 9.f);
        // Two blows would take at least 18, so staying within 11 proves a single one.
        EXPECT_LE(Lost(), 11.f) << "one blow of 0.9 to 1.1 times the damage";
        EXPECT_NEAR(expedition->battle.lastMoveAt - start, c.landsAt, 0.05) << "the attack ends with its blow";
        // A Hit that arrives after the attack has ended must be ignored. Running on to 2.5 s also
        // covers the 2 s limit, which must not add a blow to the row that was hit at 0.5 s.
        Send(hero, eAnimationTrigger::Hit);
        Until(start + 2.5);
        EXPECT_LE(Lost(), 11.f) << "no second blow";
    }
}

// The boss's attack ends half a second after its blow, and 2.5 s after it began at the latest.
TEST_F(PickaxeTasks, ABossAttackEndsHalfASecondAfterItsHitAndTwoAndAHalfSecondsAtMost) {
    struct Case {
        double hitAfter;  // < 0: never
        double endsAt;
    };
    // The blow plus half a second gives 0.3 + 0.5 = 0.8 and 1.2 + 0.5 = 1.7; without a Hit the
    // limit of 2.5 s decides.
    for (const Case c : {Case{0.3, 0.8}, Case{1.2, 1.7}, Case{-1.0, 2.5}}) {
        SCOPED_TRACE(c.hitAfter);
        // The stub is shared by the rows, so the count is compared with its value before this
        // attack.
        const int moves = expedition->battle.moves;
        Unit& boss = Attacker(eUnitType::Enemy, "EnemyAttack");
        const double start = Now();
        Frames();
        if (c.hitAfter >= 0.0) {
            Until(start + c.hitAfter);
            Send(boss, eAnimationTrigger::Hit);
        }
        Until(start + c.endsAt + 0.1);
        EXPECT_EQ(expedition->battle.moves, moves + 1);
        EXPECT_NEAR(expedition->battle.lastMoveAt - start, c.endsAt, 0.05);
        // This also holds for the row without a Hit: the boss's blow lands even if the animation
        // never reports it.
        EXPECT_GE(Lost(), 9.f) << "its blow landed";
    }
}

// The rocket flies half a second from the Hit; the attack ends when both it has landed and the
// animation has run out, in either order.
TEST_F(PickaxeTasks, ABazookaShotEndsWhenTheRocketHasLandedAndTheAnimationHasEndedInEitherOrder) {
    struct Case {
        double exitAfterHit;
        double endsAfterHit;
    };
    // The later of the two events decides: leaving at 0.1 s waits for the rocket at 0.5 s, while
    // leaving at 0.9 s outlasts it.
    for (const Case c : {Case{0.1, 0.5}, Case{0.9, 0.9}}) {
        SCOPED_TRACE(c.exitAfterHit);
        Unit& hero = Attacker(eUnitType::SurvivorPickaxe, "PlayerAttackBazooka");
        // Lets the shot get under way before the Hit is raised, so the task is there to hear it.
        Frames(3);
        const double fired = Now();
        Send(hero, eAnimationTrigger::Hit);
        bool left = false;
        double landed = -1.0;
        while (Now() < fired + 1.5) {
            Frames();
            // The flag makes sure the exit is raised once, on the first frame at or after its
            // time.
            if (!left && Now() >= fired + c.exitAfterHit) {
                Leave(hero, eAnimationTrigger::SequenceExit);
                left = true;
            }
            // Keeps the first frame on which health is missing, which is the landing to within one
            // frame.
            if (landed < 0.0 && Lost() > 0.f) landed = Now();
        }
        EXPECT_NEAR(landed - fired, 0.5, 0.05) << "the blow lands with the rocket";
        EXPECT_NEAR(expedition->battle.lastMoveAt - fired, c.endsAfterHit, 0.05);
    }
}

// With two weapons worn each later one replaces the choice on a draw above 0.5: the last is
// taken half the time, the one before a quarter, the first the rest; one seed, one sequence.
TEST_F(PickaxeTasks, TheWeaponPickHalvesWithEachLaterWeaponAndFollowsTheSeed) {
    using I = ePickaxeItems;
    // The order matters: it is the order of the equipment list, which decides the odds of each
    // weapon.
    const I items[] = {I::px_com_melee_2, I::px_com_ranged_1, I::px_com_melee_1};
    // Repeat runs the pick again and again, so that the loop below can take a sample after each
    // frame.
    Tree("Pick", R"({"type": "Repeat", "children": [{"type": "PlayerUpdateWeapons"}]})");
    Unit& hero = Make(eUnitType::SurvivorPickaxe, 0, {}, false, "Hero");
    auto& objects = hero.Object().AddComponent<UnitObjects>();
    for (I item : items) {
        auto& o = rt->Scenes().CreateObject("Weapon");
        o.SetParent(&hero.Object());
        auto& holster = rt->Scenes().CreateObject("Holster");
        holster.SetParent(&hero.Object());
        objects._pool.push_back({PickaxeItems::GetWeaponObject(item), &o});
        objects._holster.push_back({PickaxeItems::GetWeaponObject(item), &holster});
        PickaxePlayerEquip piece;
        piece.Item = item;
        piece.SlotType = PickaxeItems::GetItemType(item);
        expedition->battle.equip.push_back(piece);
    }
    // A hat in between is no weapon.
    PickaxePlayerEquip hat;
    hat.Item = I::px_com_cap_2;
    hat.SlotType = ePickaxeItemType::Hat;
    // Placed between the first and second weapons, where a piece wrongly counted as a weapon would
    // use up a draw and shift the odds.
    expedition->battle.equip.insert(expedition->battle.equip.begin() + 1, hat);
    hero._modules.Objects = &objects;
    hero.Object().AddComponent<UnitBehaviorTree>().tree = "Pick";
    hero.Object().SetActive(true);
    hero.InitUnit();
    for (I item : items) objects.AddWeapon(item);

    auto picks = [&](std::uint64_t seed) {
        // Seeding afresh makes the run repeatable, so the shares below are the same on each run of
        // the test.
        rt->GetRandom().Seed(seed);
        std::vector<I> seen;
        for (int i = 0; i < 4000; ++i) {
            Frames();
            seen.push_back(objects.GetActiveWeaponItem());
        }
        return seen;
    };
    const auto first = picks(11);
    std::map<I, int> counts;
    for (I i : first) ++counts[i];
    // Three weapons mean two draws: the last wins its own with 0.5, the middle one needs its draw
    // and the loss of the last, 0.5 x 0.5 = 0.25, and the first keeps the remaining 0.25. The
    // margin of 0.03 is 120 of 4000 picks.
    EXPECT_NEAR(counts[items[2]] / 4000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[items[1]] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[items[0]] / 4000.0, 0.25, 0.03);
    // This run starts with whatever weapon the first one left in hand, so equality also shows that
    // a pick does not depend on the weapon held before.
    EXPECT_EQ(picks(11), first) << "the same seed, the same picks";
    EXPECT_NE(picks(12), first);
}

}  // namespace
}  // namespace campfire
