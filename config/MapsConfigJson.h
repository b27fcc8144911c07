#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/MapCommonJson.h"
#include "config/MapInfoJson.h"
#include "config/MapZoneJson.h"
#include "base/enums/eGameMaps.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// One region of the "MapsConfig" document. MapID keys every per-map document of the region.
struct MapsConfigJson {
    static constexpr std::string_view kCustomName = "MapsConfig";

    std::int32_t MapID = 0;
    eGameMaps MapType = eGameMaps::Undefined;
    MapInfoJson Info;
    MapCommonJson Common;
    std::vector<MapZoneJson> Zones;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MapID", MapID);
        r.Read("MapType", MapType);
        r.Read("Info", Info);
        r.Read("Common", Common);
        r.Read("Zones", Zones);
    }

    // "[1] - CrashSite", for log lines.
    std::string ToString() const;
};

}  // namespace campfire
