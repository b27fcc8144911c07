/*
 * Builds the ground as a polar grid of rings and sides around the centre. ShapeOf only copies
 * template parameters; Build does the clamping, so shapes filled in by code get the same limits.
 * Build finds the shore distance in each direction, roughens it, lays out rings from the centre to
 * the sea floor, joins neighbouring rings with triangles and colours these by band.
 */
#include "world/map/IslandMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/MeshBuilderTable.h"
#include "engine/render/MeshBuilders.h"

namespace campfire {
namespace {

constexpr float kPi = 3.14159265358979f;

// NaN, infinity, zero and negative values all take the fallback, so the ellipse formula never
// divides by zero.
float Positive(float v, float fallback) { return std::isfinite(v) && v > 1e-4f ? v : fallback; }
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
int Count(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
engine::Color Scaled(engine::Color c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}

}  // namespace

IslandShape IslandMesh::ShapeOf(const engine::render::MeshParams& params) {
    IslandShape shape;
    // An unpaired last number is dropped: five numbers give two points, too few for an outline, so
    // Build falls back to the ellipse.
    if (const auto* outline = params.List("outline"))
        for (std::size_t i = 0; i + 1 < outline->size(); i += 2) shape.outline.push_back({(*outline)[i], (*outline)[i + 1]});
    shape.center = {params.Number("centerX", 0.f), params.Number("centerZ", 0.f)};
    // "radius" sets both axes and either one can override it: radius 20 with radiusX 30 gives 30
    // by 20.
    shape.radius = {params.Number("radiusX", params.Number("radius", 30.f)), params.Number("radiusZ", params.Number("radius", 30.f))};
    shape.roughness = params.Number("roughness", shape.roughness);
    shape.beach = params.Number("beach", shape.beach);
    shape.seaDepth = params.Number("seaDepth", shape.seaDepth);
    shape.bumps = params.Number("bumps", shape.bumps);
    shape.sides = params.Integer("sides", shape.sides);
    shape.rings = params.Integer("rings", shape.rings);
    shape.grass = params.ColorOf("color", shape.grass);
    shape.sand = params.ColorOf("sand", shape.sand);
    shape.seabed = params.ColorOf("seabed", shape.seabed);
    return shape;
}

void IslandMesh::Register(engine::render::MeshBuilderTable& table) {
    table.Add("island", [](const engine::render::MeshParams& params) {
        return std::make_shared<engine::render::Mesh>(Build(ShapeOf(params)));
    });
}

engine::render::Mesh IslandMesh::Build(const IslandShape& shape) {
    const int sides = Count(shape.sides, 6, 256);
    const int rings = Count(shape.rings, 2, 64);
    // The shore distance in each direction.
    std::vector<float> shore(sides);
    const bool outlined = shape.outline.size() >= 3;
    for (int s = 0; s < sides; ++s) {
        const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(sides);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        if (outlined) {
            float best = 0.f;
            for (std::size_t i = 0; i < shape.outline.size(); ++i) {  // farthest crossing of the outline
                const glm::vec2 p = shape.outline[i] - shape.center;
                const glm::vec2 q = shape.outline[(i + 1) % shape.outline.size()] - shape.center;
                const glm::vec2 e = q - p;
                // Solves t * dir = p + u * e, with t the distance from the centre and u the place
                // along the edge. For dir (1, 0) and an edge from (10, -5) to (10, 5), den is 10,
                // t is 10 and u is 0.5.
                const float den = dir.x * e.y - dir.y * e.x;
                if (std::abs(den) < 1e-9f) continue;
                const float t = (p.x * e.y - p.y * e.x) / den;
                const float u = (p.x * dir.y - p.y * dir.x) / den;
                // Crossings behind the centre have a negative t and are dropped; both ends of u
                // count, so a ray through a corner is not lost.
                if (t > 0.f && u >= 0.f && u <= 1.f) best = std::max(best, t);
            }
            // No crossing, as can happen with a centre outside the outline, leaves a distance of
            // 1.
            shore[s] = best > 0.f ? best : 1.f;
        } else {
            const glm::vec2 r{Positive(shape.radius.x, 30.f), Positive(shape.radius.y, 30.f)};
            // The ellipse in polar form: radii 30 and 20 give 30 along x, 20 along z and about
            // 23.5 halfway between.
            shore[s] = 1.f / std::sqrt(dir.x * dir.x / (r.x * r.x) + dir.y * dir.y / (r.y * r.y));
        }
    }
    // Rough the shore with smoothed noise (three neighbours), so it never spikes.
    const float rough = std::clamp(Finite(shape.roughness, 0.f), 0.f, 0.5f);
    if (rough > 0.f) {
        std::vector<float> noise(sides);
        for (int s = 0; s < sides; ++s) noise[s] = engine::render::MeshBuilders::Noise(7001u, static_cast<std::uint32_t>(s));
        for (int s = 0; s < sides; ++s) {
            // Adding sides - 1 instead of subtracting 1 keeps the index from going negative at s =
            // 0. Noise of 0, 1, 0 averages to 0.5, so with roughness 0.12 a shore of 30 moves to
            // 31.8.
            const float n = (noise[(s + sides - 1) % sides] + 2.f * noise[s] + noise[(s + 1) % sides]) / 4.f;
            shore[s] *= 1.f + rough * n;
        }
    }
    const float beach = std::max(Finite(shape.beach, 4.f), 0.1f);
    const float sea = std::max(Finite(shape.seaDepth, 2.5f), 0.1f);
    const float bumps = std::clamp(Finite(shape.bumps, 0.f), 0.f, 2.f);
    // Ring radii as a distance from the shore: inland rings at even fractions, then the beach
    // (its top, the water line, a little beyond) and the sea floor.
    struct Ring {
        float fraction;      // of the way to the shore (inland rings), or 1
        float offset;        // world units beyond that point (negative: inland)
        float height;
        int band;            // 0 grass, 1 sand, 2 seabed
    };
    std::vector<Ring> ringList;
    // The fraction stops short of 1 (0.9 with ten rings); the next ring, at the top of the beach,
    // closes the land.
    for (int r = 0; r < rings; ++r) ringList.push_back({static_cast<float>(r) / static_cast<float>(rings), 0.f, 0.f, 0});
    ringList.push_back({1.f, -beach, 0.f, 0});
    // With a shore of 30, beach 4 and sea depth 2.5, the last five rings lie at 26, 28.6, 30, 33.2
    // and 42, at heights 0, -0.12, -0.45, -1.5 and -2.5.
    ringList.push_back({1.f, -beach * 0.35f, -0.12f, 1});
    ringList.push_back({1.f, 0.f, -0.45f, 1});
    ringList.push_back({1.f, beach * 0.8f, -sea * 0.6f, 2});
    ringList.push_back({1.f, beach * 3.f, -sea, 2});
    auto point = [&](std::size_t ring, int side) {
        const Ring& r = ringList[ring];
        // Side number "sides" wraps to side 0, which closes each ring without a seam.
        const int s = side % sides;
        const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(sides);
        // Where the shore is nearer than the beach is wide, the inland rings collapse onto the
        // centre and the water line moves out to the beach width: shore 2 with beach 4 puts it at
        // 4.
        float dist = std::max(shore[s] - beach, 0.f) * r.fraction + (r.fraction >= 1.f ? beach + r.offset : 0.f);
        float height = r.height;
        glm::vec2 xz = shape.center + glm::vec2(std::cos(a), std::sin(a)) * dist;
        // The centre stays a single point, and the beach's top ring is left out by its nonzero
        // offset, so the land meets the sand unjittered at y = 0.
        if (ring > 0 && r.band == 0 && r.offset == 0.f) {  // inland: jitter the grid a little
            // Each corner is computed again for every face that touches it; a key made only of
            // ring and side gives the same jitter each time, so no gaps open. With at most 256
            // sides, keys of different rings cannot collide.
            const std::uint32_t k = static_cast<std::uint32_t>(ring * 1000 + s);
            const float cell = std::max(shore[s] - beach, 1.f) / static_cast<float>(rings);
            xz += glm::vec2(engine::render::MeshBuilders::Noise(11u, k), engine::render::MeshBuilders::Noise(13u, k)) * cell * 0.3f;
            height += bumps * 0.5f * (engine::render::MeshBuilders::Noise(17u, k) + 1.f);
        }
        return glm::vec3(xz.x, height, xz.y);
    };
    engine::render::Mesh mesh;
    std::vector<int> bands;
    const glm::vec3 below{0.f, -1e4f, 0.f};
    for (std::size_t ring = 0; ring + 1 < ringList.size(); ++ring) {
        for (int s = 0; s < sides; ++s) {
            const glm::vec3 a = point(ring, s), b = point(ring, s + 1), c = point(ring + 1, s + 1), d = point(ring + 1, s);
            const std::size_t before = mesh.TriangleCount();
            // Here a and b are both the centre, so the triangle a, b, c would have no area.
            if (ring == 0) {
                engine::render::MeshBuilders::AddFace(mesh, a, c, d, below);
            } else {
                engine::render::MeshBuilders::AddFace(mesh, a, b, c, below);
                engine::render::MeshBuilders::AddFace(mesh, a, c, d, below);
            }
            // Counted from the mesh so that bands stays in step with its triangles, however many
            // AddFace added. The outer ring decides the colour, so sand starts right beyond the
            // beach's top ring.
            for (std::size_t t = before; t < mesh.TriangleCount(); ++t) bands.push_back(ringList[ring + 1].band);
        }
    }
    mesh.RecalculateBounds();
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        // Each triangle is tinted a little by its own index: noise of 0.5 brightens its colour by
        // 4 percent, clamped to 1 per channel.
        const engine::Color base = bands[t] == 0 ? shape.grass : bands[t] == 1 ? shape.sand : shape.seabed;
        engine::render::MeshBuilders::SetFaceColor(mesh, t, Scaled(base, 1.f + 0.08f * engine::render::MeshBuilders::Noise(23u, static_cast<std::uint32_t>(t))).ToRgba32());
    }
    return mesh;
}

}  // namespace campfire
