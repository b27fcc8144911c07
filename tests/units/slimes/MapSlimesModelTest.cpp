/*
 * Runs slime waves from their configuration to their end: the record a wave uses, the dealing of
 * groups to portals, the spawning, the campfire's freeze, the cooldown, the chest and the
 * tutorial's own attack. Small builders make the records, ApplyConfigs hands them to the model of
 * a booted game, and StartSlimeAttack turns them into the attack kept in the save data. Running
 * frames then sends out the slimes and counts the timers down. Portals are dealt out inside
 * StartSlimeAttack, so configurations and extra zones must be in place before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/LogWatch.h"
#include "units/ai/tasks/slimes/SlimeAttackCampfire.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using engine::SceneObject;

// The count is the number of groups in the whole wave, shared by its portals, not a number for
// each portal. The default delays of 0.8 and 6 s are repeated as literals in the expected times
// below, so change them together.
SlimeWaveInfo Wave(int from, float cooldown, int portalsMin, int portalsMax, std::vector<int> groups, int count, float unitDelay = 0.8f,
                   float groupDelay = 6.f) {
    SlimeWaveInfo w;
    w.StartFromWave = from;
    w.Cooldown = cooldown;
    w.Portals.Min = portalsMin;
    w.Portals.Max = portalsMax;
    w.NextGroupDelay = groupDelay;
    w.NextUnitDelay = unitDelay;
    w.AvailableGroups = std::move(groups);
    w.GroupsCount = count;
    return w;
}

SlimeGroupInfo Group(int id, int size, eSlimeType type = eSlimeType::Regular) {
    SlimeGroupInfo g;
    g.ID = id;
    // Equal limits fix the size of the group, and a single type makes up the whole of it, so the
    // tests can work out totals in spite of the random draws.
    g.UnitsCount.Min = g.UnitsCount.Max = size;
    g.UnitsIDs = {type};
    g.UnitWeight = {1.f};
    return g;
}

SlimeUnitsInfo Kind(eSlimeType type, std::vector<std::pair<eUnitStats, double>> stats) {
    SlimeUnitsInfo u;
    u.Type = type;
    for (auto [stat, value] : stats) {
        // Each stat goes into both the list and the map. If a stat were given twice, the list
        // would hold both formulas and the map would keep the first.
        UnitStatBalanceFormula f;
        f.Param = stat;
        f.FormulaType = eFormulaType::Static_A;
        f.A = value;
        u.Balance.push_back(f);
        u.Formulas.try_emplace(stat, f);
    }
    return u;
}

MapDataSlimesCommonJson Common(float freeze = 30.f, float healOnTap = 1.f) {
    MapDataSlimesCommonJson c;
    c.Common.FeatureUnlockedAt = 1;
    c.Punishment.HealOnTapValue = healOnTap;
    // One campfire record, for level 1. Its freeze time is the most a debuff can last at that
    // level.
    c.Campfire = {{1, freeze}};
    return c;
}

// The shipped island (its own slime zones: 0 open, 1 the tutorial's, 2 to 4 behind their
// objectives), with the waves of each test and, where a test asks, zones of its own.
struct SlimesIsland : ::testing::Test {
    // The game boots in the constructor and not in SetUp, so that a derived fixture can choose the
    // saves and scripts it starts with. All parameters have defaults because gtest builds fixtures
    // without arguments.
    explicit SlimesIsland(std::vector<std::string> prepared = {}, std::shared_ptr<ITutorialScripts> scripts = nullptr) {
        testing::TestGame::Options o;
        o.preparedData = std::move(prepared);
        o.tutorialScripts = std::move(scripts);
        game = testing::TestGame::BootOnTheIsland(std::move(o));
    }
    std::unique_ptr<testing::TestGame> game;

    MapSlimesModel& Slimes() { return game->Model<MapSlimesModel>(); }
    void Use(std::vector<SlimeWaveInfo> waves, std::vector<SlimeGroupInfo> groups, MapDataSlimesCommonJson common = Common()) {
        MapDataSlimesGenerationJson g;
        g.Wave = std::move(waves);
        g.Groups = std::move(groups);
        // Regular is the one kind with stats here; a group of another type finds no record.
        g.Units = {Kind(eSlimeType::Regular, {{eUnitStats::Health, 3}, {eUnitStats::Speed, 1.3}, {eUnitStats::Damage, 20}})};
        Slimes().ApplyConfigs(std::move(common), std::move(g));
    }
    // A zone of its own, open (no objective names it), with one spawn point west of the camp.
    SlimeSpawnZone& AddZone(int id, glm::vec3 point, bool withPoint = true) {
        auto& scenes = game->Game().Runtime().Scenes();
        SceneObject& o = scenes.CreateObject("TestSlimeZone_" + std::to_string(id));
        // The object stays inactive until the zone has its ID and points, and a frame then runs so
        // that the zone is up before an attack looks for it.
        o.SetActive(false);
        auto& zone = o.AddComponent<SlimeSpawnZone>();
        zone._zoneID = id;
        if (withPoint) {
            SceneObject& p = scenes.CreateObject("Point");
            p.SetParent(&o);
            p.GetTransform().SetPosition(point);
            zone._spawnPoints = {&p};
        }
        o.SetActive(true);
        game->Frame();
        return zone;
    }
    // The size drawn for the group of that portal. at() throws if the portal was not opened,
    // instead of reading past the end.
    int PortalSize(std::size_t i) { return Slimes().SaveData->Attack.Portals.at(i).GenerationInfo.UnitsCount; }
};

TEST(SlimeWaveRecords, TheRecordOfAWaveIsTheLastThatHasStartedAndTheFirstBeforeAny) {
    auto game = testing::TestGame::Boot();
    auto& slimes = game->Model<MapSlimesModel>();
    struct Case {
        std::vector<int> starts;
        int wave;
        int expected;
    };
    // With starts 1, 5 and 12, wave 11 still uses 5 because 12 has not begun. With starts 3 and 8,
    // wave 1 comes before both and gets the first record, 3, so a null result is left for an empty
    // list.
    for (const Case& c : {Case{{1, 5, 12}, 4, 1}, Case{{1, 5, 12}, 5, 5}, Case{{1, 5, 12}, 11, 5}, Case{{1, 5, 12}, 12, 12},
                          Case{{1, 5, 12}, 40, 12}, Case{{3, 8}, 1, 3}, Case{{3, 8}, 2, 3}}) {
        MapDataSlimesGenerationJson g;
        for (int s : c.starts) g.Wave.push_back(Wave(s, 10.f * s, 1, 1, {1}, 1));
        slimes.ApplyConfigs(Common(), g);
        ASSERT_NE(slimes.GetWaveInfo(c.wave), nullptr);
        EXPECT_EQ(slimes.GetWaveInfo(c.wave)->StartFromWave, c.expected) << "wave " << c.wave;
    }
    // The cooldown is the record the campfire level picks (level 1 here), not the wave's.
    slimes.cheats_SetSlimeWave(12);
    // The last case left records for waves 3 and 8 with cooldowns of 30 and 80. Wave 12 would pick
    // 80; campfire level 1 picks 30.
    EXPECT_EQ(slimes.GetCooldownTime(), 30.f);
    slimes.ApplyConfigs(Common(), {});
    EXPECT_EQ(slimes.GetWaveInfo(1), nullptr);
    EXPECT_EQ(slimes.GetCooldownTime(), 0.f);
    // Below the first campfire record there is none, and the freeze falls back to 30 s.
    auto common = Common(45.f);
    common.Campfire = {{2, 45.f}};
    slimes.ApplyConfigs(common, {});
    // Campfire records differ from wave records here: a level below the first gives null, not the
    // first record. Level 7 uses the record of level 2, the last one reached.
    EXPECT_EQ(slimes.GetCampfireInfo(1), nullptr);
    EXPECT_EQ(slimes.DebuffTimeMax(), 30.f);
    ASSERT_NE(slimes.GetCampfireInfo(7), nullptr);
    EXPECT_EQ(slimes.GetCampfireInfo(7)->FreezeTime, 45.f);
}

// What a new player's game writes: wave 1, its timings and its attack as objects, in order.
TEST(SlimeWaveRecords, ANewPlayersRecordStartsAtWaveOneWithTimingsAndAttackAsObjects) {
    auto game = testing::TestGame::Boot();
    game->Game().Pause(true);  // the background save
    game->Frame();
    // The text is compared as a whole, so a renamed, added or reordered field fails, and so does a
    // number written in another form.
    EXPECT_EQ(game->SaveOnDisk("MapSlimesModelSave"),
              R"({"idx":1,"reward":false,"time":{"timer":0.0,"total":0.0,"group":0.0,"debuff":0.0},)"
              R"("attack":{"active":false,"toSpawn":0,"total":0,"left":0,"portals":[],"slimes":[]},"fresh":false})");
}

TEST(SlimeWaveRecords, ThePlannedSpawningTimeMultipliesTheUnitDelayByTheLargestGroup) {
    // 0.5 + 0.8 × (3 − 1) × 3 + 6 × (3 − 1)
    EXPECT_FLOAT_EQ(MapSlimesModel::PlannedSpawnTime(0.5f, 0.8f, 3, 6.f, 3), 17.3f);
    // One group of one slime has no gaps to wait for, so both products are 0 and the first delay
    // is all that remains.
    EXPECT_FLOAT_EQ(MapSlimesModel::PlannedSpawnTime(1.0f, 0.5f, 1, 4.f, 1), 1.0f);
}

TEST_F(SlimesIsland, SevenGroupsOverThreePortalsComeInVolleysOfThreeThreeAndOne) {
    Use({Wave(1, 120.f, 3, 3, {4, 7}, 7)}, {Group(4, 2), Group(7, 3)});
    // Zone 0 is open already, so these two make three open zones, one for each of the three
    // portals.
    AddZone(7, {-12.f, 0.f, 8.f});
    AddZone(8, {-13.f, 0.f, -3.f});
    Slimes().StartSlimeAttack();
    auto& attack = Slimes().SaveData->Attack;
    ASSERT_TRUE(attack.AttackActive);
    ASSERT_EQ(attack.Portals.size(), 3u);
    // The first two portals share out [4, 7]; the third draws again from a reshuffled pool.
    std::set<int> firstTwo{attack.Portals[0].GenerationInfo.GroupID, attack.Portals[1].GenerationInfo.GroupID};
    EXPECT_EQ(firstTwo, (std::set<int>{4, 7}));
    EXPECT_TRUE(attack.Portals[2].GenerationInfo.GroupID == 4 || attack.Portals[2].GenerationInfo.GroupID == 7);
    // Seven groups dealt round three portals give the first portal 3 and the others 2 each. With
    // sizes 2, 3 and 2 that is 6 + 6 + 4 = 16 slimes.
    EXPECT_EQ(attack.SlimesTotal, 3 * PortalSize(0) + 2 * PortalSize(1) + 2 * PortalSize(2));
    EXPECT_EQ(attack.SlimesLeft, attack.SlimesTotal);
    const int largest = std::max({PortalSize(0), PortalSize(1), PortalSize(2)});
    // Groups 4 and 7 are both among the first two portals, so the largest size is 3 whatever the
    // shuffle, and the plan comes to 17.3 s.
    EXPECT_FLOAT_EQ(Slimes().TimerTotal(), MapSlimesModel::PlannedSpawnTime(0.5f, 0.8f, largest, 6.f, 3));
    EXPECT_FLOAT_EQ(Slimes().GroupDelay(), 0.5f);

    std::vector<int> toSpawn;
    // The limit is 25 s of frames at 60 a second, well past the planned 17.3 s, so a stuck wave
    // ends the loop instead of hanging it.
    for (int frame = 0; frame < 60 * 25 && attack.GroupsToSpawn > 0; ++frame) {
        const int before = attack.GroupsToSpawn;
        game->Frame();
        // Portals that send in the same frame are counted off together, so each drop is the size
        // of a volley: 7 to 4, to 1, to 0.
        if (attack.GroupsToSpawn != before) toSpawn.push_back(before - attack.GroupsToSpawn);
    }
    EXPECT_EQ(toSpawn, (std::vector<int>{3, 3, 1}));
}

TEST_F(SlimesIsland, APortalCountAboveTheOpenZonesOpensOnePortalPerOpenZone) {
    Use({Wave(1, 120.f, 5, 5, {1}, 2)}, {Group(1, 1)});
    AddZone(7, {-12.f, 0.f, 8.f});
    Slimes().StartSlimeAttack();
    // Zones 0 and 7 are open; 1 is the tutorial's, 2 to 4 wait for their objectives.
    std::set<int> zones;
    for (const auto& p : Slimes().SaveData->Attack.Portals) zones.insert(p.ZoneID);
    EXPECT_EQ(zones, (std::set<int>{0, 7}));
}

TEST_F(SlimesIsland, TheFreezeGrowsByTheSlimesDamageWithinItsLimits) {
    Use({}, {}, Common(30.f));
    int changes = 0;
    auto heard = Slimes().OnDebuffStatusChanged.Subscribe([&] { ++changes; });
    auto& o = game->Game().Runtime().Scenes().CreateObject("Slime");
    auto& unit = o.AddComponent<Unit>();
    // Returns the freeze left straight after a hit. No frame runs between hits, so nothing counts
    // down and the sums are exact.
    auto hits = [&](float damage) {
        unit.Controllers().Stats->SetStat(eUnitStats::Damage, UnitStat(damage));
        Slimes().SlimeReachedCampfire(unit);
        return Slimes().DebuffTimeLeft();
    };
    EXPECT_FLOAT_EQ(hits(20.f), 10.f);  // 20 % of 30 is 6: at least 10
    // Back to zero, so the next hit shows its own share: 50 % of 30 is 15. Without this the 10
    // already there would be added.
    Slimes().cheats_SetDebuffTime(0.f);
    EXPECT_FLOAT_EQ(hits(50.f), 15.f);
    EXPECT_FLOAT_EQ(hits(50.f), 30.f);
    EXPECT_FLOAT_EQ(hits(50.f), 30.f);  // capped
    // Four hits but three events: a hit that lengthens a freeze already running is not reported.
    EXPECT_EQ(changes, 3);              // on, off by the cheat, on again
}

TEST_F(SlimesIsland, CooldownsCutOutsideTheTickStopJustAboveZero) {
    Use({Wave(1, 100.f, 1, 1, {1}, 1)}, {Group(1, 1)});
    auto& t = Slimes().SaveData->Timings;
    struct Case {
        float cooldown;
        bool offline;
        float cut;
        float left;
    };
    // The two ways of cutting time have different floors: the offline tick stops at 0.01 s and the
    // skip at 0.016 s. A cut smaller than the time left is simply taken off, as in 100 less 30.
    for (const Case& c : {Case{100.f, true, 500.f, 0.01f}, Case{100.f, true, 30.f, 70.f}, Case{300.f, false, 600.f, 0.016f},
                          Case{300.f, false, 100.f, 200.f}}) {
        t.Timer = t.TimeTotal = c.cooldown;
        if (c.offline) {
            Slimes().OfflineTick(c.cut);
        } else {
            Slimes().TrySkipCooldownTime(c.cut);
        }
        EXPECT_FLOAT_EQ(Slimes().Timer(), c.left) << c.cooldown << " less " << c.cut;
        // The total stays as it was, so 70 s left is still read against 100.
        EXPECT_EQ(Slimes().TimerTotal(), c.cooldown);
    }
    // Reaching zero is left to the ordinary tick: a frame at 60 a second lasts about 0.017 s,
    // enough to use up what either cut leaves.
    t.Timer = 0.01f;
    game->Frame();
    EXPECT_EQ(Slimes().Timer(), 0.f);
}

TEST_F(SlimesIsland, TheChestWaitsAfterEveryFifthWaveUntilClaimedOrTheNextWaveEnds) {
    struct Case {
        int wave;
        bool claimable;
    };
    // The index names the wave to come, so 6 means that five are over. Index 1 has none behind it
    // and gives no chest, although 0 is a multiple of 5.
    for (const Case& c : {Case{1, false}, Case{5, false}, Case{6, true}, Case{7, false}, Case{11, true}, Case{16, true}}) {
        Slimes().cheats_SetSlimeWave(c.wave);
        // The round before may have claimed, so the flag is cleared; otherwise wave 7 could be
        // refused because of the claim and not because of its number.
        Slimes().SaveData->ClaimedReward = false;
        EXPECT_EQ(Slimes().CanClaimSlimesRewrad(), c.claimable) << c.wave;
        EXPECT_EQ(Slimes().TryClaimRewradForSlimes(), c.claimable) << c.wave;
        EXPECT_FALSE(Slimes().TryClaimRewradForSlimes()) << "claimed once, wave " << c.wave;
    }
}

TEST_F(SlimesIsland, AWaveEndsOnlyWhenItsGroupsAreOutAndItsSlimesDeadThenItsCooldownRuns) {
    Use({Wave(1, 90.f, 1, 1, {1}, 2, 0.2f, 1.f)}, {Group(1, 2)});
    int finished = 0;
    // The event also fires when an attack begins, so the handler counts the calls that find no
    // attack active.
    auto heard = Slimes().OnSlimesStateChanged.Subscribe([&] { finished += !Slimes().IsAttackActive(); });
    Slimes().StartSlimeAttack();
    ASSERT_TRUE(Slimes().IsAttackActive());
    // By now the first delay of 0.5 s and the one unit gap of 0.2 s have passed, but not the 1 s
    // gap before the next group.
    game->Advance(1.0);  // the first group is out
    EXPECT_EQ(Slimes().ActiveSlimes(), 2);
    // A campfire level-up kills every slime on the map; the second group is still due.
    Slimes().CampfireLevelUp();
    game->Advance(0.5);
    // No slime is alive at this point, yet the wave goes on because a group is still to come.
    // Ending on an empty map alone would cut waves short.
    EXPECT_TRUE(Slimes().IsAttackActive());
    game->Advance(1.5);
    EXPECT_EQ(Slimes().ActiveSlimes(), 2);
    Slimes().CampfireLevelUp();
    game->Advance(3.0);
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 0);
    // The cooldown starts when the wave ends, somewhere within the 3 s just run, so part of it has
    // already gone.
    EXPECT_NEAR(Slimes().Timer(), 90.f, 3.f);
    EXPECT_EQ(Slimes().TimerTotal(), 90.f);
    EXPECT_TRUE(Slimes().SaveData->Attack.Portals.empty());
}

TEST_F(SlimesIsland, AWaveThatWouldGetNoPortalIsRefusedAndTheModelStaysReady) {
    struct Case {
        const char* what;
        std::vector<SlimeWaveInfo> waves;
        std::vector<SlimeGroupInfo> groups;
        // Parts of the log lines each case must produce. They are announced before the attack
        // starts, since the refusal logs inside that call.
        std::vector<std::string> logs;
    };
    const std::vector<Case> cases{
        {"no wave record", {}, {Group(1, 1)}, {"SLIMES :: no wave record"}},
        {"portals from 0", {Wave(1, 10.f, 0, 0, {1}, 1)}, {Group(1, 1)}, {"gets no portal"}},
        {"only unknown groups", {Wave(1, 10.f, 1, 1, {9}, 1)}, {Group(1, 1)}, {"names group 9, which has no record", "has no group to send"}},
    };
    for (const Case& c : cases) {
        for (const auto& line : c.logs) testsupport::ExpectLog(line);
        Use(c.waves, c.groups);
        Slimes().StartSlimeAttack();
        EXPECT_FALSE(Slimes().IsAttackActive()) << c.what;
        EXPECT_EQ(Slimes().AttackWaveIndex(), 1) << c.what;
        // A refusal starts no cooldown and does not advance the wave, so each case finds the model
        // as the one before found it.
        EXPECT_EQ(Slimes().Timer(), 0.f) << c.what;
    }
    // A zone without a spawn point opens nothing, and a known group among unknown ones still goes.
    testsupport::ExpectLog("spawn zone 7 has no spawn point");
    // Three portals are asked for, but zones 0 and 7 are the open ones and 7 has no point, so one
    // portal remains. Of groups 9 and 1, the known one is sent.
    Use({Wave(1, 10.f, 3, 3, {9, 1}, 1)}, {Group(1, 1)});
    AddZone(7, {}, false);
    Slimes().StartSlimeAttack();
    ASSERT_TRUE(Slimes().IsAttackActive());
    ASSERT_EQ(Slimes().SaveData->Attack.Portals.size(), 1u);
    EXPECT_EQ(Slimes().SaveData->Attack.Portals[0].ZoneID, 0);
    EXPECT_EQ(Slimes().SaveData->Attack.Portals[0].GenerationInfo.GroupID, 1);
}

TEST_F(SlimesIsland, ASlimeKindWithoutATemplateIsSkippedAndTheWaveStillEnds) {
    testsupport::ExpectLog("slime type 7 has no unit template; the slime is skipped");
    Use({Wave(1, 10.f, 1, 1, {1}, 1, 0.1f)}, {Group(1, 2, static_cast<eSlimeType>(7))});
    Slimes().StartSlimeAttack();
    // Both slimes are counted before any is spawned. Skipping one must take it off this count, or
    // the wave would wait for ever for slimes that never came.
    ASSERT_EQ(Slimes().GetSlimesLeftInWave(), 2);
    game->Advance(2.0);
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 0);
    EXPECT_FALSE(Slimes().IsAttackActive());
}

// The island with the slimes tutorial running (a save that left it unfinished).
struct SlimesTutorial : SlimesIsland {
    // Restarted at the launch, as the save left it.
    SlimesTutorial() : SlimesIsland({"SlimesTutorial"}, testing::HeldTutorials({eTutorials::T10_SlimesIntroduction})) {}
};

TEST_F(SlimesTutorial, OnePortalOpensInTheTutorialZoneAndItsSecondSlimeCarriesTheMarker) {
    Use({Wave(1, 120.f, 3, 3, {1}, 2, 0.8f, 6.f)}, {Group(1, 2)});
    // An open zone the wave could use, which shows that the tutorial keeps to zone 1 even when
    // others are available.
    AddZone(7, {-12.f, 0.f, 8.f});
    Slimes().StartSlimeAttack();
    const auto& attack = Slimes().SaveData->Attack;
    ASSERT_EQ(attack.Portals.size(), 1u) << "whatever the wave's portal count";
    EXPECT_EQ(attack.Portals[0].ZoneID, 1);
    EXPECT_FLOAT_EQ(Slimes().GroupDelay(), 1.f);
    // 1 + 0.8 × (2 − 1) × 2 + 6 × (2 − 1) = 8.6 s. The first delay is 1 s here, against 0.5 s in
    // an ordinary wave.
    EXPECT_FLOAT_EQ(Slimes().TimerTotal(), MapSlimesModel::PlannedSpawnTime(1.f, 0.8f, 2, 6.f, 2));

    SlimeSpawnZone* zone = nullptr;
    for (auto* z : game->Game().Runtime().Scenes().FindObjectsOfType<SlimeSpawnZone>())
        if (z->ZoneID() == 1) zone = z;
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->GetPortals().size(), 1u);
    const SlimePortal& portal = *zone->GetPortals().front();
    game->Advance(0.9);
    EXPECT_EQ(Slimes().ActiveSlimes(), 0) << "the tutorial's first volley waits a full second";
    // Steps frame by frame to catch the frame of the first spawn, since the landing check below is
    // timed from it. Sixty frames bound the wait.
    for (int frame = 0; frame < 60 && Slimes().ActiveSlimes() == 0; ++frame) game->Frame();
    ASSERT_EQ(Slimes().ActiveSlimes(), 1);
    // It lands straight along x, one landing distance from the exit, and sets off from there.
    const glm::vec3 exit = portal.ExitPoint().GetTransform().Position();
    game->Advance(SlimeSpawnZone::kJumpTime);
    const glm::vec3 landed = zone->Slimes().front()->Position();
    // The tolerance covers a few frames of walking after the landing: at speed 1.3 a frame at 60 a
    // second moves the slime about 0.02.
    EXPECT_NEAR(landed.x, exit.x + portal.LandDistance(), 0.15f);
    EXPECT_NEAR(landed.z, exit.z, 0.15f);

    game->Advance(0.5);
    ASSERT_EQ(zone->Slimes().size(), 2u);
    auto marked = [](const Unit* u) { return u->Object().Find("Marker") != nullptr; };
    EXPECT_FALSE(marked(zone->Slimes()[0]));
    EXPECT_TRUE(marked(zone->Slimes()[1])) << "the group's second slime";
    // Once it has gone, its pooled unit carries no marker into later waves.
    Unit* second = zone->Slimes()[1];
    // The unit pointer outlives the slime because the unit goes back to a pool and is not
    // destroyed; that is why the marker can still be looked for below.
    Slimes().CampfireLevelUp();
    game->Advance(3.0);
    EXPECT_EQ(Slimes().ActiveSlimes(), 0);
    game->Frame();
    EXPECT_FALSE(marked(second));
}

TEST(SlimeJump, HalfwayTheSlimeIsAQuarterAlongAndThreeAboveTheLine) {
    const glm::vec3 start(0.f, 0.f, 0.f), finish(8.f, 1.5f, 4.f);
    const glm::vec3 half = SlimeAttackCampfire::JumpPoint(start, finish, 0.5f);
    // Progress along the line is 0.25 at half time, so x is 8 × 0.25 = 2 and z is 4 × 0.25 = 1.
    // The height is the line's 1.5 × 0.25 = 0.375 plus 3 for the arc.
    EXPECT_NEAR(half.x, 2.f, 1e-4);
    EXPECT_NEAR(half.z, 1.f, 1e-4);
    EXPECT_NEAR(half.y, 0.375f + 3.f, 1e-4);
    const glm::vec3 end = SlimeAttackCampfire::JumpPoint(start, finish, 1.f);
    // The arc has to be back at 0 when the jump ends, or the slime would finish above its landing
    // point.
    EXPECT_NEAR(glm::distance(end, finish), 0.f, 1e-4);
}

}  // namespace
}  // namespace campfire
