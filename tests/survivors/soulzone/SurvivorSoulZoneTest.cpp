/*
 * Boots the game on the shipped island and checks when a soul zone fills, empties and refills. The
 * tests drive it through the model's spawn gate, tutorial events, taps, cooldowns and slime
 * attacks, then step simulated time and read the zone's spawned list. A zone that is already
 * loaded refills one soul at a time, while one created behind an open gate fills at once, so
 * several tests replace the map's zone 3 with their own. Boot must come first, because the other
 * helpers reach through the running game.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "progression/tutorial/TutorialModel.h"
#include "survivors/soulzone/SurvivorSoulZone.h"
#include "tests/world/EconomyGame.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "world/souls/MapSoulsModel.h"
#include "tests/harness/SlimeAttackFlag.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// The shipped island; zone 3 holds three souls.
struct Souls : ::testing::Test {
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;

    // The saves go into the setup before the game is built from it. The map then gets up to 300
    // steps of 0.05, or 15 simulated seconds, to produce zone 3, and the loop stops as soon as it
    // does. A failed ASSERT leaves only this helper, not the test that called it.
    void Boot(std::map<std::string, std::string> saves = {}) {
        setup.saves = std::move(saves);
        setup.tutorialsLeft = {2};  // the souls' gate is the sales tutorial: these tests open it themselves
        game = setup.Boot();
        for (int i = 0; i < 300 && !MapZone(3); ++i) game->Advance(0.05);
        ASSERT_NE(MapZone(3), nullptr) << "the map never loaded";
    }
    engine::SceneManager& Scenes() { return game->Game().Runtime().Scenes(); }
    MapSoulsModel& Model() { return game->Model<MapSoulsModel>(); }
    SurvivorSoulZone* MapZone(int id) {
        // Searches the live scene on each call, so the answer follows zones being destroyed and
        // created. It is null when no zone has the id, which is what Boot polls for.
        for (auto* zone : Scenes().FindObjectsOfType<SurvivorSoulZone>())
            if (zone->_zoneID == id) return zone;
        return nullptr;
    }
    // Opening the gate does not by itself fill a zone that is already loaded. That zone still
    // waits for an event such as the sales tutorial's completion.
    void OpenGate() {
        Model().SetCanSpawnAnySoul([] { return true; });
    }
    // A zone made as the map makes one, after the map's own zone 3 is gone.
    SurvivorSoulZone& NewZone3() {
        // Relies on Boot having found zone 3. The step after Destroy lets the old zone go before a
        // second one takes the same id.
        MapZone(3)->Object().Destroy();
        game->Advance(0.05);
        auto& o = Scenes().CreateObject("Zone");
        // The object is inactive while its fields are filled, so the zone has its id, template and
        // origins by the time it is switched on.
        o.SetActive(false);
        auto& zone = o.AddComponent<SurvivorSoulZone>();
        zone._zoneID = 3;
        zone._soulTemplates = {"Templates/Unit_Soul"};
        // Two origins for a limit of three souls, so at least two souls must share one.
        for (float x : {10.f, 20.f}) {
            auto& origin = Scenes().CreateObject("Origin", &o);
            origin.GetTransform().SetPosition({x, 0.f, 5.f});
            zone._spawnOrigins.push_back(&origin);
        }
        o.SetActive(true);
        game->Advance(0.05);
        return zone;
    }
    // A tap, and the frame in which the soul's tree pays and ends it.
    void Tap(Unit* soul) {
        // Calls the tap component directly, without a screen position or hit test, so the soul's
        // place under the camera does not matter.
        soul->Object().GetComponent<UnitSoulTap>()->Clicked();
        game->Advance(0.02);
    }
    // Counts taken slots, not visible souls. After one tap it still reads 3 while two souls stand,
    // and after a slime attack it reads 0.
    int Slots(int zone) { return Model().Zone(zone)->SoulsWasSpawned; }
};

TEST_F(Souls, NoSoulAppearsBeforeTheSalesTutorialAndItsCompletionRefillsOneEveryHalfSecond) {
    Boot();
    auto* zone = MapZone(3);
    EXPECT_TRUE(zone->Spawned().empty());
    EXPECT_EQ(Model().ActiveSoulsOnMap(), 0) << "no zone spawns while the gate is shut";

    OpenGate();
    auto& tutorials = game->Model<TutorialModel>();
    tutorials.OnTutorialCompleted.Raise(eTutorials::T1_SurvivorsAssignment);
    // A full second is two refill intervals, long enough for a soul to show if the wrong tutorial
    // had started the refill.
    game->Advance(1.0);
    EXPECT_TRUE(zone->Spawned().empty()) << "the first tutorial is not the sales one";

    tutorials.OnTutorialCompleted.Raise(eTutorials::T2_ResourceSales);
    // The checks fall at 0.4, 0.55, 1.05 and 1.55 seconds after the event, on either side of the
    // first half-second mark and just past the next two.
    game->Advance(0.4);
    EXPECT_TRUE(zone->Spawned().empty());
    game->Advance(0.15);
    ASSERT_EQ(zone->Spawned().size(), 1u);
    EXPECT_LT(zone->Spawned()[0]->Object().GetTransform().LocalScale().x, 1.f) << "it grows in";
    game->Advance(0.5);
    EXPECT_EQ(zone->Spawned().size(), 2u);
    game->Advance(0.5);
    EXPECT_EQ(zone->Spawned().size(), 3u);
    // Two more intervals pass here. They would reveal a fourth soul, and they give the last one
    // time to reach full scale for the loop below.
    game->Advance(1.0);
    EXPECT_EQ(zone->Spawned().size(), 3u) << "three is the zone's limit";
    EXPECT_EQ(Slots(3), 3);
    for (Unit* soul : zone->Spawned()) {
        EXPECT_FLOAT_EQ(soul->Object().GetTransform().LocalScale().x, 1.f);
        EXPECT_EQ(soul->UnitType, eUnitType::SurvivorSoul);
        EXPECT_TRUE(soul->IsInitialized());
    }
}

TEST_F(Souls, ALoadedZoneFillsAtOnceATapStartsACooldownAndItsEndBringsOneSoulBack) {
    Boot();
    OpenGate();
    auto& zone = NewZone3();
    ASSERT_EQ(zone.Spawned().size(), 3u) << "filled at once when the map loads";
    std::vector<int> ids;
    for (Unit* soul : zone.Spawned()) {
        EXPECT_FLOAT_EQ(soul->Object().GetTransform().LocalScale().x, 1.f) << "no grow-in at load";
        const float x = soul->Object().GetTransform().Position().x;
        EXPECT_TRUE(x == 10.f || x == 20.f) << "at one of the zone's origins";
        ids.push_back(soul->UniqID);
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);

    // The pointer is kept through the tap and the respawn. That works because the soul goes back
    // to a pool and is reused instead of being destroyed.
    Unit* tapped = zone.Spawned()[0];
    Tap(tapped);
    EXPECT_EQ(zone.Spawned().size(), 2u);
    EXPECT_FALSE(tapped->Object().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(Model().ActiveSoulsOnMap(), 2);
    EXPECT_EQ(Slots(3), 3) << "the tapped soul's slot waits for its respawn";
    game->Advance(1.0);
    EXPECT_EQ(zone.Spawned().size(), 2u) << "nothing before the cooldown ends";

    Model().SkipCooldown();
    // Checked at 0.3 and then 0.7 seconds after the cooldown ends, on both sides of the
    // half-second wait.
    game->Advance(0.3);
    EXPECT_EQ(zone.Spawned().size(), 2u) << "the cooldown's end waits half a second";
    game->Advance(0.4);
    ASSERT_EQ(zone.Spawned().size(), 3u);
    game->Advance(1.0);
    EXPECT_EQ(zone.Spawned().size(), 3u);

    // The tapped soul came back from the pool into one of the zones (the cooldown's end wakes
    // them all): it dies again on its next tap.
    ASSERT_TRUE(tapped->Object().ActiveSelf());
    Tap(tapped);
    EXPECT_FALSE(tapped->Object().ActiveSelf());
}

TEST_F(Souls, SlimesClearTheZoneWithoutCooldownsAndTheirLeavingRefillsIt) {
    Boot();
    OpenGate();
    auto& zone = NewZone3();
    ASSERT_EQ(zone.Spawned().size(), 3u);
    auto& slimes = game->Model<MapSlimesModel>();
    testing::MarkSlimeAttack(slimes, true);
    // Souls that are shrinking still count as spawned. The list empties only once the shrinking is
    // over, which the next check sees at 0.35 seconds.
    game->Advance(0.1);
    EXPECT_EQ(zone.Spawned().size(), 3u) << "shrinking away";
    EXPECT_LT(zone.Spawned()[0]->Object().GetTransform().LocalScale().x, 1.f);
    game->Advance(0.25);
    EXPECT_TRUE(zone.Spawned().empty());
    EXPECT_EQ(Slots(3), 0) << "cleared souls free their slots at once";
    EXPECT_FALSE(zone.HoldsRefillRoutine());
    // Four refill intervals with the attack still on, so a refill that ignored it would be seen.
    game->Advance(2.0);
    EXPECT_TRUE(zone.Spawned().empty());

    testing::MarkSlimeAttack(slimes, false);
    // The refill starts afresh when the attack ends: one soul by 0.55 seconds and all three by
    // 1.55, at the usual half-second pace.
    game->Advance(0.55);
    EXPECT_EQ(zone.Spawned().size(), 1u);
    game->Advance(1.0);
    EXPECT_EQ(zone.Spawned().size(), 3u);
}

TEST_F(Souls, AZoneLoadedDuringAnAttackStaysEmptyUntilTheAttackEnds) {
    // The attack comes from the save, so it is already on when the new zone loads. With the gate
    // open, the attack is what keeps the zone empty.
    Boot({{"MapSlimesModelSave", R"({"idx":1,"reward":false,"time":{},"attack":{"active":true},"fresh":false})"}});
    OpenGate();
    auto& zone = NewZone3();
    EXPECT_TRUE(zone.Spawned().empty());
    testing::MarkSlimeAttack(game->Model<MapSlimesModel>(), false);
    game->Advance(0.55);
    EXPECT_EQ(zone.Spawned().size(), 1u);
}

TEST_F(Souls, AZoneWithoutASoulTemplateSaysSoAndStaysEmpty) {
    // The expected message is declared before the zone exists, since activating the zone is what
    // leads to the template lookup.
    testsupport::ExpectLog(R"(ASSETS :: template "Templates/NoSuchSoul" was not found)");
    Boot();
    OpenGate();
    auto& o = Scenes().CreateObject("Zone");
    o.SetActive(false);
    auto& zone = o.AddComponent<SurvivorSoulZone>();
    zone._zoneID = 4;
    zone._soulTemplates = {"Templates/NoSuchSoul"};
    o.SetActive(true);
    game->Advance(0.1);
    EXPECT_TRUE(zone.Spawned().empty());
    // An empty zone alone could also mean a shut gate or a late spawn. The log line ties the
    // emptiness to the missing template.
    EXPECT_TRUE(game->Logged("no soul appears"));
}

}  // namespace
}  // namespace campfire
