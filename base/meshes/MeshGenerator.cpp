/*
 * Builds ring sectors and planes as vertex and index lists and caches them by a text key made of
 * the parameters. Each builder returns the stored mesh when the key is known; otherwise it fills a
 * new one, recalculates normals and bounds, and stores it. Callers with equal parameters share one
 * mesh object.
 */
#include "base/meshes/MeshGenerator.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"

namespace campfire {
namespace {

using engine::render::Mesh;
using engine::render::MeshPtr;

// Runs before the key is made, so steps 0 and 1 share one mesh; the warning is logged even when
// the mesh is already cached.
int UsableStep(int step, const char* what) {
    if (step >= 1) return step;
    engine::log::Warning(std::string("MESH :: ") + what + " with step " + std::to_string(step) + "; built with step 1");
    return 1;
}

// 0 degrees gives (0, 0, distance) and 90 degrees gives (distance, 0, 0).
glm::vec3 Heading(float degrees, float distance) {
    const float a = glm::radians(degrees);
    return {std::sin(a) * distance, 0.f, std::cos(a) * distance};
}

// The upward normal is a starting value; the builders finish with RecalculateNormals.
void AddVertex(Mesh& mesh, const glm::vec3& p) { mesh.Vertices().push_back({p, {0.f, 1.f, 0.f}, 0xFFFFFFFFu}); }

void Triangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.Indices().insert(mesh.Indices().end(), {a, b, c});
}

}  // namespace

MeshGenerator& MeshGenerator::Of(engine::Runtime& runtime) {
    auto& root = runtime.Injection();
    // Made on first use and kept by the process root.
    if (auto* generator = root.TryGet<MeshGenerator>()) return *generator;
    auto generator = std::make_shared<MeshGenerator>();
    // Taken before the move below, which leaves the shared pointer null.
    MeshGenerator& ref = *generator;
    root.BindValue<MeshGenerator>(ref, std::move(generator));
    return ref;
}

