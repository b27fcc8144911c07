/*
 * Holds the region and map id that MapsModel saves; the defaults stand until a choice is stored.
 */
#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"
#include "ui/enums/eGameMaps.h"

namespace campfire {

struct MapsModelSave : ASaveData {
    eGameMaps CurrentMap = eGameMaps::Undefined;
    std::int32_t CurrentMapID = 0;

    template <class V>
    void Visit(V& v) {
        // Existing saves are tied to these keys.
        v("map", CurrentMap);
        v("mapId", CurrentMapID);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
