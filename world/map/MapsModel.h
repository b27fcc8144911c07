#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/MapsConfigJson.h"
#include "core/saves/ASavableModel.h"
#include "world/map/MapsModelSave.h"

namespace campfire {

// Which region the player is on, its map id (the key of every per-map document), and the
// region's zones and common settings.
class MapsModel : public ASavableModel<MapsModelSave> {
public:
    explicit MapsModel(engine::di::Injector& injector);
    MapsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, std::vector<MapsConfigJson> configs);

    eGameMaps CurrentMap() const { return SaveData->CurrentMap; }
    std::int32_t CurrentMapID() const { return SaveData->CurrentMapID; }

    // Every configured map id, in document order.
    std::vector<std::int32_t> GetMapIDs() const;
    // The zones and common settings of the current region's first entry; empty when the
    // region has no entry (logged once: a configuration fault).
    const std::vector<MapZoneJson>& GetZonesInfo() const;
    const MapCommonJson& GetMapCommonData() const;

    // The scene name of the map scene now loaded (not saved).
    void SetCurrentSceneMap(std::string scene) { _activeMapScene = std::move(scene); }
    const std::string& ActiveMapScene() const { return _activeMapScene; }

    // The next higher region; the last one stays.
    void SetNextMap();
    void UpdateCurrentMapID(bool save);

private:
    void Start();
    // Brings a loaded record to a configured map, or sets it aside when it names none.
    void CheckRanges();
    const MapsConfigJson* CurrentConfig() const;

    std::vector<MapsConfigJson> _configs;
    std::string _activeMapScene;
    mutable bool _warnedNoRegion = false;
};

}  // namespace campfire
