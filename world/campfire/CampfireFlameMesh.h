#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine::render {
class MeshBuilderTable;
}

namespace campfire {

// The campfire's flame in two sub-meshes: the flame itself (slot 0) and a wider, taller shell
// around it (slot 1) that a glowing material turns into its halo. Templates name it "flame":
//   { "type": "MeshFilter", "mesh": "flame", "params": { "radius": 0.5, "height": 1.3, "sides": 6,
//     "color": "#FFB040", "top": "#FFE9A0", "halo": "#FF8A3050", "haloScale": 1.45 } }
class CampfireFlameMesh {
public:
    static engine::render::Mesh Build(const engine::render::MeshParams& params);
    static void Register(engine::render::MeshBuilderTable& table);
};

}  // namespace campfire
