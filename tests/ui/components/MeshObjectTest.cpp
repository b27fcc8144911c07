#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "ui/components/MeshObject.h"
#include "ui/components/MeshObjectView.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::MeshObject;
using engine::render::Mesh;
using engine::render::MeshFilter;
using engine::render::MeshRenderer;

// A flat box spanning heights lo..hi in object space.
std::shared_ptr<const Mesh> Slab(float lo, float hi) {
    auto m = std::make_shared<Mesh>();
    m->AddQuad({-1.f, lo, -1.f}, {1.f, lo, -1.f}, {1.f, hi, 1.f}, {-1.f, hi, 1.f}, 0xFFFFFFFF);
    m->RecalculateBounds();
    return m;
}

struct MeshObjectFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};

    // A child drawing `mesh` through a mesh filter with the given material slots.
    MeshRenderer& Part(engine::SceneObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                       std::vector<std::string> materials = {"default"}) {
        auto& o = rt.Scenes().CreateObject(name, &parent);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMaterials(std::move(materials));
        o.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        return r;
    }
    // An object at `height` with two mesh children spanning lo..mid and mid..hi (world), the
    // first with two material slots, and a child without a mesh filter.
    engine::SceneObject& Build(float height, float lo, float hi) {
        auto& root = rt.Scenes().CreateObject("facility");
        root.GetTransform().SetPosition({0.f, height, 0.f});
        const float mid = (lo + hi) / 2.f;
        Part(root, "a", Slab(lo - height, mid - height), {"default", "default"});
        Part(root, "b", Slab(mid - height, hi - height));
        rt.Scenes().CreateObject("bare", &root).AddComponent<MeshRenderer>().SetMesh(Slab(-50.f, 50.f));
        rt.Scenes().CreateObject("empty", &root);
        return root;
    }
    static MeshRenderer& AsMesh(engine::render::RendererComponent* r) { return *static_cast<MeshRenderer*>(r); }
};

