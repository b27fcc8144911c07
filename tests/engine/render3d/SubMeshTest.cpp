#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilderTable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/WorldComponents.h"
#include "engine/render/WorldRenderer.h"

using namespace engine::render;

namespace {

// Two sub-meshes: one triangle, then two.
std::shared_ptr<Mesh> TwoParts() {
    auto m = std::make_shared<Mesh>();
    m->AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0xFFFFFFFFu);
    m->EndSubMesh();
    m->AddQuad({0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, 0xFFFFFFFFu);
    m->EndSubMesh();
    m->RecalculateBounds();
    return m;
}

struct SubMeshTest : WorldFixture {
    NullWorldBackend backend;
    WorldRenderer renderer;

    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"fire", "glow", "third"}) {
            Material m;
            m.name = name;
            World().Materials().Add(m);
        }
        CameraAt({0.5f, 0.5f, -10.f}, {0.5f, 0.5f, 0.f});
        backend.recordValues = true;
    }
    MeshRenderer& Slotted(std::vector<std::string> materials, bool isStatic, MeshPtr mesh = TwoParts()) {
        auto& o = Object("slotted");
        o.SetActive(false);
        auto& r = o.AddComponent<MeshRenderer>();
        r.materialNames = std::move(materials);
        r.isStatic = isStatic;
        o.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        o.SetActive(true);
        return r;
    }
    std::vector<NullWorldBackend::Record> Draw() {
        renderer.Render(World(), backend, {540, 960}, {540, 960}, 0.f);
        return backend.LastDraws();
    }
};

// A dynamic renderer draws each sub-mesh with the material of its slot, with the slot's values
// over the renderer's; a slot past the last sub-mesh draws the last one again, a sub-mesh past
// the last material is not drawn.
TEST_F(SubMeshTest, EachSlotDrawsItsSubMeshWithItsMaterialAndValues) {
    MeshRenderer& r = Slotted({"fire", "glow"}, false);
    r.Properties().SetFloat("_Glow", 0.25f);
    PropertyBlock own;
    own.SetFloat("_Glow", 0.75f);
    own.SetColor("_Color", engine::Color{1.f, 0.f, 0.f, 1.f});
    r.SetPropertyBlock(own, 1);
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].material, "fire");
    EXPECT_EQ(draws[0].firstIndex, 0);
    EXPECT_EQ(draws[0].indexCount, 3);
    EXPECT_FLOAT_EQ(draws[0].properties.Find("_Glow")->x, 0.25f);
    EXPECT_EQ(draws[0].properties.Find("_Color"), nullptr);
    EXPECT_EQ(draws[1].material, "glow");
    EXPECT_EQ(draws[1].firstIndex, 3);
    EXPECT_EQ(draws[1].indexCount, 6);
    EXPECT_EQ(draws[1].triangles, 2u);
    EXPECT_FLOAT_EQ(draws[1].properties.Find("_Glow")->x, 0.75f);
    PropertyBlock read;
    r.GetPropertyBlock(read, 1);
    EXPECT_EQ(read, own);
    r.GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.Empty());

    r.SetMaterials({"fire", "glow", "third"});
    draws = Draw();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].material, "third");
    EXPECT_EQ(draws[2].firstIndex, 3);  // the last sub-mesh again
    r.SetMaterials({"glow"});
    draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].indexCount, 3);  // the second sub-mesh has no material: not drawn
}

// Static renderers merge slot by slot: each merge holds only its slot's triangles, tinted by
// the slot's "_Color".
TEST_F(SubMeshTest, StaticRenderersMergeEachSlotWithItsMaterial) {
    Slotted({"fire", "glow"}, true);
    MeshRenderer& second = Slotted({"fire", "glow"}, true);
    PropertyBlock red;
    red.SetColor("_Color", engine::Color{1.f, 0.f, 0.f, 1.f});
    second.SetPropertyBlock(red, 1);
    const auto& batches = World().StaticBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(World().StaticRendererCount(), 2u);
    for (const auto* b : batches) {
        EXPECT_EQ(b->members, 2u);
        EXPECT_EQ(b->mesh->TriangleCount(), b->material->name == "fire" ? 2u : 4u);
        EXPECT_TRUE(b->properties.Empty());  // the tint is baked in
    }
    const auto* glow = batches[0]->material->name == "glow" ? batches[0] : batches[1];
    int red_corners = 0;
    for (std::uint32_t i : glow->mesh->Indices()) red_corners += glow->mesh->Vertices()[i].color == 0xFF0000FFu ? 1 : 0;
    EXPECT_EQ(red_corners, 6);  // the second renderer's two triangles only

}

