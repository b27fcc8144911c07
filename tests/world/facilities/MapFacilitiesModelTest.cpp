/*
 * Exercises the model that holds each building's level, its limits and its balance formulas. Tests
 * boot a game with shipped or replaced map data, register buildings without views, then upgrade
 * them and read back levels, events, saves and formula values. Configuration and saved levels can
 * be asked for before a building is registered, while upgrades and the MapFacility record need
 * registration first. Replacement content has to be in the setup before Boot.
 */
#include "world/facilities/MapFacilitiesModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(MapFacilitiesModel, TheCampfireStartsAtItsConfiguredLevelAndIsSavedOnceRegistered) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& facilities = game->Model<MapFacilitiesModel>();
    const int start = facilities.GetConfig(eFacilityType::CampFire)->Progression.StartLevel;
    EXPECT_EQ(start, 1);
    // Nothing is registered yet, so this level comes from the configuration and not from a record.
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), start);
    EXPECT_EQ(facilities.GetFacility(eFacilityType::CampFire), nullptr);

    for (auto type : {eFacilityType::CampFire, eFacilityType::CampfireZone, eFacilityType::Storage, eFacilityType::StorageZone,
                      eFacilityType::CraftingStation, eFacilityType::Refinery, eFacilityType::Workshop})
        ASSERT_NE(facilities.RegisterFacility(type, nullptr), nullptr) << static_cast<int>(type);
    EXPECT_EQ(facilities.CampfireLevel(), start);
    EXPECT_EQ(facilities.RegisterFacility(eFacilityType::Undefined, nullptr), nullptr);
    game->Game().Quit();
    // Only the start of the save is compared. The closing comma shows that more records follow,
    // whose levels this test leaves open.
    EXPECT_TRUE(game->SaveOnDisk("MapFacilitiesModelSave").Contains(R"({"facilities":[{"type":1,"lvl":1},{"type":2,"lvl":1},)"));
}

TEST(MapFacilitiesModel, UpgradesStepByOneUpToTheMaximumAndAlwaysReportTheLevelUp) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& facilities = game->Model<MapFacilitiesModel>();
    std::vector<eFacilityType> levelUps;
    auto heardFacilityLevelup = facilities.OnFacilityLevelup.Subscribe([&](eFacilityType type) { levelUps.push_back(type); });

    facilities.UpgradeFacility(eFacilityType::CampFire);  // not on the map yet: nothing
    EXPECT_TRUE(levelUps.empty());
    MapFacility& campfire = *facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
    const int max = campfire.MaxLevel();
    ASSERT_GT(max, 1);
    // The first max - 1 calls raise the level from 1 and the last three find it at the top. With a
    // maximum of 3 that is five calls, two raises and five reports.
    for (int i = 0; i < max + 2; ++i) facilities.UpgradeFacility(eFacilityType::CampFire);
    EXPECT_EQ(campfire.Level(), max);
    EXPECT_EQ(levelUps.size(), static_cast<std::size_t>(max + 2));
    // The save has to reach the disk while the game is still running, without a Quit.
    game->Advance(0.6);
    EXPECT_EQ(game->SaveOnDisk("MapFacilitiesModelSave"),
              R"({"facilities":[{"type":1,"lvl":)" + std::to_string(max) + R"(}],"fresh":false})");

    facilities.UnregisterFacility(eFacilityType::CampFire);
    EXPECT_EQ(facilities.GetFacility(eFacilityType::CampFire), nullptr);
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), max);  // the save stays
}

