#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/saves/SaveCodec.h"

namespace campfire {

// The save records the start-up preload reads, in its fixed order, and the record types that
// subsystems have registered for those names. Bound as a cross-context singleton by
// LocalSaveManagerContext; a subsystem declares its record once, in its bindings
// (`b.SaveRecord<StorageModelSave>()`), and the record's class name is its document name.
// A name nobody registered is still read by the preload but not parsed or cached.
class SaveRecordCatalogue {
public:
    // Some names keep the spelling of documents already on players' phones
    // ("MapEnemiesModellSave"): do not correct them.
    static constexpr auto kPreloadOrder = std::to_array<std::string_view>({
        "CraftUpgradesModelSave",   "GachaItemsModelSave",        "GameSettingsModelSave",
        "GachaLootBoxesModelSave",  "MapDepositesModelSave",      "MapEnemiesModellSave",
        "MapFacilitiesModelSave",   "MapObjectivesModelSave",     "MapSlimesModelSave",
        "MapsModelSave",            "MapSoulsModelSave",          "MissionsModelSave",
        "ObservatoryModelSave",     "LostTempleModelSave",        "OfflineProgressModelSave",
        "PickaxeModelSave",         "ResourcesCraftingModelSave", "ResourcesModelSave",
        "RewardedCarouselModelSave", "RewardedLuckyWheelModelSave", "StorageModelSave",
        "SurvivorsModelSave",       "TutorialModelSave",          "ShopModelSave",
        "VIPBonusModelSave",        "AnalyticsModelSave",
    });
    static constexpr std::size_t kRecordCount = kPreloadOrder.size();
    static std::span<const std::string_view> PreloadOrder() { return kPreloadOrder; }
    static bool IsPreloaded(std::string_view name);

    template <class T>
    void Register() {
        Register(SaveCodec::Of<T>());
    }
    // The type under another name (tests; records shared by two documents).
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), SaveCodec::Of<T>());
    }
    void Register(const SaveCodec& codec) { Register(codec.name, codec); }
    void Register(std::string name, const SaveCodec& codec);

    // The codec registered for the name, or null.
    const SaveCodec* Find(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, const SaveCodec*> _codecs;
};

}  // namespace campfire
