#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine::render {

// How a built shape is painted: `color` at the bottom fading to `top` at the top (the same
// colour when no top is given), each face's brightness moved by up to +-`shade` at random
// (seeded), which gives the faceted low-poly look under flat shading.
struct MeshStyle {
    Color color = Color::White();
    Color top = Color::White();
    bool gradient = false;
    float shade = 0.f;
    std::uint32_t seed = 1;
};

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
    Color grass{0.22f, 0.36f, 0.2f};
    Color sand{0.72f, 0.62f, 0.42f};
    Color seabed{0.18f, 0.22f, 0.26f};
};

// Procedural low-poly shapes, flat shaded. Upright solids stand on y = 0 centred on the y axis;
// the icosphere is centred on the origin; disc, quad, island and water lie in the xz plane
// facing up. Out-of-range sizes and counts are clamped to usable values, never undefined.
class MeshBuilders {
public:
    static Mesh Box(glm::vec3 size, const MeshStyle& style = {});
    // A frustum when radiusTop differs from radius; a cone when it is 0.
    static Mesh Cylinder(float radius, float radiusTop, float height, int sides, const MeshStyle& style = {});
    static Mesh Cone(float radius, float height, int sides, const MeshStyle& style = {});
    // subdivisions 0..3; each vertex pushed in or out by up to `jitter` x radius (seeded); then scaled.
    static Mesh Icosphere(float radius, int subdivisions, float jitter, glm::vec3 scale, const MeshStyle& style = {});
    // `height` is the whole height, caps included (at least 2 x radius).
    static Mesh Capsule(float radius, float height, int sides, int rings, const MeshStyle& style = {});
    // A triangular ridge: base `size.x` wide, apex `size.y` high, running `size.z` along z.
    static Mesh Prism(glm::vec3 size, const MeshStyle& style = {});
    // A ring when innerRadius > 0.
    static Mesh Disc(float radius, float innerRadius, int sides, const MeshStyle& style = {});
    static Mesh Quad(float width, float depth, const MeshStyle& style = {});
    // Land at y = 0 inside the shore, a sand band sloping under the water line, sea floor beyond.
    static Mesh Island(const IslandShape& shape);
    // A grid of cells x cells, corners raised or lowered by up to `wave` (seeded) so facets glint.
    static Mesh Water(float width, float depth, int cells, float wave, const MeshStyle& style = {});

    // The shape named in a template ("box", "cylinder", "cone", "icosphere", "capsule", "prism",
    // "disc", "quad", "island", "water") built from its parameters; nullptr for another name.
    static std::shared_ptr<Mesh> Build(std::string_view name, const MeshParams& params);
    static bool Knows(std::string_view name);

    // Paints the faces of a built mesh with a style (used by the builders; public for callers
    // that assemble meshes of their own).
    static void Paint(Mesh& mesh, const MeshStyle& style);
};

}  // namespace engine::render
