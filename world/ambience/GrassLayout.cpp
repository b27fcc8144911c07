/*
 * Fills a square grid around the patch's origin with one jittered transform per cell and keeps
 * those whose (x, z) falls inside the outline. It holds no state of its own: the result follows
 * from the parameters, the outline and the random stream passed in, which moves on with each cell.
 */
#include "world/ambience/GrassLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/random/Random.h"
#include "base/geometry/VectorExtensions.h"

namespace campfire {

std::vector<glm::mat4> GrassLayout::Build(const GrassLayoutParams& params, const glm::vec3& origin, std::span<const glm::vec2> polygon,
                                          engine::Random& random) {
    std::vector<glm::mat4> out;
    const int n = params.meshesPerLine;
    // An outline needs three corners; a huge grid is a broken document, not a field.
    if (n <= 0 || n > 4096 || polygon.size() < 3 || !std::isfinite(params.areaSize)) return out;
    const float jitter = std::isfinite(params.random) ? std::clamp(params.random, 0.f, 0.5f) : 0.f;
    const float offset = std::isfinite(params.centerOffset) ? params.centerOffset : 0.f;
    const float step = params.areaSize / static_cast<float>(n);
    // The halving is integer division: areaSize 10 with 5 cells gives step 2 and lines from -4 to
    // 4, while areaSize 8 with 4 cells gives lines from -4 to 2, before centerOffset.
    const float start = step * -static_cast<float>(n / 2);
    const glm::mat4 turn =
        glm::rotate(glm::mat4(1.f), glm::radians(std::isfinite(params.rotation) ? params.rotation : 0.f), glm::vec3(0.f, 1.f, 0.f));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Drawn before the outline test, so rejected cells use up numbers too and reshaping
            // the outline leaves the other cells' jitter unchanged.
            const float jx = random.Range(-jitter, jitter);
            const float jz = random.Range(-jitter, jitter);
            const float x = origin.x + start + step * static_cast<float>(i) + offset + jx;
            const float z = origin.z + start + step * static_cast<float>(j) + offset + jz;
            if (!VectorExtensions::exIsInsidePolygon({x, z}, polygon)) continue;
            out.push_back(glm::translate(glm::mat4(1.f), {x, origin.y, z}) * turn);
        }
    }
    return out;
}

}  // namespace campfire
