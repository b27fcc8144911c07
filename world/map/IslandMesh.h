#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine::render {
class MeshBuilderTable;
}

namespace campfire {

// The shoreline of an island: either an outline polygon (x, z pairs, around a point inside
// from which every outline point is visible) or an ellipse roughened by seeded noise.
struct IslandShape {
    std::vector<glm::vec2> outline;
    glm::vec2 center{0.f};
    glm::vec2 radius{30.f, 30.f};
    float roughness = 0.12f;  // radial noise, as a fraction of the radius
    float beach = 4.f;        // width of the sand band, world units
    float seaDepth = 2.5f;    // how deep the ground falls beyond the shore
    float bumps = 0.f;        // height noise of the land, world units (keep small: land is y = 0)
    int sides = 48;
    int rings = 10;
    engine::Color grass{0.22f, 0.36f, 0.2f};
    engine::Color sand{0.72f, 0.62f, 0.42f};
    engine::Color seabed{0.18f, 0.22f, 0.26f};
};

// The island's ground, flat shaded, in the xz plane facing up: land at y = 0 inside the shore,
// a sand band sloping under the water line, sea floor beyond. Templates name it "island":
//   { "mesh": "island", "params": { "outline": [[x, z], ...], "beach": 4, "color": "#38593A" } }
class IslandMesh {
public:
    static engine::render::Mesh Build(const IslandShape& shape);
    // The shape from a template's parameters (the IslandShape members by name; "color" is the grass).
    static IslandShape ShapeOf(const engine::render::MeshParams& params);
    static void Register(engine::render::MeshBuilderTable& table);
};

}  // namespace campfire
