#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/world/EconomyGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "units/taps/UnitTapSlime.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

struct UnitsGame : ::testing::Test {
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game = setup.Boot();

    Unit& Spawn(eUnitType type, float health, glm::vec3 at = {}) {
        auto& o = game->Game().Runtime().Scenes().CreateObject("Unit");
        o.GetTransform().SetPosition(at);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        u.Controllers().Stats.OverrideStat(eUnitStats::Health, UnitStat(health));
        return u;
    }
    void Frame() { game->Advance(0.02); }
};

TEST_F(UnitsGame, HitsClampAtZeroKeepTheMaximumAndKillOnce) {
    Unit& u = Spawn(eUnitType::Enemy, 5.f);
    int killed = 0;
    u.OnUnitKilled.Add([&](Unit* who) { killed += who == &u; });
    struct Case {
        float hit, current;
        int kills;
    };
    for (const Case& c : {Case{2.f, 3.f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 3.f, 0}, Case{10.f, 0.f, 1}, Case{1.f, 0.f, 1}}) {
        u.Controllers().Stats.HitUnit(c.hit);
        EXPECT_EQ(u.Controllers().Stats.GetStat(eUnitStats::Health).Current, c.current) << c.hit;
        EXPECT_EQ(u.Controllers().Stats.GetStat(eUnitStats::Health).Max, 5.f);
        EXPECT_EQ(killed, c.kills) << c.hit;
    }
}

TEST_F(UnitsGame, TapsOnSlimesAndSoulsHitByTheirRulesAndOutrankOtherClickables) {
    Unit& slime = Spawn(eUnitType::Slime, 3.f);
    auto& slimeTap = slime.Object().AddComponent<UnitTapSlime>();
    Unit& soul = Spawn(eUnitType::Soul, 7.5f);
    auto& soulTap = soul.Object().AddComponent<UnitSoulTap>();
    EXPECT_EQ(slimeTap.Priority(), 15);
    EXPECT_EQ(soulTap.Priority(), 13);
    slimeTap.Clicked();
    EXPECT_EQ(slime.Controllers().Stats.GetStat(eUnitStats::Health).Current, 2.f);
    EXPECT_FALSE(slime.IsDead());
    soulTap.Clicked();
    EXPECT_TRUE(soul.IsDead());
}

TEST_F(UnitsGame, TheUnitsModelListsByTypeInRegistrationOrderAndForgetsDestroyedAttackers) {
    auto& units = game->Model<UnitsModel>();
    int updates = 0;
    const auto token = units.OnUnitsUpdate.Add([&] { ++updates; });
    Unit& a = Spawn(eUnitType::Survivor, 10.f);
    Unit& enemy = Spawn(eUnitType::Enemy, 10.f);
    Unit& b = Spawn(eUnitType::Survivor, 10.f);
    EXPECT_TRUE(units.GetUnitsWithType(eUnitType::Survivor).empty());  // registered when started
    Frame();
    EXPECT_EQ(units.GetUnitsWithType(eUnitType::Survivor), (std::vector<Unit*>{&a, &b}));
    EXPECT_EQ(updates, 3);
    a.AiVariables.LastAttackedBy = &enemy;
    enemy.OverrideID(12 + 3000);
    EXPECT_EQ(units.FindByUniqID(3012), &enemy);
    enemy.Object().Destroy();
    Frame();
    EXPECT_EQ(a.AiVariables.LastAttackedBy, nullptr);
    EXPECT_EQ(units.FindByUniqID(3012), nullptr);
    EXPECT_EQ(updates, 4);
    units.OnUnitsUpdate.Remove(token);
}

TEST_F(UnitsGame, TeleportStandsStillThereAndLookAtTurnsOnlyAboutTheVertical) {
    Unit& u = Spawn(eUnitType::Survivor, 1.f, {1.f, 0.f, 1.f});
    auto& move = u.Controllers().Move;
    move.SetPath({{5.f, 0.f, 5.f}, {6.f, 0.f, 6.f}});
    move.TeleportTo({3.f, 0.5f, -2.f});
    EXPECT_TRUE(move.IsStanding());
    EXPECT_EQ(move.Destination(), glm::vec3(3.f, 0.5f, -2.f));
    EXPECT_EQ(u.Position(), glm::vec3(3.f, 0.5f, -2.f));
    move.LookAt({3.f, 40.f, 8.f});  // straight ahead along +z, far above
    const glm::vec3 forward = u.Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(forward.z, 1.f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.f, 1e-5f);
    move.LookAt({13.f, 0.f, -2.f});  // +x
    const glm::vec3 right = u.Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(right.x, 1.f, 1e-5f);
}

TEST_F(UnitsGame, TheFreezeStartsOnceShortensByTapsAndEndsOnTheTickAfterALevelUp) {
    auto& slimes = game->Model<MapSlimesModel>();
    int changes = 0;
    slimes.OnDebuffStatusChanged.Add([&] { ++changes; });
    EXPECT_EQ(slimes.DebuffTimeMax(), 30.f);  // no configuration
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 0.f);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 0.f);

    slimes.SetCampfireEntries({{1, 4.f, 1.5f}, {3, 8.f, 2.f}});  // campfire level 1: the first
    slimes.SlimeReachedCampfire();
    slimes.SlimeReachedCampfire();
    EXPECT_TRUE(slimes.IsDebuffActive());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 4.f);
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_EQ(slimes.DebuffTimeLeft(), 2.5f);
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_EQ(slimes.ReduceFreezeTimeByTap(), 1.5f);
    EXPECT_FLOAT_EQ(slimes.DebuffTimeLeft(), 0.01f);  // never below: it ends on the next tick
    slimes.Tick(0.016f);
    EXPECT_FALSE(slimes.IsDebuffActive());
    EXPECT_EQ(changes, 2);

    Unit& slime = Spawn(eUnitType::Slime, 6.f);
    Frame();
    EXPECT_EQ(slimes.ActiveSlimes(), 1);
    slimes.SlimeReachedCampfire();
    slimes.CampfireLevelUp();
    EXPECT_TRUE(slime.IsDead());
    EXPECT_FLOAT_EQ(slimes.DebuffTimeLeft(), 0.01f);
    EXPECT_EQ(changes, 3);
    slimes.Tick(0.016f);
    EXPECT_EQ(changes, 4);
}

TEST_F(UnitsGame, TheCampfireEntryInForceFollowsTheCampfireLevel) {
    auto& slimes = game->Model<MapSlimesModel>();
    auto& facilities = game->Model<MapFacilitiesModel>();
    facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
    slimes.SetCampfireEntries({{2, 10.f, 1.f}, {3, 20.f, 1.f}});
    int stateChanges = 0;
    slimes.OnSlimesStateChanged.Add([&] { ++stateChanges; });
    EXPECT_EQ(slimes.DebuffTimeMax(), 10.f);  // level 1 is below every entry: the first
    facilities.UpgradeFacility(eFacilityType::CampFire);
    facilities.UpgradeFacility(eFacilityType::CampFire);
    EXPECT_EQ(slimes.DebuffTimeMax(), 20.f);
    EXPECT_EQ(stateChanges, 2);
}

}  // namespace
}  // namespace campfire
