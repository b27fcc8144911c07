/*
 * Builds the flame as two cones in one mesh, an inner flame and a translucent shell, and registers
 * that builder under the name templates use. Each cone is closed as its own sub-mesh so that it
 * can have its own material.
 */
#include "world/campfire/CampfireFlameMesh.h"

#include <algorithm>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilderTable.h"
#include "engine/render/MeshBuilders.h"

namespace campfire {

engine::render::Mesh CampfireFlameMesh::Build(const engine::render::MeshParams& p) {
    using engine::render::MeshBuilders;
    engine::render::MeshStyle flame;
    flame.color = p.ColorOf("color", engine::Color{1.f, 0.69f, 0.25f, 1.f});
    flame.top = p.ColorOf("top", flame.color);
    // Without a "top" colour the flame stays in one flat colour.
    flame.gradient = p.colors.count("top") != 0;
    const float radius = p.Number("radius", 0.5f);
    const float height = p.Number("height", 1.3f);
    const int sides = p.Integer("sides", 6);
    // At 1 or more the shell is never narrower than the flame. The defaults give it a radius of
    // 0.725 and a height of 1.885, lowered by 0.065.
    const float scale = std::clamp(p.Number("haloScale", 1.45f), 1.f, 4.f);
    engine::render::MeshStyle halo;
    halo.color = p.ColorOf("halo", engine::Color{1.f, 0.54f, 0.19f, 0.3f});
    halo.top = engine::Color{halo.color.r, halo.color.g, halo.color.b, 0.f};  // fades out upwards
    halo.gradient = true;

    engine::render::Mesh mesh = MeshBuilders::Cone(radius, height, sides, flame);
    // Closed before the shell is appended, or both cones would share slot 0.
    mesh.EndSubMesh();
    // The shell sits a little lower so that its wide base hugs the logs.
    const engine::render::Mesh shell = MeshBuilders::Cone(radius * scale, height * scale, sides, halo);
    mesh.Append(shell, glm::translate(glm::mat4(1.f), glm::vec3(0.f, -0.05f * height, 0.f)));
    mesh.EndSubMesh();
    mesh.RecalculateBounds();
    return mesh;
}

void CampfireFlameMesh::Register(engine::render::MeshBuilderTable& table) {
    table.Add("flame", [](const engine::render::MeshParams& params) { return std::make_shared<engine::render::Mesh>(Build(params)); });
}

}  // namespace campfire
