/*
 * Holds the fixed table of start-up documents and the entries built from it. The constructor makes
 * one unregistered entry per table row, and Register() later fills in that entry's document name,
 * item class and parser. Registration never adds or reorders entries, so they stay in table order
 * whatever order the subsystems register in.
 */
#include "core/configs/ConfigCatalogue.h"

#include <algorithm>
#include <iterator>

#include "engine/log/Log.h"

namespace campfire {

namespace {
// `recordClass` is compared as an exact string with the name passed to Register(), so a row
// spelled differently from its class would stay without a parser.
struct StartupDocument {
    std::string_view recordClass;
    int index;
};

// Only map 1's per-map documents are read at start; the other maps read theirs on first use.
// "RewradedConfigJson" keeps the spelling of the shipped document: do not correct it.
constexpr StartupDocument kStartupDocuments[] = {
    {"CraftUpgradeJson", 0},        {"GachaItemBenefitJson", 0},        {"GachaItemsRarityJson", 0},
    {"GachaItemJson", 0},           {"GachaLootBoxJson", 0},            {"LostTempleUpgradesJson", 0},
    {"MapDataDepositeJson", 1},     {"MapDataFacilityJson", 1},         {"MapDataEnemyJson", 1},
    {"MapDataObjectiveJson", 1},    {"MapsConfigJson", 0},              {"MapDataSoulsJson", 1},
    {"MapDataSlimesCommonJson", 1}, {"MapDataSlimesGenerationJson", 1}, {"MissionJson", 1},
    {"ObservatoryUpgradesJson", 0}, {"OfflineProgressJson", 0},         {"PickaxeCommonJson", 0},
    {"PickaxeEnemiesJson", 0},      {"PickaxeLootBaseJson", 0},         {"PickaxeLootGenerationJson", 0},
    {"PickaxePickDropChancesJson", 0}, {"PickaxePickUpgradesJson", 0},  {"RefineryJson", 0},
    {"RefineryReceiptJson", 0},     {"ResourcesJson", 0},               {"RewardedCarouselJson", 0},
    {"RewradedConfigJson", 0},      {"RewardedLuckyWheelJson", 0},      {"SurvivorJson", 0},
    {"WorkbenchJson", 0},           {"WorkbenchReceiptsJson", 0},       {"ShopOfferJson", 0},
    {"ShopDailyOfferPoolJson", 0},  {"ShopLootBoxJson", 0},
};
}  // namespace

ConfigCatalogue::ConfigCatalogue() {
    _entries.reserve(std::size(kStartupDocuments));
    // The three empty fields are the document name, item class and parser; Registered() is false
    // until Register() sets them.
    for (const auto& d : kStartupDocuments) _entries.push_back(Entry{std::string(d.recordClass), d.index, {}, {}, {}});
}

// Looks at the table, not the entries, so the answer does not depend on registration. The map
// index is ignored: "MissionJson" gives true although only its map 1 document is listed.
bool ConfigCatalogue::IsPreloaded(std::string_view recordClass) {
    return std::any_of(std::begin(kStartupDocuments), std::end(kStartupDocuments),
                       [&](const StartupDocument& d) { return d.recordClass == recordClass; });
}

// Stops at the first match, as Register() does, so each record class may have only one row in the
// table.
const ConfigCatalogue::Entry* ConfigCatalogue::Find(std::string_view recordClass) const {
    for (const auto& e : _entries)
        if (e.recordClass == recordClass) return &e;
    return nullptr;
}

bool ConfigCatalogue::Register(std::string_view recordClass, std::string_view documentName,
                               std::string_view itemClass, Parser parser) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.recordClass == recordClass; });
    if (it == _entries.end()) {
        engine::log::Warning("CONFIGS :: " + std::string(recordClass) + " is not read at start-up; it is read on first use");
        return false;
    }
    if (documentName.empty()) {
        engine::log::Error("CONFIGS :: " + std::string(recordClass) + " names no document (kCustomName); it is not preloaded");
        return false;
    }
    // Both checks come before the first write, so a refused registration leaves the entry as it
    // was. Registering the same class again overwrites the earlier values.
    it->documentName = std::string(documentName);
    it->itemClass = std::string(itemClass);
    it->parse = std::move(parser);
    return true;
}

}  // namespace campfire
