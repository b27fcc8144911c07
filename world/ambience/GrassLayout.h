#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Random;
}

namespace campfire {

// Where the blades of one grass patch stand: a square grid of n x n cells around the
// patch's origin, each cell jittered, kept when it falls inside the patch's outline.
struct GrassLayoutParams {
    float random = 0.15f;       // largest jitter per axis, clamped to [0, 0.5]
    float centerOffset = 0.5f;  // added to x and z of every cell
    float areaSize = 0.f;       // side of the grid, world units
    int meshesPerLine = 0;      // cells per side
    float rotation = 90.f;      // degrees about the vertical axis, every blade
};

class GrassLayout {
public:
    GrassLayout() = delete;

    // The blade transforms for a patch at `origin` clipped to `polygon` ((x, z) corners). Jitter
    // is drawn x then z per cell, columns (x) outer, rows (z) inner.
    static std::vector<glm::mat4> Build(const GrassLayoutParams& params, const glm::vec3& origin, std::span<const glm::vec2> polygon,
                                        engine::Random& random);
};

}  // namespace campfire