// Without a precision argument, to_chars keeps different floats apart in the keys; a fixed number
// of decimals could give two close sizes the same mesh.
std::string MeshGenerator::Number(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

MeshPtr MeshGenerator::createDonutBlock2D(float size, float radius, float width, int step) {
    step = UsableStep(step, "ring sector");
    const std::string key = "donut_2d_" + Number(size) + "_" + Number(radius) + "_" + Number(width) + "_" + std::to_string(step);
    if (auto it = meshStorage.find(key); it != meshStorage.end()) return it->second;
    auto mesh = std::make_shared<Mesh>();
    // Runs to step inclusive, since step segments need step + 1 edges: size 90 with step 3 puts
    // inner and outer pairs at 0, 30, 60 and 90 degrees.
    for (int i = 0; i <= step; ++i) {
        const float a = size / static_cast<float>(step) * static_cast<float>(i);
        AddVertex(*mesh, Heading(a, radius));
        AddVertex(*mesh, Heading(a, radius + width));
        const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(step), 0.f};
        mesh->Uv(0).push_back(uv);
        mesh->Uv(0).push_back(uv);
    }
    // Each segment joins pair j to the next one. For j = 1, c is 2 and the triangles are 2, 3, 5
    // and 5, 4, 2.
    for (int j = 0; j < step; ++j) {
        const auto c = static_cast<std::uint32_t>(2 * j);
        Triangle(*mesh, c, c + 1, c + 3);
        Triangle(*mesh, c + 3, c + 2, c);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    meshStorage.emplace(key, mesh);
    return mesh;
}

MeshPtr MeshGenerator::createDonutBlock3D(float size, float radius, float width, float height, int step) {
    step = UsableStep(step, "solid ring sector");
    // The prefix is the same as for the flat sector; the extra height field keeps the two kinds of
    // key apart.
    const std::string key = "donut_2d_" + Number(size) + "_" + Number(radius) + "_" + Number(width) + "_" + Number(height) + "_" +
                            std::to_string(step);
    if (auto it = meshStorage.find(key); it != meshStorage.end()) return it->second;
    // At exactly 360 the two ends meet and need no caps; other sizes get both.
    const bool closed = size == 360.f;
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 up{0.f, height, 0.f};
    auto cap = [&](float a) {  // inner-bottom, outer-bottom, inner-top, outer-top
        AddVertex(*mesh, Heading(a, radius));
        AddVertex(*mesh, Heading(a, radius + width));
        AddVertex(*mesh, Heading(a, radius) + up);
        AddVertex(*mesh, Heading(a, radius + width) + up);
    };
    // Must come before the rings, because the start cap's triangles use indices 0 to 3 and b skips
    // those four.
    if (!closed) cap(0.f);
    for (int i = 0; i <= step; ++i) {
        const float a = size / static_cast<float>(step) * static_cast<float>(i);
        const glm::vec3 inner = Heading(a, radius), outer = Heading(a, radius + width);
        // Each corner is stored twice so that flat faces and walls do not share normals: offsets
        // 0, 2, 4 and 6 serve bottom and top, 1, 3, 5 and 7 the walls.
        for (const glm::vec3& p : {inner, inner, outer, outer, inner + up, inner + up, outer + up, outer + up}) AddVertex(*mesh, p);
    }
    if (!closed) cap(size);
    const std::uint32_t b = closed ? 0u : 4u;
    if (!closed) {
        Triangle(*mesh, 0, 1, 2);
        Triangle(*mesh, 2, 1, 3);
    }
    for (int k = 0; k < step; ++k) {
        // Offsets 0 to 7 lie on this ring and 8 to 15 on the next.
        const std::uint32_t c = b + 8u * static_cast<std::uint32_t>(k);
        Triangle(*mesh, c + 2, c, c + 8);  // bottom
        Triangle(*mesh, c + 2, c + 8, c + 10);
        Triangle(*mesh, c + 4, c + 6, c + 14);  // top
        Triangle(*mesh, c + 12, c + 4, c + 14);
        Triangle(*mesh, c + 5, c + 13, c + 9);  // inner wall
        Triangle(*mesh, c + 5, c + 9, c + 1);
        Triangle(*mesh, c + 3, c + 15, c + 7);  // outer wall
        Triangle(*mesh, c + 3, c + 11, c + 15);
    }
    if (!closed) {
        // Start of the last ring; the end cap follows at e + 8. With step 3, e is 28 and the cap
        // is 36 to 39. Its winding is the reverse of the start cap's, so it faces the other way.
        const std::uint32_t e = b + 8u * static_cast<std::uint32_t>(step);
        Triangle(*mesh, e + 9, e + 8, e + 10);
        Triangle(*mesh, e + 11, e + 9, e + 10);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    meshStorage.emplace(key, mesh);
    return mesh;
}

MeshPtr MeshGenerator::createFlatPlane2D(float width, float height, float yOffset, glm::vec2 tiling) {
    const std::string key = "flat_plane_2d_" + Number(width) + "_" + Number(height) + "_" + Number(yOffset) + "_" +
                            Number(tiling.x) + "_" + Number(tiling.y);
    if (auto it = meshStorage.find(key); it != meshStorage.end()) return it->second;
    auto mesh = std::make_shared<Mesh>();
    AddVertex(*mesh, {-width / 2.f, 0.f, 0.f});
    AddVertex(*mesh, {-width / 2.f, yOffset, height});
    AddVertex(*mesh, {width / 2.f, yOffset, height});
    AddVertex(*mesh, {width / 2.f, 0.f, 0.f});
    // Tiling is the ground size of one texture repeat: width 10 with tiling.x 2 gives u = 5. The
    // yOffset slope does not lengthen v.
    const float u = width / tiling.x, v = height / tiling.y;
    mesh->Uv(0) = {{0.f, 0.f}, {0.f, v}, {u, v}, {u, 0.f}};
    Triangle(*mesh, 0, 1, 2);
    Triangle(*mesh, 0, 2, 3);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    meshStorage.emplace(key, mesh);
    return mesh;
}

}  // namespace campfire
