#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "survivors/UnitInfoSurvivor.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/campfire/CampfireFacility.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "world/campfire/CampfireRange.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/CampfireZoneFacility.h"
#include "tests/harness/TestGame.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {
namespace {

// The shipped island from a save with three survivors unlocked (0, 1 and 2 at levels 2, 4 and
// 12), a fourth (3, level 20) still locked, and the campfire at level 2. Nothing below sets a limit, a level or
// a survivor count on the island's models: the game's own links carry them.
struct SurvivorLinks : ::testing::Test {
    std::unique_ptr<testing::TestGame> game;

    void SetUp() override {
        testing::TestGame::Options options;
        options.preparedData = {"SurvivorsUnlocked"};
        game = testing::TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        game->Advance(0.5);
    }

    // The lowest and highest of many level rolls of a new enemy.
    std::pair<int, int> RollRange() {
        auto& enemies = game->Model<MapEnemiesModel>();
        int low = 1000, high = -1000;
        for (int i = 0; i < 400; ++i) {
            const int level = enemies.GetEnemyLevel();
            low = std::min(low, level);
            high = std::max(high, level);
        }
        return {low, high};
    }
};

TEST_F(SurvivorLinks, TheCampfireZoneHoldsASoulPerUnlockedSurvivorAndEnemyLevelsFollowTheirLevels) {
    auto& souls = game->Model<MapSoulsModel>();
    auto& survivors = game->Model<SurvivorsModel>();
    ASSERT_NE(souls.Zone(0), nullptr);
    // One soul per survivor in zone 0 of the shipped souls document.
    EXPECT_EQ(souls.Zone(0)->SoulsLimit, 3);
    // Campfire 2: a roll of -5 to 1 over max(average 6, 0.75 x 12 = 9).
    EXPECT_EQ(RollRange(), (std::pair<int, int>{4, 10}));

    survivors.UnlockSurvivor(3, false);
    EXPECT_EQ(souls.Zone(0)->SoulsLimit, 4) << "re-applied at the unlock";
    // Average 9.5 rounds to 10, 0.75 x 20 = 15.
    EXPECT_EQ(RollRange(), (std::pair<int, int>{10, 16}));
    survivors.UnlockSurvivor(3, false);
    EXPECT_EQ(souls.Zone(0)->SoulsLimit, 4) << "a second unlock of the same survivor changes nothing";
}

// A shipped survivor's unit answers through the info its template authors, the survivor's own,
// with no plain info left beside it.
TEST_F(SurvivorLinks, AShippedSurvivorsInfoIsTheOneItsTemplateAuthors) {
    for (Unit* u : game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor)) {
        SCOPED_TRACE(u->ConfigID);
        std::vector<UnitInfo*> infos;
        u->Object().GetComponentsInChildren(infos, true);
        ASSERT_EQ(infos.size(), 1u) << "one info on the unit";
        auto* info = dynamic_cast<UnitInfoSurvivor*>(infos[0]);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(&u->Info(), info);
        EXPECT_EQ(info->SurvivorId(), u->ConfigID);
        EXPECT_EQ(info->UnitState(), eState::Unlocked);
        EXPECT_TRUE(info->IsAlive());
    }
    EXPECT_EQ(game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor).size(), 3u);
}

// The shipped souls respawn in 90 s at every level (the formula's floor), so the level itself
// is what shows here; MapSoulsModelTest shows respawn times following it.
TEST_F(SurvivorLinks, TheSoulsFollowTheCampfireLevelAsItIsUpgraded) {
    auto& souls = game->Model<MapSoulsModel>();
    EXPECT_EQ(souls.CampfireLevel(), 2);
    game->Signal<UpgradeCampfireSignal>();
    EXPECT_EQ(souls.CampfireLevel(), 3);
    EXPECT_EQ(RollRange(), (std::pair<int, int>{4, 11})) << "the enemy roll reads the campfire too";

}

// The campfire object of the shipped map carries the resting area's facility: the night zone
// finds it and drains a survivor standing beyond the light.
TEST_F(SurvivorLinks, TheShippedCampfireCarriesItsZoneAndTheNightDrainsASurvivorBeyondTheLight) {
    auto& scenes = game->Game().Runtime().Scenes();
    auto* campfire = scenes.FindObjectOfType<CampfireFacility>();
    ASSERT_NE(campfire, nullptr);
    EXPECT_NE(campfire->Object().GetComponent<CampfireZoneFacility>(), nullptr);
    auto* range = campfire->Object().GetComponent<CampfireRange>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->_rangeLevels.size(), 10u);
    auto& facilities = game->Model<MapFacilitiesModel>();
    MapFacility* zone = facilities.GetFacility(eFacilityType::CampfireZone);
    ASSERT_NE(zone, nullptr) << "registered by the map's campfire object";
    MapFacility* fire = facilities.GetFacility(eFacilityType::CampFire);
    ASSERT_NE(fire, nullptr);
    const float safe = static_cast<float>(fire->GetBalanceValue(eFormulaParams::Range, fire->Level()));
    EXPECT_FLOAT_EQ(range->_rangeLevels[1], safe) << "the drawing's level 2 is the light's range";

    // Made as a template would make it: a survivor by the time it is enabled and registered.
    auto& object = scenes.CreateObject("Survivor");
    object.SetActive(false);
    object.GetTransform().SetPosition(campfire->Object().GetTransform().Position() + glm::vec3(safe + 3.f, 0.f, 0.f));
    auto& unit = object.AddComponent<Unit>();
    object.AddComponent<SurvivorUnitModule>().SetSurvivorId(1);
    object.SetActive(true);
    unit.Controllers().Stats->OverrideStat(eUnitStats::Health, UnitStat(100.f));
    game->Advance(1.0);
    EXPECT_LT(unit.Controllers().Stats->GetStat(eUnitStats::Health).Current, 100.f);
    EXPECT_EQ(game->Model<SurvivorsModel>().SurvivorsInDangerZone(), std::vector<int>{1});
}

}  // namespace
}  // namespace campfire