TEST_F(MeshObjectFixture, OffsetsComeFromTheChildrensCombinedBounds) {
    auto& ground = Build(0.f, 1.f, 3.f);
    auto& a = ground.AddComponent<MeshObject>();
    ASSERT_EQ(a.obj_renderers().size(), 2u);  // "bare" has a renderer but no mesh filter
    ASSERT_EQ(a.obj_meshFilters().size(), 2u);
    EXPECT_EQ(a.obj_meshFilters()[1]->Object().Name(), "b");
    EXPECT_EQ(a.obj_renderers()[1]->Object().Name(), "b");
    EXPECT_EQ(a.mesh_centerOffset(), glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(a.mesh_topOffset(), glm::vec3(0.f, 3.f, 0.f));
    EXPECT_EQ(a.mesh_bottomOffset(), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(a.mesh_size().y, 2.f);

    auto& raised = Build(5.f, 6.f, 8.f);
    auto& b = raised.AddComponent<campfire::MeshObjectView>();
    EXPECT_EQ(b.mesh_centerOffset(), glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(b.mesh_topOffset(), glm::vec3(0.f, 8.f, 0.f));
    EXPECT_EQ(b.mesh_bottomOffset(), glm::vec3(0.f, 6.f, 0.f));
    EXPECT_EQ(b.obj_position_top().y, 13.f);
    EXPECT_EQ(b.obj_position_center().y, 7.f);
}

TEST_F(MeshObjectFixture, MeshesTwoLevelsDownAreNotSeen) {
    auto& root = rt.Scenes().CreateObject("deep");
    auto& holder = rt.Scenes().CreateObject("holder", &root);
    Part(holder, "mesh", Slab(0.f, 4.f));
    auto& m = root.AddComponent<MeshObject>();
    EXPECT_TRUE(m.obj_renderers().empty());
    EXPECT_EQ(m.mesh_size(), glm::vec3(0.f));
    EXPECT_EQ(m.mGetMesh(0), nullptr);  // nothing to read: no undefined behaviour
    EXPECT_EQ(m.mGetSharedMesh(-3), nullptr);
    EXPECT_FALSE(m.mSetMesh(Slab(0.f, 1.f), 0));
}

TEST_F(MeshObjectFixture, MeshAccessClampsGettersAndRefusesSetters) {
    auto& root = Build(0.f, 0.f, 2.f);
    auto& m = root.AddComponent<MeshObject>();
    auto second = m.mGetSharedMesh(1);
    EXPECT_EQ(m.mGetSharedMesh(99), second);
    auto own = m.mGetMesh(99);  // the second filter's own copy
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->Id(), second->Id());
    EXPECT_EQ(own->GetBounds().max.y, second->GetBounds().max.y);
    EXPECT_EQ(m.mGetMesh(1), own);  // made once
    EXPECT_EQ(m.mGetSharedMesh(1), second);  // the shared mesh stays; the renderer draws the copy
    EXPECT_EQ(AsMesh(m.obj_renderers()[1]).GetMesh(), own);
    auto replacement = Slab(0.f, 9.f);
    EXPECT_FALSE(m.mSetMesh(replacement, 2));
    EXPECT_FALSE(m.mSetSharedMesh(replacement, -1));
    EXPECT_EQ(AsMesh(m.obj_renderers()[1]).GetMesh(), own);
    EXPECT_TRUE(m.mSetMesh(replacement, 1));
    EXPECT_EQ(m.mGetMesh(1), replacement);
    EXPECT_EQ(m.mGetSharedMesh(1), second);
    EXPECT_TRUE(m.mSetSharedMesh(replacement, 0));
    EXPECT_EQ(m.mGetSharedMesh(0), replacement);
    EXPECT_EQ(AsMesh(m.obj_renderers()[0]).GetMesh(), replacement);
}

// A part destroyed after the object measured itself (a tool dropped, a flame put out) is left
// out of every later change, and the parts that remain keep their indices in order.
TEST_F(MeshObjectFixture, ADestroyedPartIsSkippedByEveryLaterChange) {
    auto& root = Build(0.f, 0.f, 2.f);
    auto& m = root.AddComponent<MeshObject>();
    ASSERT_EQ(m.obj_renderers().size(), 2u);
    auto& b = *root.Find("b");
    auto bMesh = m.mGetSharedMesh(1);
    rt.Scenes().RequestDestroy(*root.Find("a"));
    rt.Tick(16667);  // destroyed at the end of the frame
    m.mRendererSetFloat("_Glow", 1.f);
    m.mChangeMaterial("default");
    ASSERT_EQ(m.obj_renderers().size(), 1u);
    EXPECT_EQ(m.obj_renderers()[0]->Object().Name(), "b");
    EXPECT_EQ(m.mGetSharedMesh(0), bMesh);
    EXPECT_FALSE(m.mSetMesh(Slab(0.f, 1.f), 1)) << "no second part any more";
    EXPECT_TRUE(m.mSetMesh(Slab(0.f, 1.f), 0));
    engine::render::PropertyBlock shown;
    b.GetComponent<MeshRenderer>()->GetPropertyBlock(shown, 0);
    EXPECT_NE(shown.Find("_Glow"), nullptr);
}

TEST_F(MeshObjectFixture, EverySlotCarriesTheValuesAndKeepsThemThroughAMaterialSwap) {
    engine::render::RenderWorld::Of(rt).Materials().LoadDocument(R"([{ "name": "highlight" }])", "test");
    auto& root = Build(0.f, 0.f, 2.f);
    // Another kind of renderer with a mesh filter: listed, but it takes no values and keeps its material.
    auto& crowd = rt.Scenes().CreateObject("crowd", &root);
    auto& instanced = crowd.AddComponent<engine::render::InstancedRenderer>();
    crowd.AddComponent<MeshFilter>();
    auto& m = root.AddComponent<MeshObject>();
    ASSERT_EQ(m.obj_renderers().size(), 3u);
    m.mRendererSetFloat("_Glow", 0.5f);
    m.mRendererSetColor("_Color", engine::Color{1.f, 0.f, 0.f, 1.f});
    m.mRendererSetVec3("_Wind", {1.f, 2.f, 3.f});
    int slots = 0;
    for (auto* r : m.obj_renderers()) {
        if (!r->HasMaterialSlots()) continue;
        for (int slot = 0; slot < AsMesh(r).MaterialCount(); ++slot, ++slots) {
            const engine::render::PropertyBlock* values = AsMesh(r).SlotProperties(slot);
            ASSERT_NE(values, nullptr);
            EXPECT_EQ(values->Find("_Glow")->x, 0.5f);
            EXPECT_EQ(*values->Find("_Color"), glm::vec4(1.f, 0.f, 0.f, 1.f));
            EXPECT_EQ(*values->Find("_Wind"), glm::vec4(1.f, 2.f, 3.f, 0.f));
        }
    }
    EXPECT_EQ(slots, 3);
    EXPECT_TRUE(instanced.Properties().Empty());

    // The second slot of "a" gets a value of its own; the swap keeps it there.
    MeshRenderer& a = AsMesh(m.obj_renderers()[0]);
    engine::render::PropertyBlock own = *a.SlotProperties(1);
    own.SetFloat("_Glow", 0.9f);
    a.SetPropertyBlock(own, 1);
    const std::string before = instanced.GetMaterial() ? instanced.GetMaterial()->name : std::string();
    m.mChangeMaterial("highlight");
    for (auto* r : m.obj_renderers()) {
        if (!r->HasMaterialSlots()) continue;
        for (int slot = 0; slot < AsMesh(r).MaterialCount(); ++slot) EXPECT_EQ(AsMesh(r).GetMaterial(slot)->name, "highlight");
    }
    EXPECT_EQ(a.SlotProperties(0)->Find("_Glow")->x, 0.5f);
    EXPECT_EQ(a.SlotProperties(1)->Find("_Glow")->x, 0.9f);
    EXPECT_EQ(m.propBlock().Find("_Glow")->x, 0.5f);  // the last slot handled: b's only one
    EXPECT_EQ(instanced.GetMaterial() ? instanced.GetMaterial()->name : std::string(), before);
}

}  // namespace
