#include "core/saves/SaveRecordCatalogue.h"

#include "engine/log/Log.h"

namespace campfire {

const std::array<std::string_view, SaveRecordCatalogue::kRecordCount>& SaveRecordCatalogue::PreloadOrder() {
    static constexpr std::array<std::string_view, kRecordCount> kOrder = {
        "CraftUpgradesModelSave",   "GachaItemsModelSave",        "GameSettingsModelSave",
        "GachaLootBoxesModelSave",  "MapDepositesModelSave",      "MapEnemiesModellSave",
        "MapFacilitiesModelSave",   "MapObjectivesModelSave",     "MapSlimesModelSave",
        "MapsModelSave",            "MapSoulsModelSave",          "MissionsModelSave",
        "ObservatoryModelSave",     "LostTempleModelSave",        "OfflineProgressModelSave",
        "PickaxeModelSave",         "ResourcesCraftingModelSave", "ResourcesModelSave",
        "RewardedCarouselModelSave", "RewardedLuckyWheelModelSave", "StorageModelSave",
        "SurvivorsModelSave",       "TutorialModelSave",          "ShopModelSave",
        "VIPBonusModelSave",        "AnalyticsModelSave",
    };
    return kOrder;
}

void SaveRecordCatalogue::Register(std::string name, const SaveCodec& codec) {
    auto [it, added] = _codecs.try_emplace(std::move(name), &codec);
    if (!added && it->second != &codec) {
        engine::log::Warning("SAVES :: " + it->first + " was registered twice with different record types; the later wins");
        it->second = &codec;
    }
}

const SaveCodec* SaveRecordCatalogue::Find(std::string_view name) const {
    const auto it = _codecs.find(std::string(name));
    return it == _codecs.end() ? nullptr : it->second;
}

}  // namespace campfire
