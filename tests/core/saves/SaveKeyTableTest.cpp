/*
 * Holds the saved documents to a hand-kept table of keys. The walk takes its names from the booted
 * game's catalogue, so a record registered without a row in the table fails here. For each name
 * the codec creates a record, writes it, reads that text into a second record and writes again;
 * the first text is compared with the table, the second with the first.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/saves/SaveRecordCatalogue.h"
#include "tests/harness/TestGame.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// The save documents' format: every record's top-level keys, in document order ("fresh" last).
// Documents on players' phones are read by these keys; a change here is a change of format.
const std::map<std::string, std::vector<std::string>> kSaveKeys = {
    {"CraftUpgradesModelSave", {"upgrades", "posX", "posY"}},
    {"GachaItemsModelSave", {"slots", "items", "last_benefit"}},
    {"GameSettingsModelSave", {"music_on", "sounds_on", "music_vol", "sounds_vol"}},
    {"GachaLootBoxesModelSave", {"opened"}},
    {"MapDepositesModelSave", {"deposites"}},
    {"MapEnemiesModellSave", {"enemies"}},
    {"MapFacilitiesModelSave", {"facilities"}},
    {"MapObjectivesModelSave", {"obj"}},
    {"MapSlimesModelSave", {"idx", "reward", "time", "attack"}},
    {"MapsModelSave", {"map", "mapId"}},
    {"MapSoulsModelSave", {"souls"}},
    {"MissionsModelSave", {"cur_miss", "seq"}},
    {"ObservatoryModelSave", {"lvl", "timer"}},
    {"LostTempleModelSave", {"lvl", "timer"}},
    {"OfflineProgressModelSave", {"lt_ext_dt", "has_bonus"}},
    {"PickaxeModelSave", {"loc", "battle", "loot"}},
    {"ResourcesCraftingModelSave", {"refinery", "workbench"}},
    {"ResourcesModelSave", {"raw_res", "ref_res", "item_res"}},
    {"RewardedCarouselModelSave", {"stats"}},
    {"RewardedLuckyWheelModelSave", {"rvspin", "rvcd", "freecd"}},
    {"StorageModelSave", {"stor"}},
    {"SurvivorsModelSave", {"survivors", "campfire"}},
    {"TutorialModelSave", {"active", "fin", "cin_finish", "dial_dis", "speed_up"}},
    {"ShopModelSave", {"free", "limited", "daily", "purchased"}},
    {"VIPBonusModelSave", {"count"}},
    {"AnalyticsModelSave", {"campfire", "ads"}},
};

// Parses with ordered_json because the plain json type sorts its keys, and a changed member order
// would then pass unseen. Nested objects are not entered, so a row covers the outermost names
// only.
std::vector<std::string> TopLevelKeys(const std::string& document) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(document);
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    return keys;
}

// A new record and the same record read back from its own document: both carry every member.
TEST(SaveKeyTable, EveryRecordTheGameRegistersWritesTheTablesKeysInOrderThenFresh) {
    auto game = TestGame::Boot();
    const auto& catalogue = game->Model<SaveRecordCatalogue>();
    int walked = 0;
    // The walk goes from the catalogue to the table, not the other way: a row in the table that no
    // registered record uses is not noticed.
    for (const auto& name : catalogue.PreloadOrder()) {
        SCOPED_TRACE(name);
        const auto row = kSaveKeys.find(name);
        ASSERT_NE(row, kSaveKeys.end()) << "a registered record missing from the table";
        auto expected = row->second;
        // The rows leave "fresh" out, so it is added here as the last key: MapSoulsModelSave must
        // write exactly "souls", "fresh".
        expected.push_back("fresh");

        const SaveCodec& codec = *catalogue.Find(name);
        auto fresh = codec.create();
        std::string written;
        codec.write(*fresh, written);
        EXPECT_EQ(TopLevelKeys(written), expected) << written;

        // The second record starts out new as well. Comparing whole texts, not members, also
        // catches a number or a nested member that changes its form between reading and writing.
        auto reread = codec.create();
        ASSERT_EQ(codec.read(written, *reread, nullptr), SaveJson::Result::Parsed) << written;
        std::string again;
        codec.write(*reread, again);
        EXPECT_EQ(again, written) << "a record reads back what it wrote";
        ++walked;
    }
    // Records of models still partly built are registered, and so walked, too.
    for (const char* name : {"CraftUpgradesModelSave", "GachaItemsModelSave", "GachaLootBoxesModelSave", "MissionsModelSave",
                             "OfflineProgressModelSave", "PickaxeModelSave", "ResourcesCraftingModelSave",
                             "RewardedCarouselModelSave", "ShopModelSave", "TutorialModelSave"})
        EXPECT_TRUE(catalogue.Find(name)) << name;
    // An empty or badly shortened preload order would make the loop above pass with little or
    // nothing checked; this floor fails it.
    EXPECT_GE(walked, 10);
}

}  // namespace
}  // namespace campfire
