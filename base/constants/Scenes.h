#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

// Scene ids; a member's name is the scene's name ("Map_1", "Main_Game", ...).
namespace campfire::Constants::Scenes {

// Scenes that hold a playable map, loaded additively.
CAMPFIRE_ENUM(Maps, std::int32_t,
    Map_1 = 1709236048,
    Map_0_StartCutscene = -320991040,
    Map_0_Pickaxe = 1604607925);

// Scenes that are always part of a run.
CAMPFIRE_ENUM(Static, std::int32_t,
    Main_Loader = -1066217967,
    Main_Game = 1017157114);

}  // namespace campfire::Constants::Scenes
