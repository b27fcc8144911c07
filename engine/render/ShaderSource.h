#pragma once

#include <string>
#include <vector>

namespace engine {
class Assets;
}

namespace engine::render {

// A world shader a game supplies: GLSL added to the lit program under its own name. The code
// goes into both stages before their main (VERTEX_STAGE or FRAGMENT_STAGE is defined) and
// hooks in by defining, per stage:
//   HAS_DISPLACE       vec4 Displace(vec4 world, vec3 local): moves a vertex in the world
//   HAS_SURFACE_LIGHT  vec3 SurfaceLight(vec3 normal, vec3 world): light added to the surface
// Listed in "Shaders/*.json" documents: [ { "name": "water", "source": "Water.glsl" } ].
struct ShaderSource {
    std::string name;
    std::string code;

    // Every listed shader whose file reads; a bad list or a missing file is logged and skipped.
    static std::vector<ShaderSource> LoadAll(const Assets& assets);
};

}  // namespace engine::render
