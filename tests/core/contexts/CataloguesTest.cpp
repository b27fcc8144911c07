#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/ConfigCatalogue.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/contexts/GameBindings.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/TypeKey.h"
#include "game/Game.h"
#include "game/GameSubsystems.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::ConfigCatalogue;
using campfire::SaveRecordCatalogue;

// The documented start-up order of the save records the game ships; a record's preload slot
// is its place here. Records that come later declare no slot and are read after these.
const std::vector<std::string_view> kDocumentedSaveOrder = {
    "CraftUpgradesModelSave",  "GachaItemsModelSave",      "GameSettingsModelSave",      "GachaLootBoxesModelSave",
    "MapDepositesModelSave",   "MapEnemiesModellSave",     "MapFacilitiesModelSave",     "MapObjectivesModelSave",
    "MapSlimesModelSave",      "MapsModelSave",            "MapSoulsModelSave",          "MissionsModelSave",
    "ObservatoryModelSave",    "LostTempleModelSave",      "OfflineProgressModelSave",   "PickaxeModelSave",
    "ResourcesCraftingModelSave", "ResourcesModelSave",    "RewardedCarouselModelSave",  "RewardedLuckyWheelModelSave",
    "StorageModelSave",        "SurvivorsModelSave",       "TutorialModelSave",          "ShopModelSave",
    "VIPBonusModelSave",       "AnalyticsModelSave",
};
const std::set<std::string_view> kConfigRecordsNotBuiltYet = {};

// Each catalogue against what the game's subsystems declare: a declared record the preload does
// not know is never preloaded; an entry nobody declares (and that is not awaited) is dead.
template <class Order, class IsInCatalogue>
void CheckCatalogue(const char* what, const std::vector<std::string>& declaredList, const Order& order,
                    IsInCatalogue isInCatalogue, const std::set<std::string_view>& notBuiltYet) {
    const std::set<std::string> declared(declaredList.begin(), declaredList.end());
    EXPECT_EQ(declared.size(), declaredList.size()) << what << ": a record is declared twice";
    for (const auto& name : declared) EXPECT_TRUE(isInCatalogue(name)) << what << " " << name << " is declared but not in its catalogue";
    for (std::string_view name : order) {
        if (declared.count(std::string(name)))
            EXPECT_FALSE(notBuiltYet.count(name)) << what << " " << name << " is declared now: take it off the not-built list in this test";
        else
            EXPECT_TRUE(notBuiltYet.count(name)) << what << " " << name << " is in the catalogue but no subsystem declares it";
    }
    for (std::string_view name : notBuiltYet)
        EXPECT_TRUE(std::find(order.begin(), order.end(), name) != order.end()) << what << " " << name << " is in no catalogue";
}

TEST(Catalogues, EveryDeclaredRecordIsInItsCatalogueAndEveryEntryIsDeclared) {
    campfire::GameBindings bindings;
    engine::ComponentRegistry components;
    campfire::RegisterGameSubsystems(bindings, components);

    // Save records: one name and one slot each; a numbered slot is the record's documented place.
    std::set<std::string> names;
    std::set<int> slots;
    for (const auto& record : bindings.SaveRecords()) {
        EXPECT_TRUE(names.insert(record.name).second) << record.name << " is declared twice";
        if (record.preloadSlot == SaveRecordCatalogue::kAfterTheRest) continue;
        EXPECT_TRUE(slots.insert(record.preloadSlot).second) << record.name << " takes a slot already taken";
        ASSERT_GE(record.preloadSlot, 0) << record.name;
        ASSERT_LT(static_cast<std::size_t>(record.preloadSlot), kDocumentedSaveOrder.size()) << record.name;
        EXPECT_EQ(kDocumentedSaveOrder[static_cast<std::size_t>(record.preloadSlot)], record.name) << "slot " << record.preloadSlot;
    }

    const ConfigCatalogue catalogue;
    std::vector<std::string> order;
    for (const auto& e : catalogue.Entries()) order.push_back(e.recordClass);
    CheckCatalogue("configuration record", bindings.ConfigRecords(), order,
                   [](const std::string& n) { return ConfigCatalogue::IsPreloaded(n); }, kConfigRecordsNotBuiltYet);
}

// The running game gives every declared configuration entry its document, and that document
// ships with the game.
TEST(Catalogues, EveryRegisteredConfigurationDocumentShips) {
    auto game = campfire::testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& configs = game->Model<campfire::LocalConfigsService>();
    const auto json = campfire::Game::DefaultContentDir() / campfire::LocalConfigsService::JSON_CONFIGS;
    for (const auto& entry : configs.Catalogue().Entries()) {
        if (!entry.Registered()) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(json / (entry.Name() + ".json"))) << entry.Name();
        EXPECT_TRUE(configs.IsCached(entry.Name())) << entry.Name() << " was not preloaded";
    }
}

// Every asset-configuration class the configuration service serves ships its document, so its
// accessor answers in the shipped game.
TEST(Catalogues, EveryAssetConfigurationClassShipsItsDocument) {
    const std::vector<std::string_view> served = {
        "CameraConfig", "AssetsConfig", "SlimesConfig", "PickaxeItemIconsConfig", "EnemiesAssetsConfig",
        "SurvivorAbilitiesConfig", "ResourcesAssetsConfig", "AlertsAssetsConfig", "CraftUpgradesConfig",
        "MissionsConfig", "UnitObjectsConfig", "PickaxeAssetsConfig", "CarouselAssetsConfig", "GachaItemsConfig",
        "GachaItemBenefitsConfig", "TutorialConfig", "SurvivorsDialogsConfig", "ShopConfig", "LootBoxesConfig",
    };
    // GlobalConfig holds developer switches the shipped game reads none of: it ships no document.
    auto game = campfire::testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    std::set<std::string> shipped;
    for (const auto& config : game->Model<campfire::ConfigsProviderService>().AvailableConfigs())
        shipped.insert(engine::di::ShortTypeName(typeid(*config)));
    for (std::string_view name : served) EXPECT_TRUE(shipped.count(std::string(name))) << name << " ships no document";
}

}  // namespace
