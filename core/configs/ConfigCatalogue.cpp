#include "core/configs/ConfigCatalogue.h"

#include <iterator>

#include "engine/log/Log.h"

namespace campfire {

namespace {
struct StartupDocument {
    const char* recordClass;
    const char* itemClass;  // null: the record class itself
    const char* documentName;
    int index;
};

// Only map 1's per-map documents are read at start; the other maps read theirs on first use.
constexpr StartupDocument kStartupDocuments[] = {
    {"CraftUpgradeJson", nullptr, "CraftUpgrades", 0},
    {"GachaItemBenefitJson", nullptr, "GachaItemBenefits", 0},
    {"GachaItemsRarityJson", nullptr, "GachaItemRarities", 0},
    {"GachaItemJson", nullptr, "GachaItems", 0},
    {"GachaLootBoxJson", nullptr, "GachaLootBoxes", 0},
    {"LostTempleUpgradesJson", nullptr, "LostTemple", 0},
    {"MapDataDepositeJson", nullptr, "MapDataDeposites_", 1},
    {"MapDataFacilityJson", nullptr, "MapDataFacilities_", 1},
    {"MapDataEnemyJson", nullptr, "MapEnemies_", 1},
    {"MapDataObjectiveJson", nullptr, "MapObjectives_", 1},
    {"MapsConfigJson", nullptr, "MapsConfig", 0},
    {"MapDataSoulsJson", nullptr, "MapSouls_", 1},
    {"MapDataSlimesCommonJson", nullptr, "MapSlimesCommon_", 1},
    {"MapDataSlimesGenerationJson", nullptr, "MapSlimesGeneration_", 1},
    {"MissionJson", nullptr, "MissionsList_", 1},
    {"ObservatoryUpgradesJson", nullptr, "Observatory", 0},
    {"OfflineProgressJson", nullptr, "OfflineProgress", 0},
    {"PickaxeCommonJson", nullptr, "PickaxeCommon", 0},
    {"PickaxeEnemiesJson", nullptr, "PickaxeEnemies", 0},
    {"PickaxeLootBaseJson", nullptr, "PickaxeLootBase", 0},
    {"PickaxeLootGenerationJson", nullptr, "PickaxeLootGeneration", 0},
    {"PickaxePickDropChancesJson", nullptr, "PickaxePickDropChances", 0},
    {"PickaxePickUpgradesJson", nullptr, "PickaxePickUpgrades", 0},
    {"RefineryJson", nullptr, "Refinery", 0},
    {"RefineryReceiptJson", "CraftingReceiptJson", "RefineryReceipts", 0},
    {"ResourcesJson", nullptr, "Resources", 0},
    {"RewardedCarouselJson", nullptr, "RewardedCarousel", 0},
    {"RewradedConfigJson", nullptr, "RewradedConfig", 0},
    {"RewardedLuckyWheelJson", nullptr, "RewardedLuckyWheel", 0},
    {"SurvivorJson", nullptr, "SurvivorsList", 0},
    {"WorkbenchJson", nullptr, "Workbench", 0},
    {"WorkbenchReceiptsJson", "CraftingReceiptJson", "WorkbenchReceipts", 0},
    {"ShopOfferJson", nullptr, "ShopOffers", 0},
    {"ShopDailyOfferPoolJson", nullptr, "ShopDailyOfferPools", 0},
    {"ShopLootBoxJson", nullptr, "ShopLootBoxes", 0},
};
}  // namespace

ConfigCatalogue::ConfigCatalogue() {
    _entries.reserve(std::size(kStartupDocuments));
    for (const auto& d : kStartupDocuments)
        _entries.push_back(Entry{d.recordClass, d.itemClass ? d.itemClass : d.recordClass, d.documentName, d.index, {}});
}

const ConfigCatalogue::Entry* ConfigCatalogue::Find(std::string_view recordClass) const {
    for (const auto& e : _entries)
        if (e.recordClass == recordClass) return &e;
    return nullptr;
}

ConfigCatalogue::Entry* ConfigCatalogue::FindEntry(std::string_view recordClass) {
    return const_cast<Entry*>(static_cast<const ConfigCatalogue&>(*this).Find(recordClass));
}

bool ConfigCatalogue::Register(std::string_view recordClass, Parser parser) {
    Entry* entry = FindEntry(recordClass);
    if (!entry) {
        engine::log::Warning("CONFIGS :: " + std::string(recordClass) + " is not read at start-up; it is read on first use");
        return false;
    }
    entry->parse = std::move(parser);
    return true;
}

bool ConfigCatalogue::Register(std::string_view recordClass, std::string_view documentName,
                               std::string_view itemClass, Parser parser) {
    Entry* entry = FindEntry(recordClass);
    if (!entry) return Register(recordClass, std::move(parser));
    // The preload caches under the name the readers will ask for, so the record class wins.
    if (entry->documentName != documentName) {
        engine::log::Warning("CONFIGS :: " + entry->recordClass + " names its document \"" + std::string(documentName) +
                             "\", not \"" + entry->documentName + "\"");
        entry->documentName = std::string(documentName);
    }
    if (entry->itemClass != itemClass)
        engine::log::Warning("CONFIGS :: " + entry->recordClass + " is preloaded as a list of " +
                             std::string(itemClass) + ", not of " + entry->itemClass);
    entry->itemClass = std::string(itemClass);
    entry->parse = std::move(parser);
    return true;
}

}  // namespace campfire
