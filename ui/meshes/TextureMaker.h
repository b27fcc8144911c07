#pragma once

#include <string>

#include "engine/render/Mesh.h"

namespace campfire {

// Paints sprites into an off-screen target and reads the result back into a texture. The
// engine has no render targets yet, so only the parts that need none are here: the grid
// mesh every draw uses and the result's name. Painting comes with render targets.
class TextureMaker {
public:
    // w x h cells over the unit square, rows from the bottom, columns from the left; each cell
    // has its own four corners (z = 0). Channel 0 repeats the position, channel 1 holds the
    // cell's centre and channel 2 its half size, so a material can work per cell. Counts
    // below 1 are taken as 1.
    static engine::render::MeshPtr BuildGridMesh(int w, int h);

    // "texture_{width}x{height}".
    static std::string ResultName(int width, int height);
};

}  // namespace campfire
