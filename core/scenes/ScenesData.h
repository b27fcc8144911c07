#pragma once

#include <string>

#include "base/constants/Scenes.h"

namespace campfire {

using Static = Constants::Scenes::Static;
using Maps = Constants::Scenes::Maps;

// The catalogue of the game's scenes: ids to names.
class ScenesData {
public:
    static constexpr const char* STATIC_MAIN_LOADER = "Main_Loader";
    static constexpr const char* STATIC_MAIN_GAME = "Main_Game";
    static constexpr const char* MAPS_MAP_1 = "Map_1";
    static constexpr const char* MAPS_MAP_0_STARTCUTSCENE = "Map_0_StartCutscene";
    static constexpr const char* MAPS_MAP_0_PICKAXE = "Map_0_Pickaxe";

    // The name for a catalogue id; an id outside the catalogue is a programming error and throws.
    static std::string GetSceneName(Maps scene);
    static std::string GetSceneName(Static scene);
};

}  // namespace campfire
