/*
 * Plays the campfire through a booted game and checks the size of its light, the timed upgrade
 * show, the unlocking of castaways and the harm done outside its range. Build boots the game with
 * chosen saves, assembles the campfire in the scene and switches it on; the tutorial test does
 * this by hand. A test then raises the upgrade signal or sets the debuff time, lets frames pass
 * and reads the results from the models and the scene. Saves and bindings must be set before the
 * boot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/core/Runtime.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/windows/WindowsService.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "tests/survivors/ScriptedUnlockDialogs.h"
#include "core/contexts/GameBindings.h"
#include "survivors/campfire/CampfireDangerZone.h"
#include "survivors/campfire/CampfireFacility.h"
#include "survivors/campfire/CampfireSurvivors.h"
#include "tests/world/EconomyGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/campfire/CampfireRing.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/ShowCampfireUpgradeAnimationSignal.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/facilities/CampfireZoneFacility.h"
#include "world/facilities/FacilityVisuals.h"
#include "world/interactions/InteractionPoints.h"
#include "world/lighting/LightSource.h"
#include "world/lighting/LightWave.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// The campfire as the map authors it: the facility with its light sprites, ring and two looks,
// its zone, danger zone and survivors companion, all at (3, 0, 0).
struct Camp : ::testing::Test {
    // Declared before game so that it is destroyed after it. Tests change it before the boot, so
    // booting is left to them rather than to a SetUp.
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;
    engine::SceneObject* root = nullptr;
    CampfireFacility* campfire = nullptr;
    engine::SceneObject *look1 = nullptr, *look2 = nullptr;
    InteractionPoints* spots = nullptr;
    // Game time in seconds as counted by Frames alone; a direct game->Advance does not move it.
    double t = 0;

    engine::SceneManager& Scenes() { return game->Game().Runtime().Scenes(); }

    template <class T>
    T& Child(const char* name, bool renderer = true) {
        auto& o = Scenes().CreateObject(name, root);
        if (renderer) o.AddComponent<engine::render::MeshRenderer>();
        return o.AddComponent<T>();
    }

    void Build(std::map<std::string, std::string> saves = {}) {
        // Replaces whatever saves were set, so a call without arguments boots with none.
        setup.saves = std::move(saves);
        game = setup.Boot();
        root = &Scenes().CreateObject("Campfire");
        root->GetTransform().SetPosition({3.f, 0.f, 0.f});
        // Off while the parts are wired; switching it on at the end starts them with their fields
        // already set.
        root->SetActive(false);
        campfire = &root->AddComponent<CampfireFacility>();
        campfire->_lightSource = &Child<LightSource>("Light");
        campfire->_fogMask = &Child<LightSource>("Fog");
        campfire->_fogMask->_edgeSize = 2.f;
        campfire->_lightWave_Border = &Child<LightWave>("Border");
        campfire->_lightWave_Upgrade = &Child<LightWave>("Wave");
        campfire->_ring = &Child<CampfireRing>("Ring");
        auto& visuals = Child<FacilityVisuals>("Looks", false);
        look1 = &Scenes().CreateObject("Lvl1", &visuals.Object());
        look2 = &Scenes().CreateObject("Lvl2", &visuals.Object());
        look2->SetActive(false);
        // Only levels 1 and 2 have a look, which lets a test at level 3 cover a level without one.
        visuals._visuals = {{1, look1}, {2, look2}};
        campfire->_visuals = &visuals;
        root->AddComponent<CampfireZoneFacility>();
        root->AddComponent<CampfireDangerZone>();
        spots = &root->AddComponent<InteractionPoints>();
        auto& survivors = root->AddComponent<CampfireSurvivors>();
        survivors._interactionPoints = spots;
        root->SetActive(true);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->Advance(0.05);
            t += 0.05;
        }
    }
    MapFacility& Record() { return *game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire); }
    float Scale(engine::Component* c) { return c->Object().GetTransform().LocalScale().x; }
    double Range(int level) { return Record().GetBalanceValue(eFormulaParams::Range, level); }

    Unit& Survivor(int id, glm::vec3 at, bool unlocked) {
        auto& survivors = game->Model<SurvivorsModel>();
        if (unlocked) survivors.UnlockSurvivor(id, false);
        auto& o = Scenes().CreateObject("Survivor");
        o.GetTransform().SetPosition(at);
        auto& unit = o.AddComponent<Unit>();
        o.AddComponent<SurvivorUnitModule>().SetSurvivorId(id);
        // Health is fixed at 100, so a test can recognise harm as a value below 100.
        unit.Controllers().Stats->OverrideStat(eUnitStats::Health, UnitStat(100.f));
        return unit;
    }
};

TEST_F(Camp, TheLightFogAndBorderAreSizedFromTheRangeAndShrinkToTheFirstLevelWhileFrozen) {
    Build({{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":3}],"fresh":false})"}});
    // The range is a radius and the light is sized by its diameter: 16 at level 3 gives 32.
    const float d = static_cast<float>(2 * Range(3));
    ASSERT_EQ(d, 32.f);
    EXPECT_FLOAT_EQ(campfire->GetLightSizeForLevel(), d);
    EXPECT_FLOAT_EQ(Scale(campfire->_lightSource), d + 0.25f);      // half the light's edge
    EXPECT_FLOAT_EQ(Scale(campfire->_fogMask), d + 10.f + 2.f);     // offset and the fog's own edge
    EXPECT_FLOAT_EQ(Scale(campfire->_lightWave_Border), d + 1.f);
    EXPECT_EQ(campfire->_lightWave_Upgrade->Object().GetTransform().LocalScale(), glm::vec3(0.f));
    // The count is four times the rounded-up 32 x 2 pi: 201.06 becomes 202, so 808 triangles.
    EXPECT_EQ(campfire->_ring->CurrentMesh()->TriangleCount(), 4u * static_cast<unsigned>(std::ceil(d * M_PI * 2)));
    EXPECT_FALSE(look1->ActiveSelf());
    EXPECT_FALSE(look2->ActiveSelf());  // level 3 has no look: every look hidden

    auto& slimes = game->Model<MapSlimesModel>();
    slimes.cheats_SetDebuffTime(slimes.DebuffTimeMax());
    const float small = static_cast<float>(2 * Range(1));
    EXPECT_FLOAT_EQ(campfire->GetLightSizeForLevel(), small);
    // 25 frames are 1.25 s, a little more than the resize takes. Afterwards light and fog both
    // carry an extra 0.5, where the light had 0.25 and the fog none before.
    Frames(25);  // no wave, no wait: one second of resize
    EXPECT_FLOAT_EQ(Scale(campfire->_lightSource), small + 0.5f);  // the full edge once resized
    EXPECT_FLOAT_EQ(Scale(campfire->_fogMask), small + 10.f + 2.f + 0.5f);
    EXPECT_EQ(campfire->_lightWave_Upgrade->Object().GetTransform().LocalScale(), glm::vec3(0.f));
    EXPECT_FALSE(campfire->UpgradeInProgress());
}

TEST_F(Camp, TheUpgradeShowKeepsItsTimingsAndIgnoresASecondRequest) {
    testsupport::ExpectLog(R"(CAMPFIRE :: an upgrade was asked for while the upgrade show runs)");
    Build();
    std::optional<double> bannerAt, lookAt, resizeAt, waveAt, endAt;
    int bannerLevel = 0;
    const auto heard = game->Model<ShowCampfireUpgradeAnimationSignal>().AddListener([&](const int& level) {
        bannerAt = t;
        bannerLevel = level;
    });
    auto& facilities = game->Model<MapFacilitiesModel>();
    const int lastCampfire = game->Model<SurvivorsModel>().SaveData->LastCampfireLevel;
    // Restarts the clock, because Build has already run two frames and the times below count from
    // the request.
    t = 0;
    // The signal is handled on the spot: the level, the active flag and the survivors' copy of the
    // level change before another frame runs.
    game->Signal<UpgradeCampfireSignal>();
    EXPECT_EQ(Record().Level(), 2);
    EXPECT_TRUE(facilities.IsCampfireUpgradeActive());
    EXPECT_EQ(game->Model<SurvivorsModel>().SaveData->LastCampfireLevel, lastCampfire + 1);
    // Each time is taken at the first frame where its condition holds, so it can be up to one 0.05
    // s frame late; the tolerances allow one or two frames. The loop runs about a second past the
    // expected end at 9.4 s.
    while (t < 10.5) {
        Frames(1);
        // The window is wider than one frame, so at least one frame falls in it however the sum in
        // t is rounded.
        if (t > 1.0 && t < 1.06) game->Signal<UpgradeCampfireSignal>();  // during the show: ignored
        if (!lookAt && look2->ActiveSelf()) lookAt = t;
        // UpgradeInProgress turns true only when the resize begins, while IsCampfireUpgradeActive
        // holds from the request to the end of the show.
        if (!resizeAt && campfire->UpgradeInProgress()) resizeAt = t;
        if (!waveAt && campfire->_lightWave_Upgrade->Object().GetTransform().LocalScale().x > 0.f) waveAt = t;
        if (!endAt && !facilities.IsCampfireUpgradeActive()) endAt = t;
    }
    EXPECT_EQ(Record().Level(), 2);
    ASSERT_TRUE(bannerAt && lookAt && resizeAt && waveAt && endAt);
    EXPECT_NEAR(*bannerAt, 0.5, 0.051);
    EXPECT_EQ(bannerLevel, 2);
    EXPECT_NEAR(*lookAt, 4.5 + 0.3, 0.101);  // the old look pops out first
    EXPECT_FALSE(look1->ActiveSelf());
    EXPECT_NEAR(*resizeAt, 5.15, 0.051);
    EXPECT_NEAR(*waveAt, 5.15, 0.101);
    EXPECT_NEAR(*endAt, 9.4, 0.101);
    const float d = static_cast<float>(2 * Range(2));
    EXPECT_FLOAT_EQ(Scale(campfire->_lightSource), d + 0.5f);
    EXPECT_EQ(campfire->_lightWave_Upgrade->Object().GetTransform().LocalScale(), glm::vec3(0.f));
    EXPECT_FALSE(campfire->UpgradeInProgress());
}

// The campfire's upgrade show reaches the real screens: windows close, touches are blocked
// through the show, the HUD, the bar and the mission item hide and come back at its end.
TEST_F(Camp, TheUpgradeShowDrivesTheRealScreens) {
    Build();
    auto& windows = game->Model<WindowsService>();
    auto& blocker = game->Model<UiOverlayInputBlockerController>();
    std::vector<bool> hud, bar, mission;
    const auto heardHud = game->Model<ShowHUDItemsSignal>().AddListener([&](const bool& show) { hud.push_back(show); });
    const auto heardBar = game->Model<ShowNavigationBarSignal>().AddListener([&](const bool& show) { bar.push_back(show); });
    const auto heardMission = game->Model<ShowActiveMissionItemSignal>().AddListener([&](const bool& show) { mission.push_back(show); });

    // A real popup is opened first so that the show has a window to close.
    ASSERT_TRUE(windows.RequestWindowByName("SettingsPopup"));
    game->Advance(1.0);
    ASSERT_TRUE(windows.IsAnyWindowOpened());
    game->Signal<UpgradeCampfireSignal>();
    EXPECT_TRUE(blocker.IsUiBlocked());
    game->Advance(1.0);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    EXPECT_TRUE(blocker.IsUiBlocked());
    game->Advance(9.0);
    EXPECT_FALSE(blocker.IsUiBlocked());
    // Comparing the whole lists also catches a signal raised twice: each must hide once and show
    // once.
    EXPECT_EQ(hud, (std::vector<bool>{false, true}));
    EXPECT_EQ(bar, (std::vector<bool>{false, true}));
    EXPECT_EQ(mission, (std::vector<bool>{false, true}));
}

TEST_F(Camp, AtTheHighestLevelTheShowPlaysButNoCopyOfTheLevelIsRaised) {
    // Both saves hold level 10, so the facility and the survivors' copy start equal, and neither
    // may reach 11.
    Build({{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":10}],"fresh":false})"},
           {"SurvivorsModelSave", R"({"survivors":[],"campfire":10,"fresh":false})"}});
    game->Signal<UpgradeCampfireSignal>();
    EXPECT_TRUE(game->Model<MapFacilitiesModel>().IsCampfireUpgradeActive());
    Frames(200);
    EXPECT_EQ(Record().Level(), 10);
    EXPECT_EQ(game->Model<SurvivorsModel>().SaveData->LastCampfireLevel, 10);
    EXPECT_FALSE(game->Model<MapFacilitiesModel>().IsCampfireUpgradeActive());
}

TEST_F(Camp, TheShowWaitsForTheDialogsOfCastawaysTheNewLightReaches) {
    // Must be set before Build, which boots the game with these bindings. The test itself ends a
    // dialog by raising completed.
    setup.configure = [](GameBindings& b) { b.Model<ISurvivorUnlockDialogs, survivors_testing::ScriptedUnlockDialogs>(); };
    Build();
    const float r2 = static_cast<float>(Range(2));
    // The 3 is the campfire's own x, so the distance is r2 itself; a castaway right on the border
    // counts as reached.
    Survivor(5, {3.f + r2, 0.f, 0.f}, false);        // exactly at the new range
    Survivor(6, {3.f, 0.f, r2 + 0.01f}, false);      // a hair beyond
    Frames(1);
    auto& survivors = game->Model<SurvivorsModel>();
    game->Signal<UpgradeCampfireSignal>();
    EXPECT_TRUE(survivors.IsSurvivorUnlocked(5));
    EXPECT_FALSE(survivors.IsSurvivorUnlocked(6));
    EXPECT_TRUE(survivors.WaitingForSurvivorsSpawn());
    // With no dialog the show is over after about 9.4 s, so still being active here proves the
    // wait.
    Frames(200);  // 10 s: the show holds at the dialog
    EXPECT_TRUE(game->Model<MapFacilitiesModel>().IsCampfireUpgradeActive());
    auto& dialogs = static_cast<survivors_testing::ScriptedUnlockDialogs&>(game->Model<ISurvivorUnlockDialogs>());
    EXPECT_EQ(dialogs.started, std::vector<int>{5});
    dialogs.completed.Raise(5);
    // 29 frames are 1.45 s, just short of the 1.5 s; two more make 1.55 s.
    Frames(29);
    EXPECT_TRUE(game->Model<MapFacilitiesModel>().IsCampfireUpgradeActive());  // 1.5 s after the dialogs
    Frames(2);
    EXPECT_FALSE(game->Model<MapFacilitiesModel>().IsCampfireUpgradeActive());
}

TEST_F(Camp, SurvivorsBeyondTheSafeRangeLoseHealthAndAreReportedInDanger) {
    Build({{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":2},{"type":2,"lvl":1}],"fresh":false})"}});
    const float r1 = static_cast<float>(Range(1)), r2 = static_cast<float>(Range(2));
    // At level 2 the safe range is r2, border included. The third survivor stands halfway between
    // the two ranges: inside now, outside once a freeze brings the range back to r1. The locked
    // one is far outside, yet is neither harmed nor reported.
    Unit& atEdge = Survivor(1, {3.f + r2, 0.f, 0.f}, true);
    Unit& beyond = Survivor(2, {3.f, 0.f, r2 + 0.01f}, true);
    Unit& between = Survivor(3, {3.f - (r1 + r2) / 2, 0.f, 0.f}, true);
    Unit& locked = Survivor(4, {3.f + 100.f, 0.f, 0.f}, false);
    Frames(20);
    auto health = [](Unit& u) { return u.Controllers().Stats->GetStat(eUnitStats::Health).Current; };
    EXPECT_EQ(health(atEdge), 100.f);
    EXPECT_LT(health(beyond), 100.f);
    EXPECT_EQ(health(between), 100.f);
    EXPECT_EQ(health(locked), 100.f);
    auto& survivors = game->Model<SurvivorsModel>();
    EXPECT_EQ(survivors.SurvivorsInDangerZone(), std::vector<int>{2});

    game->Model<MapSlimesModel>().cheats_SetDebuffTime(30.f);  // frozen: the first level's range
    // Nobody has moved: the shorter range alone puts both outside, and 0.5 s is enough for them to
    // lose health.
    Frames(10);
    EXPECT_LT(health(between), 100.f);
    EXPECT_LT(health(atEdge), 100.f);
}

TEST_F(Camp, BeforeTheBaseTutorialOnlyTheFirstAliveSurvivorIsPlacedAtTheTutorialSpot) {
    setup.saves = {};
    setup.tutorialsDone = false;  // the placement before the survivors-assignment tutorial
    // Assembled by hand because Build would switch the survivors companion on before any survivor
    // exists, and here it has to start with all three in the scene.
    game = setup.Boot();
    root = &Scenes().CreateObject("Campfire");
    root->SetActive(false);
    auto& spawn = Scenes().CreateObject("Spawn", root);
    // The root is left unmoved, so this local position is also the world position expected below.
    spawn.GetTransform().SetLocalPosition({1.f, 0.f, 2.f});
    auto& points = root->AddComponent<InteractionPoints>();
    points._tutorialSpawnPoint = &spawn;
    Unit& locked = Survivor(1, {20.f, 0.f, 0.f}, false);
    Unit& first = Survivor(2, {30.f, 0.f, 0.f}, true);
    Unit& second = Survivor(3, {40.f, 0.f, 0.f}, true);
    Frames(1);
    auto& placer = root->AddComponent<CampfireSurvivors>();
    placer._interactionPoints = &points;
    root->SetActive(true);
    Frames(1);
    // Survivor 1 has the lowest id but is locked and stays put, so the spot goes to survivor 2.
    // Survivor 3 is unlocked too, but only one is placed.
    EXPECT_EQ(locked.Position(), glm::vec3(20.f, 0.f, 0.f));
    EXPECT_EQ(first.Position(), glm::vec3(1.f, 0.f, 2.f));
    EXPECT_EQ(second.Position(), glm::vec3(40.f, 0.f, 0.f));
}

}  // namespace
}  // namespace campfire
