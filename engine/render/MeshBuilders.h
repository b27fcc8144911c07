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
    // A grid of cells x cells, corners raised or lowered by up to `wave` (seeded) so facets glint.
    static Mesh Water(float width, float depth, int cells, float wave, const MeshStyle& style = {});

    // The shape named in a template ("box", "cylinder", "cone", "icosphere", "capsule", "prism",
    // "disc", "quad", "water") built from its parameters; nullptr for another name (a game's
    // shapes are in its MeshBuilderTable).
    static std::shared_ptr<Mesh> Build(std::string_view name, const MeshParams& params);
    static bool Knows(std::string_view name);

    // Paints the faces of a built mesh with a style (used by the builders; public for callers
    // that assemble meshes of their own).
    static void Paint(Mesh& mesh, const MeshStyle& style);
    // For builders of a game's own shapes: seeded noise in -1..1 (the same for the same seed and
    // index), a convex face turned away from `inside` (degenerate ones dropped), one face's colour.
    static float Noise(std::uint32_t seed, std::uint32_t index);
    static void AddFace(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside);
    static void SetFaceColor(Mesh& mesh, std::size_t triangle, std::uint32_t color);
};

}  // namespace engine::render
