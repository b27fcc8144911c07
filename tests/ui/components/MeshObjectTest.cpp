#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "ui/components/MeshObject.h"
#include "ui/components/MeshObjectView.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::MeshObject;
using engine::render::Mesh;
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

    // An object at `height` with two mesh children spanning lo..mid and mid..hi (world).
    engine::SceneObject& Build(float height, float lo, float hi) {
        auto& root = rt.Scenes().CreateObject("facility");
        root.GetTransform().SetPosition({0.f, height, 0.f});
        const float mid = (lo + hi) / 2.f;
        rt.Scenes().CreateObject("a", &root).AddComponent<MeshRenderer>().SetMesh(Slab(lo - height, mid - height));
        rt.Scenes().CreateObject("b", &root).AddComponent<MeshRenderer>().SetMesh(Slab(mid - height, hi - height));
        rt.Scenes().CreateObject("empty", &root);
        return root;
    }
};

TEST_F(MeshObjectFixture, OffsetsComeFromTheChildrensCombinedBounds) {
    auto& ground = Build(0.f, 1.f, 3.f);
    auto& a = ground.AddComponent<MeshObject>();
    EXPECT_EQ(a.obj_renderers().size(), 2u);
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
    rt.Scenes().CreateObject("mesh", &holder).AddComponent<MeshRenderer>().SetMesh(Slab(0.f, 4.f));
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
    auto own = m.mGetMesh(99);  // the second child's own copy
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->Id(), second->Id());
    EXPECT_EQ(own->GetBounds().max.y, second->GetBounds().max.y);
    EXPECT_EQ(m.mGetMesh(1), own);  // made once
    EXPECT_EQ(m.mGetSharedMesh(1), own);
    auto replacement = Slab(0.f, 9.f);
    EXPECT_FALSE(m.mSetMesh(replacement, 2));
    EXPECT_FALSE(m.mSetSharedMesh(replacement, -1));
    EXPECT_EQ(m.mGetSharedMesh(1), own);
    EXPECT_TRUE(m.mSetSharedMesh(replacement, 0));
    EXPECT_EQ(m.mGetSharedMesh(0), replacement);
}

TEST_F(MeshObjectFixture, ValuesSetEarlierStayAndEveryRendererCarriesThemThroughAMaterialSwap) {
    testsupport::ExpectLog(R"(RENDER :: no material "highlight")");
    auto& root = Build(0.f, 0.f, 2.f);
    auto& m = root.AddComponent<MeshObject>();
    m.mRendererSetFloat("_Glow", 0.5f);
    m.mRendererSetColor("_Color", engine::Color{1.f, 0.f, 0.f, 1.f});
    m.mRendererSetVec3("_Wind", {1.f, 2.f, 3.f});
    for (auto* r : m.obj_renderers()) {
        ASSERT_NE(r->Properties().Find("_Glow"), nullptr);
        EXPECT_EQ(r->Properties().Find("_Glow")->x, 0.5f);
        EXPECT_EQ(*r->Properties().Find("_Color"), glm::vec4(1.f, 0.f, 0.f, 1.f));
        EXPECT_EQ(*r->Properties().Find("_Wind"), glm::vec4(1.f, 2.f, 3.f, 0.f));
    }
    m.mChangeMaterial("highlight");
    for (auto* r : m.obj_renderers()) {
        EXPECT_EQ(r->materialName, "highlight");
        EXPECT_EQ(r->Properties().Find("_Glow")->x, 0.5f);
    }
}

}  // namespace
