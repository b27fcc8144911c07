#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "world/ambience/AmbienceView.h"

namespace engine {
class Random;
}

namespace campfire {

// The grids and timings of the night ambience: where rain waves emit, which ground points
// lightning and eyes may use, and how long each routine waits.
class AmbienceGrid {
public:
    AmbienceGrid() = delete;

    struct RainEmitter {
        glm::vec3 position{0.f};
        int count = 0;
    };

    // Particles per rain emitter: the ease-in-square of how far the view is zoomed in, times
    // the base count, at least one.
    static int RainCountPerEmitter(float normalizedZoom, int baseCount);
    // One wave: emitters on a grid of the rain shape's size (sx, sy) covering the view, 10
    // units above the look point, none within min(sx, sy) / 2 + range of the campfire.
    static std::vector<RainEmitter> RainWave(const AmbienceView& view, glm::vec2 shapeScale, int baseCount, const AmbienceCampfire& fire);

    // Ground points of an xSize x zSize grid over the view, at least range + offset from the
    // campfire; replaces the cache's contents.
    static void ScreenPositions(std::vector<glm::vec3>& cache, const AmbienceView& view, int xSize, int zSize, float offset,
                                const AmbienceCampfire& fire);
    // Rows of a grid `columns` wide on a screen of `aspect`: floor(columns / aspect), at least 1.
    static int GridRows(int columns, float aspect);

    // Whole seconds between lightning strikes: floor(uniform(0.75 d, 1.25 d)).
    static float LightningInterval(engine::Random& random, float delay);
    // Between two eyes of a group: uniform(0.1, 0.5) s, cut to hundredths.
    static float EyesGap(engine::Random& random);
    // After a group: uniform(0.75 d, 1.25 d) s, cut to hundredths.
    static float EyesPause(engine::Random& random, float delay);
    // Members of one eye group: 1 to 3.
    static int EyesGroupSize(engine::Random& random);
};

}  // namespace campfire
