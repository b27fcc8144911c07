/*
 * Checks how a camera's features turn into the ordered passes of its view, and how a camera
 * template's JSON becomes those features. The pass test places a camera and three shapes in the
 * fixture's world, hands the camera its features and reads the view that Build returns; nothing is
 * sent to a backend. Materials go into the world before Build, because features refer to them by
 * name. The template test registers the component types before it instantiates, then reads the
 * features back off the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/render/CloneScreenFeature.h"
#include "engine/render/FakeDepthFeature.h"
#include "engine/render/MaterialOverrideFeature.h"
#include "engine/render/MeshHighlightFeature.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/ObjectHighlighterFeature.h"
#include "engine/render/WorldComponents.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"

using namespace engine::render;

namespace {

const glm::vec2 kScreen{540.f, 960.f};

}  // namespace

struct RenderFeaturesTest : WorldFixture {
    NullWorldBackend backend;
    WorldRenderer renderer;

    // A camera placed as the island's rig places it: pitch and yaw as Euler angles in degrees.
    Camera3D& RigCamera(glm::vec3 position, glm::vec2 pitchYaw, bool ortho) {
        auto& o = Object("Camera", position);
        // glm builds the quaternion from radians, so a pitch of 45 degrees goes in as about 0.785
        // on x. Roll is fixed at zero.
        o.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(pitchYaw.x, pitchYaw.y, 0.f))));
        auto& c = o.AddComponent<Camera3D>();
        c.orthographic = ortho;
        c.orthographicSize = 15.f;
        c.fieldOfView = 36.f;
        return c;
    }
    // Takes the first view of a fresh frame at time zero. With no view to give, at() throws and
    // the test fails instead of reading past the end.
    const WorldView& Build() { return renderer.Build(World(), kScreen, 0.f).views.at(0); }
    static const WorldPass* Find(const WorldView& v, const std::string& name) {
        for (const auto& p : v.passes)
            if (p.name == name) return &p;
        return nullptr;
    }
    static std::vector<std::string> Names(const WorldView& v) {
        std::vector<std::string> names;
        for (const auto& p : v.passes) names.push_back(p.name);
        return names;
    }
};

TEST_F(RenderFeaturesTest, TheFakeDepthTextureIsTheScreenScaledDownAtMostFourTimes) {
    // 100 / 4 is 25 and 60 / 4 is 15, yet both sides come out as 32: a small screen meets a floor
    // on each side.
    EXPECT_EQ(FakeDepthFeature::TextureSize({100.f, 60.f}, 4.f), glm::ivec2(32, 32));
    EXPECT_EQ(FakeDepthFeature::TextureSize({540.f, 960.f}, 2.f), glm::ivec2(270, 480));
    EXPECT_EQ(FakeDepthFeature::TextureSize({540.f, 960.f}, 9.f), glm::ivec2(135, 240));  // at most 4
}

TEST_F(RenderFeaturesTest, ScreenCloneHighlightsAndFakeDepthDrawWhatAndWhereTheySay) {
    Material over;
    over.name = "over";
    World().Materials().Add(over);
    Material glass;
    glass.name = "glass";
    glass.blend = BlendMode::Alpha;
    glass.renderQueue = kQueueTransparent;
    World().Materials().Add(glass);
    Camera3D& cam = RigCamera({0.f, 20.f, -20.f}, {45.f, 0.f}, false);
    // Layer 8 gets one opaque and one blended shape and layer 0 an opaque one, so a wrong mask or
    // a wrong queue range changes a draw count. They are dynamic, so none is merged with another.
    Shape("box", {0, 0, 0}, "default", false, 8);
    Shape("quad", {1, 0, 0}, "glass", false, 8);
    Shape("box", {-1, 0, 0}, "default", false, 0);
    auto clone = std::make_shared<CloneScreenFeature>();
    clone->_layerMask = 1u << 8;
    auto highlighter = std::make_shared<ObjectHighlighterFeature>();
    highlighter->_layerMask = 1u << 8;
    auto mesh = std::make_shared<MeshHighlightFeature>();
    mesh->_layerMask = 1u << 8;
    // Each override feature gets one replacement only: this one for opaque draws, the next for
    // transparent ones. The side left empty shows what happens without a replacement.
    mesh->_overrideOpaque = "over";
    auto material = std::make_shared<MaterialOverrideFeature>();
    material->_layerMask = 1u << 8;
    material->_overrideTransparent = "over";
    auto depth = std::make_shared<FakeDepthFeature>();
    // Bit 0 selects layer 0, the one layer the other four features leave out.
    depth->_objectsMask = 1u;
    depth->_objectsUnitMaterial = "over";
    depth->_textureScaleDown = 4.f;
    cam.features = {clone, highlighter, mesh, material, depth};

    const WorldView& view = Build();
    // Features come out in the order of cam.features: one pass each for the first two, two each
    // for the next two, split into opaque and transparent, and three for fake depth, nine in all.
    const std::vector<std::string> names = {"Set To Global", "ObjectHighlighterPass", "MeshHighlightOpaquePass", "MeshHighlightTransparentPass",
                                            "MaterialOverrideOpaquePass", "MaterialOverrideTransparentPass", "Set Slice",
                                            "FakeDepthPass_Baker", "Copy Buffer"};
    ASSERT_EQ(Names(view), names);
    const WorldPass& low = view.passes[0];
    EXPECT_EQ(low.target, "_LowResScreen");
    // The test sets no size on the clone, so this is the feature's default, not a fraction of the
    // screen.
    EXPECT_EQ(low.targetSize, glm::ivec2(64, 128));
    EXPECT_EQ(low.filter, RenderPassSettings::Filter::Point);
    EXPECT_TRUE(low.repeat && low.clear);
    ASSERT_EQ(low.draws.size(), 1u);  // the opaque box of layer 8 only
    EXPECT_EQ(low.draws[0].material->name, "default");
    const WorldPass& stencil = view.passes[1];
    ASSERT_TRUE(stencil.stencil.has_value());
    EXPECT_EQ(*stencil.stencil, ObjectHighlighterFeature::Stencil());
    EXPECT_EQ(stencil.stencil->reference, 1);
    EXPECT_EQ(stencil.draws.size(), 1u);
    EXPECT_EQ(view.passes[2].draws.at(0).material->name, "over");
    EXPECT_EQ(view.passes[3].event, RenderPassSettings::Event::AfterTransparent);
    ASSERT_EQ(view.passes[3].draws.size(), 1u);
    EXPECT_EQ(view.passes[3].draws[0].material->name, "glass");  // no transparent replacement: its own
    EXPECT_EQ(view.passes[5].draws.at(0).material->name, "over");
    const WorldPass& slice = view.passes[6];
    EXPECT_TRUE(slice.clear && slice.target.empty());
    EXPECT_FLOAT_EQ(slice.globals->FindVector("_DepthMod")->x, 5.f);
    EXPECT_FLOAT_EQ(slice.globals->FindVector("_DepthOffset")->x, 0.f);
    EXPECT_EQ(view.passes[7].draws.size(), 1u);  // the layer-0 box, with the unit material
    EXPECT_EQ(view.passes[7].draws[0].material->name, "over");
    EXPECT_EQ(view.passes[8].blitSource, RenderPassSettings::kPicture);
    EXPECT_EQ(view.passes[8].targetSize, glm::ivec2(135, 240));
    EXPECT_EQ(view.passes[8].filter, RenderPassSettings::Filter::Trilinear);

    // Without its unit material the fake depth adds nothing.
    depth->_objectsUnitMaterial.clear();
    // The camera shares the feature objects by pointer, so the cleared name is seen without
    // setting cam.features again. Three of the nine passes go, leaving 6.
    EXPECT_EQ(Build().passes.size(), 6u);
}

TEST_F(RenderFeaturesTest, CameraTemplatesListTheirFeaturesWithTheirSettings) {
    WorldComponents::Register(rt->Components());
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Rig", "components": [ { "type": "Camera3D", "features": [
        { "type": "CloneScreenFeature", "_renderPassEvent": "afterOpaque", "_layerMask": 512, "_texWidth": 32 },
        { "type": "FakeDepthFeature", "_textureScaleDown": 2, "_objectsUnitMaterial": "depth", "_objectsMask": 3 },
        { "type": "Sideways" }, 5 ] } ] })"));
    testsupport::LogCapture logs;
    engine::Template tmpl("Rig", doc);
    ASSERT_NE(engine::TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr), nullptr);
    const Camera3D& cam = *World().Cameras().at(0);
    // Four entries are listed; the unknown type and the bare number are dropped without failing
    // the template or shifting the order of the good ones.
    ASSERT_EQ(cam.features.size(), 2u);
    const auto* clone = dynamic_cast<const CloneScreenFeature*>(cam.features[0].get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->_renderPassEvent, RenderPassSettings::Event::AfterOpaque);
    EXPECT_EQ(clone->_layerMask, 512u);
    EXPECT_EQ(clone->_texWidth, 32);
    EXPECT_EQ(clone->_texHeight, 128);  // untouched fields keep their defaults
    const auto* depth = dynamic_cast<const FakeDepthFeature*>(cam.features[1].get());
    ASSERT_NE(depth, nullptr);
    EXPECT_FLOAT_EQ(depth->_textureScaleDown, 2.f);
    EXPECT_EQ(depth->_objectsMask, 3u);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "Sideways"), 1);
}
