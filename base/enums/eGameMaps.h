#pragma once

#include <array>
#include <cstdint>

#include "base/constants/Scenes.h"
#include "base/enums/EnumAttributeTable.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/attributes/MapLinkAttribute.h"

namespace campfire {

// Regions, played in ascending value.
CAMPFIRE_ENUM(eGameMaps, std::int32_t,
    Undefined = 0,
    CrashSite = 100,
    Forest = 200,
    Ruins = 300);

// Every region so far lives in the same map scene.
template <>
struct EnumAttributeTable<eGameMaps, MapLinkAttribute> {
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eGameMaps, MapLinkAttribute>>({
        {eGameMaps::CrashSite, {Constants::Scenes::Maps::Map_1}},
        {eGameMaps::Forest, {Constants::Scenes::Maps::Map_1}},
        {eGameMaps::Ruins, {Constants::Scenes::Maps::Map_1}},
    });
};

}  // namespace campfire
