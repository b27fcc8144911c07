/*
 * Builds a region's log label from its map id and type name.
 */
#include "config/MapsConfigJson.h"

#include "base/json/TryEnum.h"

namespace campfire {

std::string MapsConfigJson::ToString() const {
    return "[" + std::to_string(MapID) + "] - " + TryEnum<eGameMaps>::Text(MapType);
}

}  // namespace campfire
