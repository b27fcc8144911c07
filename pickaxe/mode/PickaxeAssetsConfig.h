#pragma once

#include <string>
#include <vector>

#include "base/enums/ePickaxeLocations.h"
#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

// A boss of a location: its unit template (under "Templates") and the icon of its popup.
struct MapUnitData {
    std::string Unit;
    std::string Icon;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Unit", Unit);
        r.Read("Icon", Icon);
    }
};

// What one location of the expedition looks like: its scenery ring, its loot obstacle and its
// bosses in fight order (templates under "Templates").
struct MapData {
    ePickaxeLocations Location = ePickaxeLocations::Undefined;
    std::string Map;
    std::string LootObstackle;
    std::vector<MapUnitData> Units;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Location", Location);
        r.Read("Map", Map);
        r.Read("LootObstackle", LootObstackle);
        r.Read("Units", Units);
    }
};

// The expedition's scenery, obstacles and bosses by location.
class PickaxeAssetsConfig : public AAssetConfig {
public:
    MapUnitData DefaultEnemy;
    std::string DefaultMap;
    std::vector<MapData> Maps;

    void ReadFields(JsonFieldReader& r) {
        r.Read("DefaultEnemy", DefaultEnemy);
        r.Read("DefaultMap", DefaultMap);
        r.Read("Maps", Maps);
    }

    const MapData* GetData(ePickaxeLocations location) const {
        for (const auto& data : Maps)
            if (data.Location == location) return &data;
        return nullptr;
    }
    const std::string& GetPickaxeMap(ePickaxeLocations location) const {
        const MapData* data = GetData(location);
        return data ? data->Map : DefaultMap;
    }
    // Empty when the location has no entry.
    std::string GetObstackle(ePickaxeLocations location) const {
        const MapData* data = GetData(location);
        return data ? data->LootObstackle : std::string();
    }
    const MapUnitData& GetBossUnitData(ePickaxeLocations location, int index) const {
        const MapData* data = GetData(location);
        if (!data || data->Units.empty()) return DefaultEnemy;
        const int count = static_cast<int>(data->Units.size());
        return data->Units[static_cast<std::size_t>(((index % count) + count) % count)];
    }
};

}  // namespace campfire
