/*
 * Boots a game through EconomyGame for each case and checks which map MapsModel is on, which
 * config entry gives it its id, and which zones it then offers. One case keeps the default
 * content, the other puts its own MapsConfig.json in place before Boot. Both also compare the
 * MapsModelSave record, after 0.6 s of game time so that the delayed write has happened.
 */
#include "world/map/MapsModel.h"

#include <gtest/gtest.h>

#include "tests/world/EconomyGame.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(MapsModel, AFreshSaveStartsOnTheCrashSiteAndIsWrittenHalfASecondLater) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& maps = game->Model<MapsModel>();
    EXPECT_EQ(maps.CurrentMap(), eGameMaps::CrashSite);
    EXPECT_EQ(maps.CurrentMapID(), 1);
    EXPECT_EQ(maps.GetMapIDs(), std::vector<std::int32_t>{1});
    game->Advance(0.6);
    EXPECT_EQ(game->SaveOnDisk("MapsModelSave"), R"({"map":100,"mapId":1,"fresh":false})");

    // The crash site's zones: the campfire zone, then the zones the objectives open.
    const auto& zones = maps.GetZonesInfo();
    ASSERT_GE(zones.size(), 3u);
    for (std::size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i].Index, static_cast<int>(i));
    EXPECT_EQ(zones[0].EnemiesCount, 0);
    EXPECT_EQ(zones[0].DepositTipsMax, 0);
    EXPECT_GT(zones[1].DepositTipsMax, 0);
    EXPECT_GT(maps.GetMapCommonData().BattleSurvivorsCallRadius, 0);
}

TEST(MapsModel, RegionsAdvanceInAscendingOrderAndTheFirstEntryOfARegionWins) {
    testsupport::ExpectLog(R"(CONFIGS :: document "Json/MapData(Facilities|Deposites)_\d+\.json" was not found)");
    EconomyGame setup;
    setup.content["Json/MapsConfig.json"] = R"([
        {"MapID": 1, "MapType": "CrashSite", "Zones": [{"Index": 0}]},
        {"MapID": 7, "MapType": "Forest", "Zones": [{"Index": 0}, {"Index": 1}], "Common": {"BattleSurvivorsCallRadius": 4}},
        {"MapID": 8, "MapType": "Forest", "Zones": []}])";
    auto game = setup.Boot();
    auto& maps = game->Model<MapsModel>();
    // Map 7 wins over map 8, as its two zones show. The next step reaches Ruins, and the third
    // finds no region beyond it, so SetNextMap leaves the model there.
    struct Step {
        eGameMaps map;
        int id;
        std::size_t zones;
    } const steps[] = {{eGameMaps::Forest, 7, 2}, {eGameMaps::Ruins, 7, 0}, {eGameMaps::Ruins, 7, 0}};
    for (const auto& s : steps) {
        maps.SetNextMap();
        maps.UpdateCurrentMapID(true);
        EXPECT_EQ(maps.CurrentMap(), s.map);
        // Ruins has no entry: the id stays, and the zone table is empty (logged once).
        EXPECT_EQ(maps.CurrentMapID(), s.id);
        EXPECT_EQ(maps.GetZonesInfo().size(), s.zones);
    }
    EXPECT_TRUE(game->Logged("no entry for Ruins"));
    game->Advance(0.6);
    // Map and id are saved separately and can come from different regions: 300 is Ruins, while 7
    // is still the Forest entry's id.
    EXPECT_EQ(game->SaveOnDisk("MapsModelSave"), R"({"map":300,"mapId":7,"fresh":false})");
}

}  // namespace
}  // namespace campfire