TEST(MapFacilitiesModel, TheFormulaInForceIsTheLastStartedOneAndTheLastEntryOfATypeWins) {
    EconomyGame setup;
    // Two entries for one type: the first would give start level 2 and maximum 3, so 1 and 20
    // below prove that the second one replaced it. Two Range rows also start at level 5 to test
    // the tie.
    setup.content["Json/MapDataFacilities_1.json"] = R"([
        {"FacilityType": "CampFire", "Progression": {"StartLevel": 2, "MaxLevel": 3},
         "Balance": [{"Param": "Range", "Level": 1, "FormulaType": "Static_A", "A": 1}]},
        {"FacilityType": "CampFire", "Progression": {"StartLevel": 1, "MaxLevel": 20},
         "Balance": [
            {"Param": "Range", "Level": 1, "FormulaType": "MulByLevel", "A": 1},
            {"Param": "Heal", "Level": 0, "FormulaType": "HealthRegen", "A": 10},
            {"Param": "Range", "Level": 5, "FormulaType": "MulByLevel", "A": 10},
            {"Param": "Range", "Level": 5, "FormulaType": "MulByLevel", "A": 99},
            {"Param": "Range", "Level": 10, "FormulaType": "MulByLevel", "A": 100}]}])";
    auto game = setup.Boot();
    auto& facilities = game->Model<MapFacilitiesModel>();
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), 1);
    MapFacility& campfire = *facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
    EXPECT_EQ(campfire.MaxLevel(), 20);
    // Level 0 comes before any Range row starts, so it gives 0. Level 4 still uses the first row,
    // 1 * 4. At level 5 the first of the tied rows wins: 10 * 5 = 50, not 99 * 5 = 495. The
    // multiplier is the full level, not the levels since the row began, so level 12 gives 100 *
    // 12.
    struct Case {
        int level;
        double range;
    } const cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 50}, {7, 70}, {9, 90}, {10, 1000}, {12, 1200}};
    for (const auto& c : cases) EXPECT_EQ(campfire.GetBalanceValue(eFormulaParams::Range, c.level), c.range) << c.level;
    EXPECT_EQ(campfire.GetBalanceValue(eFormulaParams::Range), 1);  // at the saved level
    // No row has this parameter, so the value is 0.
    EXPECT_EQ(campfire.GetBalanceValue(eFormulaParams::Damage, 3), 0);
    // A is a percentage of health: 125 * 10 / 100 = 12.5.
    EXPECT_EQ(campfire.GetBalanceValueBySurvivorHealth(eFormulaParams::Heal, 1, 125.0f), 12.5);  // unrounded
    // Range is there, but its kind does not work from health, so it counts as 0.
    EXPECT_EQ(campfire.GetBalanceValueBySurvivorHealth(eFormulaParams::Range, 1, 125.0f), 0);
}

TEST(MapFacilitiesModel, AMapWithoutACampfireIsLoggedAndTheGameStillBoots) {
    EconomyGame setup;
    // One unknown kind is given by name and one by number, as both spellings must be handled.
    setup.content["Json/MapDataFacilities_1.json"] = R"([{"FacilityType": "Storage", "Progression": {"StartLevel": 1, "MaxLevel": 1},
        "Balance": [{"Param": "Range", "FormulaType": "Exponential", "A": 3}, {"Param": "Capacity", "FormulaType": 40, "A": 3}]}])";
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& facilities = game->Model<MapFacilitiesModel>();
    EXPECT_TRUE(game->Logged("configures no campfire"));
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), 0);
    // A type without configuration cannot be registered, so the upgrade below has nothing to act
    // on and the level stays 0.
    EXPECT_EQ(facilities.RegisterFacility(eFacilityType::CampFire, nullptr), nullptr);
    EXPECT_EQ(facilities.CampfireLevel(), 0);
    facilities.UpgradeFacility(eFacilityType::CampFire);
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), 0);
    // Formulas of kinds we do not know are logged and count as 0.
    MapFacility* storage = facilities.RegisterFacility(eFacilityType::Storage, nullptr);
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(game->Logged("Exponential"));
    EXPECT_TRUE(game->Logged("formula kind 40"));
    EXPECT_EQ(storage->GetBalanceValue(eFormulaParams::Range), 0);
    EXPECT_EQ(storage->GetBalanceValue(eFormulaParams::Capacity), 0);
}

TEST(MapFacilitiesModel, TheShippedCampfireReachesFurtherWithEveryLevel) {
    EconomyGame setup;
    auto game = setup.Boot();
    MapFacility& campfire = *game->Model<MapFacilitiesModel>().RegisterFacility(eFacilityType::CampFire, nullptr);
    double previous = 0;
    // Starts at level 0 with previous at 0, so even that level needs a range above zero. The
    // strict comparison also fails if two neighbouring levels are equal.
    for (int level = 0; level <= campfire.MaxLevel(); ++level) {
        const double range = campfire.GetBalanceValue(eFormulaParams::Range, level);
        EXPECT_GT(range, previous) << level;
        previous = range;
    }
}

}  // namespace
}  // namespace campfire
