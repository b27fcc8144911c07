#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/MapDataFacilityJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/facilities/MapFacilitiesModelSave.h"
#include "world/facilities/MapFacility.h"

namespace engine {
class Component;
}

namespace campfire {

class MapsModel;

// The fixed buildings of the maps and their levels. The campfire level kept here gates much of
// the game; it changes only upward, one step per UpgradeFacility.
class MapFacilitiesModel : public ASavableModel<MapFacilitiesModelSave> {
public:
    explicit MapFacilitiesModel(engine::di::Injector& injector);
    // Without the injection framework: the configuration lists by map id, and the current id.
    MapFacilitiesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                       std::map<std::int32_t, std::vector<MapDataFacilityJson>> configs, std::int32_t currentMapId);

    // Called by each facility view when it starts; null when the map configures no such
    // facility and nothing is saved for it.
    MapFacility* RegisterFacility(eFacilityType type, engine::Component* view);
    void UnregisterFacility(eFacilityType type);
    MapFacility* GetFacility(eFacilityType type) const;

    // The saved level; else the start level configured on the current map; else 0. Works
    // before any view has registered.
    int GetFacilityLevel(eFacilityType type) const;
    // The active campfire's saved level; before a campfire has registered, its saved or
    // configured level (logged once).
    int CampfireLevel() const;

    void UpgradeFacility(eFacilityType type);

    void SetCampfireUpgradeActive(bool active) { _isCampfireUpgradeActive = active; }
    bool IsCampfireUpgradeActive() const { return _isCampfireUpgradeActive; }

    // The configuration of the current map for that type (the last entry); null without one.
    const MapDataFacilityJson* GetConfig(eFacilityType type) const;

    engine::Event<eFacilityType> OnFacilityLevelup;

private:
    void Start();
    std::shared_ptr<FacilitySaveData> FindSave(eFacilityType type) const;
    std::int32_t CurrentMapID() const;

    std::map<std::int32_t, std::vector<MapDataFacilityJson>> _configs;
    MapsModel* _maps = nullptr;
    std::int32_t _fixedMapId = 0;
    std::vector<std::unique_ptr<MapFacility>> _active;
    bool _isCampfireUpgradeActive = false;
    mutable bool _warnedNoCampfire = false;
};

}  // namespace campfire
