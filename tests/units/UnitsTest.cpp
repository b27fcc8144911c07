/*
 * Checks units and the models around them inside a booted game: damage and death, taps, the
 * registry of units, movement, pooling and the campfire freeze caused by slimes. Spawn enables a
 * unit, which puts it in the UnitsModel registry, and tests then act on its controllers or on the
 * models directly. Some effects come within the call, while others, such as answering a waiting
 * caller or clearing references to a destroyed unit, are checked after Frame has advanced the
 * game. The booted island has enemies of its own, so tests that compare enemy lists first record
 * those already there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/world/EconomyGame.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "units/taps/UnitTapSlime.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

struct UnitsGame : ::testing::Test {
    // Declared before the game because members are initialised in this order and the game is
    // booted from it; on destruction the game goes first.
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game = setup.Boot();

    Unit& Spawn(eUnitType type, float health, glm::vec3 at = {}) {
        auto& o = game->Game().Runtime().Scenes().CreateObject("Unit");
        o.SetActive(false);  // fields first, as a template sets them
        o.GetTransform().SetPosition(at);
        auto& u = o.AddComponent<Unit>();
        // The type must be set while the object is still off: enabling registers the unit, and the
        // registry sorts it into its lists by type.
        u.UnitType = type;
        o.SetActive(true);
        u.Controllers().Stats->OverrideStat(eUnitStats::Health, UnitStat(health));
        return u;
    }
    void Frame() { game->Advance(0.02); }
};

// Only a death task kills a unit: the hit that empties one without a behaviour marks it dead
// and raises no kill, so no spawner takes it back to the pool.
TEST_F(UnitsGame, HitsClampAtZeroKeepTheMaximumAndNeverKillByThemselves) {
    Unit& u = Spawn(eUnitType::Enemy, 5.f);
    int killed = 0;
    auto heardUnitKilled = u.OnUnitKilled.Subscribe([&](Unit* who) { killed += who == &u; });
    struct Case {
        float hit, current;
        bool dead;
    };
    // The rows hit the same unit one after another, so each starts from the result of the last: 5
    // - 2 = 3, NaN changes nothing and leaves 3, 10 is more than is left and stops at 0, and a hit
    // on the dead unit stays at 0.
    for (const Case& c : {Case{2.f, 3.f, false}, Case{std::numeric_limits<float>::quiet_NaN(), 3.f, false}, Case{10.f, 0.f, true}, Case{1.f, 0.f, true}}) {
        u.Controllers().Stats->HitUnit(c.hit);
        EXPECT_EQ(u.Controllers().Stats->GetStat(eUnitStats::Health).Current, c.current) << c.hit;
        // Hits lower the current value alone; the maximum stays at the 5 it was spawned with.
        EXPECT_EQ(u.Controllers().Stats->GetStat(eUnitStats::Health).Max, 5.f);
        EXPECT_EQ(u.IsDead(), c.dead) << c.hit;
    }
    Frame();
    EXPECT_EQ(killed, 0);
    EXPECT_TRUE(u.Object().ActiveSelf()) << "it lies there until its owner's rules take it";
    // The explicit kill is what raises the event, and it does so although the unit was already
    // marked dead.
    u.KillUnit();
    EXPECT_EQ(killed, 1);
}

TEST_F(UnitsGame, TapsOnSlimesAndSoulsHitByTheirRulesAndOutrankOtherClickables) {
    Unit& slime = Spawn(eUnitType::Slime, 3.f);
    auto& slimeTap = slime.Object().AddComponent<UnitTapSlime>();
    Unit& soul = Spawn(eUnitType::SurvivorSoul, 7.5f);
    auto& soulTap = soul.Object().AddComponent<UnitSoulTap>();
    // Where both could be clicked, the slime ranks above the soul, 15 against 13.
    EXPECT_EQ(slimeTap.Priority(), 15);
    EXPECT_EQ(soulTap.Priority(), 13);
    slimeTap.Clicked();
    // A tap takes one point from a slime, 3 - 1 = 2, whereas a single tap below finishes a soul
    // that has 7.5.
    EXPECT_EQ(slime.Controllers().Stats->GetStat(eUnitStats::Health).Current, 2.f);
    EXPECT_FALSE(slime.IsDead());
    soulTap.Clicked();
    EXPECT_TRUE(soul.IsDead());
}

TEST_F(UnitsGame, TheUnitsModelListsByTypeInRegistrationOrderAndForgetsDestroyedAttackers) {
    auto& units = game->Model<UnitsModel>();
    int updates = 0;
    auto token = units.OnUnitsUpdate.Subscribe([&] { ++updates; });
    // Keeps the snapshot itself, not a copy: later calls return other lists, so its size can serve
    // as the baseline.
    const auto before = units.RegisteredUnits();
    // The island's own enemies stand at their spawners already.
    std::vector<Unit*> enemiesAfter = *units.RegisteredEnemies();
    Unit& a = Spawn(eUnitType::Survivor, 10.f);
    Unit& enemy = Spawn(eUnitType::Enemy, 10.f);
    Unit& slime = Spawn(eUnitType::Slime, 10.f);
    Unit& b = Spawn(eUnitType::Survivor, 10.f);
    // Registered at enabling; each list in registration order, a slime only among all units.
    EXPECT_EQ(units.GetUnitsWithType(eUnitType::Survivor), (std::vector<Unit*>{&a, &b}));
    EXPECT_EQ(*units.RegisteredSurvivors(), (std::vector<Unit*>{&a, &b}));
    enemiesAfter.push_back(&enemy);
    EXPECT_EQ(*units.RegisteredEnemies(), enemiesAfter);
    const auto all = units.RegisteredUnits();
    EXPECT_EQ(all->size(), before->size() + 4);
    EXPECT_EQ(std::vector<Unit*>(all->end() - 4, all->end()), (std::vector<Unit*>{&a, &enemy, &slime, &b}));
    // One update for each of the four units spawned above.
    EXPECT_EQ(updates, 4);
    // Disabling is enough to leave the registry; the object still exists.
    slime.Object().SetActive(false);
    EXPECT_EQ(all->size(), before->size() + 4) << "a snapshot handed out never changes";
    EXPECT_EQ(units.RegisteredUnits()->size(), before->size() + 3);
    EXPECT_EQ(updates, 5);
    units.Unregister(&slime);  // not registered: nothing happens
    units.Register(&a);        // registered already: nothing happens
    EXPECT_EQ(updates, 5);
    // Survivors and enemies both use ConfigID, so a lookup by survivor id must also look at the
    // type.
    enemy.ConfigID = 3;
    EXPECT_EQ(units.GetUnitBySurvivorID(3), nullptr) << "an enemy of configuration 3 is no survivor 3";
    b.ConfigID = 3;
    EXPECT_EQ(units.GetUnitBySurvivorID(3), &b);
    // From here the counter should see the destruction alone; changing an id must not count as an
    // update.
    updates = 0;
    a.StartController();
    a.AiVariables()->LastAttackedBy = &enemy;
    // Gives 3012, the id looked up on the next line and again after the destruction.
    enemy.OverrideID(12 + 3000);
    EXPECT_EQ(units.FindByUniqID(3012), &enemy);
    enemy.Object().Destroy();
    Frame();
    // LastAttackedBy is a plain pointer to another unit. Left as it was, it would point to freed
    // memory once that unit is gone.
    EXPECT_EQ(a.AiVariables()->LastAttackedBy, nullptr);
    EXPECT_EQ(units.FindByUniqID(3012), nullptr);
    EXPECT_EQ(updates, 1) << "the destroyed enemy";
    token.Reset();
}

TEST_F(UnitsGame, TeleportStandsStillThereAndLookAtTurnsOnlyAboutTheVertical) {
    Unit& u = Spawn(eUnitType::Survivor, 1.f, {1.f, 0.f, 1.f});
    u.InitUnit();
    auto& move = *u.Controllers().Move;
    u.Controllers().Stats->SetStat(eUnitStats::Speed, UnitStat(1.f));
    // Gives the unit a path to walk, so that the teleport has something to drop.
    move.MoveToPositionByPath({{5.f, 0.f, 5.f}, {6.f, 0.f, 6.f}}, false, false, {});
    move.TeleportTo({3.f, 0.5f, -2.f});
    EXPECT_TRUE(move.PathPoints().empty());
    // The target moves along with the unit; an old target would send it walking back.
    EXPECT_EQ(move.TargetPosition(), glm::vec3(3.f, 0.5f, -2.f));
    EXPECT_EQ(u.Position(), glm::vec3(3.f, 0.5f, -2.f));
    // From (3, 0.5, -2) this point lies 10 ahead along z and 39.5 up. A full turn towards it would
    // tilt the unit, so its forward vector must stay level.
    move.LookAt({3.f, 40.f, 8.f});  // straight ahead along +z, far above
    const glm::vec3 forward = u.Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(forward.z, 1.f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.f, 1e-5f);
    // Ten units along +x at nearly the same height, so forward must now be +x.
    move.LookAt({13.f, 0.f, -2.f});  // +x
    const glm::vec3 right = u.Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(right.x, 1.f, 1e-5f);
}

TEST_F(UnitsGame, WaitingForAUnitOfATypeAnswersOnceAtOnceOrOnTheFrameOneComes) {
    auto& units = game->Model<UnitsModel>();
    Unit& enemy = Spawn(eUnitType::Enemy, 1.f);
    int now = 0;
    // Counts a call only if it brings this enemy, so an answer with another unit would leave the
    // counter at 0.
    units.WaitAndGetUnitWithType(eUnitType::Enemy, [&](Unit* u) { now += u == &enemy; });
    EXPECT_EQ(now, 1) << "within the call";
    std::vector<Unit*> later;
    units.WaitAndGetUnitWithType(eUnitType::SurvivorPickaxe, [&](Unit* u) { later.push_back(u); });
    // With no unit of the type around, the request stays pending and is not answered with null.
    Frame();
    EXPECT_TRUE(later.empty());
    Unit& hero = Spawn(eUnitType::SurvivorPickaxe, 1.f);
    Frame();
    EXPECT_EQ(later, (std::vector<Unit*>{&hero}));
    // A second unit of the type would catch a request that was not removed after its first answer.
    Spawn(eUnitType::SurvivorPickaxe, 1.f);
    Frame();
    EXPECT_EQ(later.size(), 1u) << "once";
}

// The pool stores a unit by disabling it: it leaves the registry, and comes back (with its id
// reset for the spawner to set again) when it is taken for its next use.
TEST_F(UnitsGame, APooledUnitLeavesTheRegistryAndRejoinsWhenTakenAgain) {
    auto& units = game->Model<UnitsModel>();
    auto& pool = game->Model<IPoolService>();
    auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", "Enemy_Wolf");
    ASSERT_NE(tmpl, nullptr);
    // The island's own enemies stand at their spawners already.
    const std::vector<Unit*> island = *units.RegisteredEnemies();
    Unit* wolf = pool.GetOrCreateObjectComponent<Unit>(tmpl, true);
    ASSERT_NE(wolf, nullptr);
    // Reads the registry afresh at each call and leaves out the island's enemies, so the checks
    // concern the pooled wolf alone.
    auto enemies = [&] {
        std::vector<Unit*> mine;
        for (Unit* u : *units.RegisteredEnemies())
            if (std::find(island.begin(), island.end(), u) == island.end()) mine.push_back(u);
        return mine;
    };
    EXPECT_EQ(enemies(), (std::vector<Unit*>{wolf}));
    EXPECT_EQ(wolf->UniqID, 5001);
    // Changes the id, so that the last check can tell a reset from a value that was never touched.
    wolf->OverrideID(3001);
    wolf->InitUnit();
    // Storing disables the object without destroying it, so the pointer to the wolf may still be
    // compared afterwards.
    pool.Store(wolf);
    EXPECT_TRUE(enemies().empty()) << "idle in the pool, not on the map";
    Unit* again = pool.GetOrCreateObjectComponent<Unit>(tmpl, true);
    EXPECT_EQ(again, wolf) << "the same object, reused";
    EXPECT_EQ(enemies(), (std::vector<Unit*>{wolf}));
    EXPECT_EQ(wolf->UniqID, 5001);
}

// The freeze of each campfire level from a campfire record; the feature open from level 1.
MapDataSlimesCommonJson FreezeConfig(std::vector<CampfireSlimeInfo> campfire, float healOnTap) {
    MapDataSlimesCommonJson common;
    common.Common.FeatureUnlockedAt = 1;
    common.Punishment.HealOnTapValue = healOnTap;
    common.Campfire = std::move(campfire);
    return common;
}

TEST_F(UnitsGame, TheFreezeStartsOnceShortensByTapsAndEndsOnTheTickAfterALevelUp) {
    auto& slimes = game->Model<MapSlimesModel>();
    int changes = 0;
    auto heardDebuffStatusChanged = slimes.OnDebuffStatusChanged.Subscribe([&] { ++changes; });
    // Without campfire records the longest freeze falls back to 30 s, and a tap has nothing to
    // shorten while no freeze is running.
    slimes.ApplyConfigs(FreezeConfig({}, 1.5f), {});
    EXPECT_EQ(slimes.DebuffTimeMax(), 30.f);  // no campfire record
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 0.f);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 0.f);

    slimes.ApplyConfigs(FreezeConfig({{1, 4.f}, {3, 8.f}}, 1.5f), {});  // campfire level 1: the first
    Unit& slime = Spawn(eUnitType::Slime, 6.f);
    slimes.SlimeReachedCampfire(slime);
    // A second arrival during the freeze neither restarts nor lengthens it and raises no further
    // change.
    slimes.SlimeReachedCampfire(slime);
    EXPECT_TRUE(slimes.IsDebuffActive());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 4.f);  // capped at the level's freeze time
    // Three taps of 1.5 s take 4 to 2.5, then to 1, and the last stops at 0.01 instead of going to
    // -0.5. The returned value stays 1.5 even for that last tap, though less was taken off.
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 2.5f);
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_FLOAT_EQ(slimes.DebuffTimeLeft(), 0.01f);  // never below: it ends on the next tick
    // The tick of 0.016 s is longer than the 0.01 s left, so the freeze ends here and the second
    // change is raised.
    slimes.ModelTick(0.016f);
    EXPECT_FALSE(slimes.IsDebuffActive());
    EXPECT_EQ(changes, 2);

    slimes.RegisterSlime(slime, 0);
    EXPECT_EQ(slimes.ActiveSlimes(), 1);
    slimes.SlimeReachedCampfire(slime);
    // The level up kills the registered slime and cuts the freeze to 0.01 s, but does not end it
    // itself: the third change came from the new freeze, and the fourth comes with the tick.
    slimes.CampfireLevelUp();
    EXPECT_TRUE(slime.IsDead());
    EXPECT_FLOAT_EQ(slimes.DebuffTimeLeft(), 0.01f);
    EXPECT_EQ(changes, 3);
    slimes.ModelTick(0.016f);
    EXPECT_EQ(changes, 4);
}

TEST_F(UnitsGame, TheCampfireEntryInForceFollowsTheCampfireLevel) {
    auto& slimes = game->Model<MapSlimesModel>();
    auto& facilities = game->Model<MapFacilitiesModel>();
    // Puts the campfire on the map at level 1, so the upgrades below take it to 2 and then 3.
    facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
    slimes.ApplyConfigs(FreezeConfig({{2, 10.f}, {3, 20.f}}, 1.f), {});
    int stateChanges = 0;
    auto heardSlimesStateChanged = slimes.OnSlimesStateChanged.Subscribe([&] { ++stateChanges; });
    EXPECT_EQ(slimes.DebuffTimeMax(), 30.f);  // level 1 is below every record: none applies
    // At level 2 the record {2, 10} applies, and at level 3 {3, 20} replaces it.
    facilities.UpgradeFacility(eFacilityType::CampFire);
    EXPECT_EQ(slimes.DebuffTimeMax(), 10.f);
    facilities.UpgradeFacility(eFacilityType::CampFire);
    EXPECT_EQ(slimes.DebuffTimeMax(), 20.f);
    // One change for each upgrade; the configuration was applied before the subscription and is
    // not counted.
    EXPECT_EQ(stateChanges, 2);
}

}  // namespace
}  // namespace campfire
