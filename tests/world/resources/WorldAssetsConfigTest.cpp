/*
 * Boots a game and looks up resource art in its shipped config, then parses a small enemy config
 * written in the test and draws enemies from it. The first test walks resource ids 1 to 25 and
 * expects null for the undefined one. The second settles which of several entries for a zone
 * counts, and when the default enemy is used.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/EnemiesAssetsConfig.h"
#include "config/ResourcesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/random/Random.h"
#include "tests/world/EconomyGame.h"
#include "ui/json/JsonFieldReader.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(WorldAssetsConfig, TheShippedResourcesAllHaveArtAndAMissingOneHasNone) {
    EconomyGame setup;
    auto game = setup.Boot();
    const auto* assets = game->Model<ConfigsProviderService>().Get<ResourcesAssetsConfig>();
    ASSERT_NE(assets, nullptr);
    for (int i = 1; i <= 25; ++i) {
        const auto type = static_cast<eResourceItem>(i);
        // An ASSERT, because the next three lines dereference what the config returns for the same
        // type.
        ASSERT_NE(assets->GetResourceAssetsByType(type), nullptr) << i;
        EXPECT_FALSE(assets->GetResourceName(type)->empty()) << i;
        EXPECT_FALSE(assets->GetResourceIcon(type)->empty()) << i;
        EXPECT_GT(assets->GetStorageObject(type)->Height, 0) << i;
    }
    EXPECT_EQ(assets->GetResourceAssetsByType(eResourceItem::Undefined), nullptr);
    EXPECT_EQ(assets->GetResourceIcon(eResourceItem::Undefined), nullptr);
    EXPECT_EQ(assets->GetResourceName(eResourceItem::Undefined), nullptr);
    EXPECT_EQ(assets->GetStorageObject(eResourceItem::Undefined), nullptr);
    EXPECT_NE(game->Model<ConfigsProviderService>().Get<EnemiesAssetsConfig>(), nullptr);
}

TEST(WorldAssetsConfig, TheLastEntryOfAZoneDecidesItsEnemyAndOtherZonesGetTheDefault) {
    const auto config = JsonFieldReader::ReadRecord<EnemiesAssetsConfig>(nlohmann::json::parse(R"({
        "DefaultEnemy": "Wolf",
        "EnemiesForZones": [{"ZoneID": 2, "Units": ["Crab"]}, {"ZoneID": 2, "Units": ["Boar", "Bear"]}, {"ZoneID": 3, "Units": []},
                              {"ZoneID": 4, "Units": ["Crab"]}, {"ZoneID": 4, "Units": []}]})"));
    engine::Random random(7);
    std::set<std::string> zone2;
    // Fifty draws make it very unlikely that a roughly even pick misses Boar or Bear, so the whole
    // set can be compared. Crab in it would mean that the first entry for zone 2 still counts.
    for (int i = 0; i < 50; ++i) zone2.insert(config.GetRandomEnemy(2, random));
    EXPECT_EQ(zone2, (std::set<std::string>{"Boar", "Bear"}));
    EXPECT_EQ(config.GetRandomEnemy(1, random), "Wolf");
    // Zone 1 has no entry and zone 3 has one with no units; both end at DefaultEnemy.
    EXPECT_EQ(config.GetRandomEnemy(3, random), "Wolf");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(config.GetRandomEnemy(4, random), "Wolf") << "an empty last entry decides too";
}

}  // namespace
}  // namespace campfire
