#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/WorldFrame.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "ui/components/MeshObject.h"
#include "engine/render/Camera3D.h"
#include "world/campfire/CampfireFlameMesh.h"
#include "world/lighting/CustomDataPrerenderFeature.h"

namespace campfire {
namespace {

using engine::render::MeshFilter;
using engine::render::MeshRenderer;
using engine::render::NullWorldBackend;

// On the shipped island, past the opening clip: the campfire's flame is one mesh of two parts
// drawn with two materials (the flame with "fire", its halo with "glow"), and values set
// through a mesh object over the campfire reach both slots of the draw. The ground and the
// camera's light-map pass come from the island's own entries in the engine's tables.
TEST(CampfireFlame, TheShippedFlameDrawsItsTwoPartsWithTheirMaterialsAndTakesValuesPerSlot) {
    auto game = testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    game->Advance(8.0);  // the clip, the hand-over text, the island's load
    auto& rt = game->Game().Runtime();
    ASSERT_NE(rt.Scenes().FindScene("Map_1"), nullptr);
    int grounds = 0;
    for (auto* r : rt.Scenes().FindObjectsOfType<MeshRenderer>(true)) {
        if (r->meshName != "island") continue;
        ++grounds;
        ASSERT_NE(r->GetMesh(), nullptr);
        EXPECT_GT(r->GetMesh()->TriangleCount(), 100u);
    }
    EXPECT_GE(grounds, 1);
    auto* camera = engine::render::RenderWorld::Of(rt).MainCamera();
    ASSERT_NE(camera, nullptr);
    int prerender = 0;
    for (const auto& f : camera->features) prerender += dynamic_cast<const CustomDataPrerenderFeature*>(f.get()) ? 1 : 0;
    EXPECT_EQ(prerender, 1);

    MeshFilter* flame = nullptr;
    for (auto* f : rt.Scenes().FindObjectsOfType<MeshFilter>())
        if (f->meshName == "flame") flame = f;
    ASSERT_NE(flame, nullptr) << "the campfire on the map has its flame";
    auto* renderer = flame->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(flame->SharedMesh(), nullptr);
    const auto& mesh = *flame->SharedMesh();
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(renderer->GetMesh().get(), &mesh);
    ASSERT_EQ(renderer->MaterialCount(), 2);
    EXPECT_EQ(renderer->GetMaterial(0)->name, "fire");
    EXPECT_EQ(renderer->GetMaterial(1)->name, "glow");

    // A mesh object over the campfire lists the flame (the logs have no filter) and tints both slots.
    engine::SceneObject* campfire = flame->Object().Parent();
    ASSERT_NE(campfire, nullptr);
    auto& parts = campfire->AddComponent<MeshObject>();
    ASSERT_EQ(parts.obj_meshFilters().size(), 1u);
    EXPECT_EQ(parts.obj_meshFilters()[0], flame);
    parts.mRendererSetFloat("_Flicker", 0.6f);

    NullWorldBackend backend;
    backend.recordValues = true;
    engine::render::WorldRenderer frame;
    frame.Render(engine::render::RenderWorld::Of(rt), backend, {540, 960}, {540, 960}, 0.f);
    std::vector<NullWorldBackend::Record> draws;
    for (const auto& d : backend.LastDraws())
        if (d.meshId == mesh.Id() && d.pass.empty()) draws.push_back(d);
    ASSERT_EQ(draws.size(), 2u) << "the island camera sees the campfire";
    bool fog = false;
    for (const auto& view : frame.Frame().views)
        for (const auto& pass : view.passes)
            fog = fog || (pass.globals && pass.globals->FindVector("_UtilsFogColor"));
    EXPECT_TRUE(fog) << "the prerender pass publishes the fog colour";
    for (const auto& d : draws) {
        const int slot = d.material == "fire" ? 0 : 1;
        SCOPED_TRACE(d.material);
        EXPECT_EQ(d.firstIndex, static_cast<int>(mesh.SubMeshAt(slot).firstIndex));
        EXPECT_EQ(d.indexCount, static_cast<int>(mesh.SubMeshAt(slot).indexCount));
        ASSERT_NE(d.properties.Find("_Flicker"), nullptr);
        EXPECT_FLOAT_EQ(d.properties.Find("_Flicker")->x, 0.6f);
    }
    EXPECT_NE(draws[0].material, draws[1].material);
}

// The halo is the wider, taller part; both parts stand on the flame's base.
TEST(CampfireFlame, TheHaloShellIsWiderAndTallerThanTheFlame) {
    engine::render::MeshParams params;
    params.numbers = {{"radius", 0.5f}, {"height", 1.3f}, {"haloScale", 1.5f}};
    const engine::render::Mesh mesh = CampfireFlameMesh::Build(params);
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    auto extent = [&](int slot) {
        engine::render::Bounds b;
        const auto sub = mesh.SubMeshAt(slot);
        for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i)
            b.Encapsulate(mesh.Vertices()[mesh.Indices()[i]].position);
        return b;
    };
    const auto flame = extent(0), halo = extent(1);
    EXPECT_NEAR(flame.max.y, 1.3f, 1e-4f);
    EXPECT_GT(halo.max.y, flame.max.y);
    EXPECT_GT(halo.max.x, flame.max.x);
    EXPECT_EQ(mesh.SubMeshAt(0).firstIndex + mesh.SubMeshAt(0).indexCount, mesh.SubMeshAt(1).firstIndex);
    EXPECT_EQ(mesh.SubMeshAt(1).firstIndex + mesh.SubMeshAt(1).indexCount, mesh.Indices().size());
}

}  // namespace
}  // namespace campfire