// A renderer with one material and a mesh without sub-meshes draws as it always did: once,
// the whole mesh.
TEST_F(SubMeshTest, OneMaterialAndNoSubMeshesIsOneWholeDraw) {
    auto& r = Shape("box", {0, 0, 0}, "fire", false);
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].indexCount, static_cast<int>(r.GetMesh()->Indices().size()));
    EXPECT_EQ(r.MaterialCount(), 1);
    EXPECT_EQ(r.GetMesh()->SubMeshCount(), 1);
}

// The filter's mesh is what the renderer draws: a shape named in a template (a game's shape
// from the registry's table), its own copy once asked for, a new shared mesh dropping the copy.
TEST_F(SubMeshTest, TheRendererDrawsItsFiltersMeshAndTemplatesNameFiltersAndSlots) {
    WorldComponents::Register(rt->Components());
    rt->Components().Extension<MeshBuilderTable>().Add("parts", [](const MeshParams&) { return TwoParts(); });
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Fire", "components": [ { "type": "MeshFilter", "mesh": "parts" },
        { "type": "MeshRenderer", "materials": ["fire", "glow"] } ] })"));
    engine::Template tmpl("Fire", doc);
    engine::SceneObject* o = engine::TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr);
    ASSERT_NE(o, nullptr);
    auto* filter = o->GetComponent<MeshFilter>();
    auto* r = o->GetComponent<MeshRenderer>();
    ASSERT_TRUE(filter && r);
    ASSERT_NE(filter->SharedMesh(), nullptr);
    EXPECT_EQ(filter->SharedMesh()->SubMeshCount(), 2);
    EXPECT_EQ(r->GetMesh(), filter->SharedMesh());
    EXPECT_EQ(r->MaterialCount(), 2);
    EXPECT_EQ(r->GetMaterial(1)->name, "glow");
    EXPECT_EQ(r->GetMaterial(2), nullptr);

    const MeshPtr own = filter->GetMesh();
    EXPECT_NE(own, filter->SharedMesh());
    EXPECT_EQ(filter->GetMesh(), own);  // made once
    EXPECT_EQ(r->GetMesh(), own);
    EXPECT_EQ(own->SubMeshes(), filter->SharedMesh()->SubMeshes());
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].meshId, own->Id());

    auto other = TwoParts();
    filter->SetSharedMesh(other);
    EXPECT_FALSE(filter->HasOwnMesh());
    EXPECT_EQ(r->GetMesh(), other);
    EXPECT_EQ(Draw()[0].meshId, other->Id());
}

// Sub-mesh ranges are cut to the indices; a mesh copied or merged keeps or drops them as it should.
TEST_F(SubMeshTest, SubMeshRangesStayInsideTheMesh) {
    Mesh m = *TwoParts();
    m.SetSubMeshes({{0, 3}, {3, 100}, {50, 3}});
    ASSERT_EQ(m.SubMeshCount(), 3);
    EXPECT_EQ(m.SubMeshAt(1), (SubMesh{3, 6}));
    EXPECT_EQ(m.SubMeshAt(2), (SubMesh{9, 0}));
    EXPECT_EQ(m.SubMeshAt(7), (SubMesh{9, 0}));   // clamped to the last
    EXPECT_EQ(m.SubMeshAt(-1), (SubMesh{0, 3}));
    const Mesh copy = m;
    EXPECT_EQ(copy.SubMeshes(), m.SubMeshes());
    Mesh whole;
    EXPECT_EQ(whole.SubMeshCount(), 1);
    EXPECT_EQ(whole.SubMeshAt(0), (SubMesh{0, 0}));
    whole.Append(m, glm::mat4(1.f), engine::Color::White(), m.SubMeshAt(1));
    EXPECT_EQ(whole.TriangleCount(), 2u);
}

}  // namespace
