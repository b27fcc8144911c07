#pragma once

#include "base/constants/Scenes.h"

namespace campfire {

// The scene that holds a region's map.
struct MapLinkAttribute {
    Constants::Scenes::Maps Map = Constants::Scenes::Maps::Map_1;
};

}  // namespace campfire
