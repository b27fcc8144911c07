/*
 * Turns a scene id from either enum into its name. Both overloads cast to int and search one
 * shared table, so Static and Maps must not share a numeric value: of two equal keys only one row
 * would be kept.
 */
#include "core/scenes/ScenesData.h"

#include <stdexcept>
#include <unordered_map>

namespace campfire {

namespace {
const std::unordered_map<int, std::string>& SceneMap() {
    // Built on the first lookup and then reused, so it is filled even when that call comes during
    // static initialisation.
    static const std::unordered_map<int, std::string> map = {
        {static_cast<int>(Static::Main_Loader), ScenesData::STATIC_MAIN_LOADER},
        {static_cast<int>(Static::Main_Game), ScenesData::STATIC_MAIN_GAME},
        {static_cast<int>(Maps::Map_1), ScenesData::MAPS_MAP_1},
        {static_cast<int>(Maps::Map_0_StartCutscene), ScenesData::MAPS_MAP_0_STARTCUTSCENE},
        {static_cast<int>(Maps::Map_0_Pickaxe), ScenesData::MAPS_MAP_0_PICKAXE},
    };
    return map;
}

const std::string& Lookup(int id) {
    const auto& map = SceneMap();
    auto it = map.find(id);
    // An enum value added without a row above still compiles and throws here on its first lookup.
    if (it == map.end()) throw std::out_of_range("scene id " + std::to_string(id) + " is not in the catalogue");
    return it->second;
}
}  // namespace

std::string ScenesData::GetSceneName(Maps scene) { return Lookup(static_cast<int>(scene)); }
std::string ScenesData::GetSceneName(Static scene) { return Lookup(static_cast<int>(scene)); }

}  // namespace campfire
