#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "tests/engine/render3d/WorldFixture.h"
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
#include "engine/render/RenderFeatureTable.h"
#include "tests/support/LogCapture.h"
#include "world/lighting/CustomDataPrerenderFeature.h"

using namespace engine::render;
using campfire::CustomDataPrerenderFeature;

namespace {

const glm::vec2 kScreen{540.f, 960.f};

// Where a ray meets the ground plane y = 0.
glm::vec3 OnGround(const Ray& r) { return r.origin + r.direction * (-r.origin.y / r.direction.y); }

glm::vec2 Ndc(const glm::mat4& m, const glm::vec3& p) {
    const glm::vec4 c = m * glm::vec4(p, 1.f);
    return glm::vec2(c) / c.w;
}

}  // namespace

struct PrerenderFeatureTest : WorldFixture {
    NullWorldBackend backend;
    WorldRenderer renderer;

    // A camera placed as the island's rig places it: pitch and yaw as Euler angles in degrees.
    Camera3D& RigCamera(glm::vec3 position, glm::vec2 pitchYaw, bool ortho) {
        auto& o = Object("Camera", position);
        o.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(pitchYaw.x, pitchYaw.y, 0.f))));
        auto& c = o.AddComponent<Camera3D>();
        c.orthographic = ortho;
        c.orthographicSize = 15.f;
        c.fieldOfView = 36.f;
        return c;
    }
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

// The map from above covers the ground between the view's far and near edges (one unit more
// at each for an orthographic camera), centred between them, the camera's forward at its top
// and its right at the right, with no mirror.
TEST_F(PrerenderFeatureTest, TheMapViewLooksDownOnTheGroundTheCameraSees) {
    struct Case {
        bool ortho;
        glm::vec3 position;
        glm::vec2 pitchYaw;
        float margin;
    };
    for (const Case& c : {Case{true, {4.5f, 60.f, -40.f}, {55.f, 35.f}, 1.f}, Case{false, {0.f, 30.f, -20.f}, {50.f, -20.f}, 0.f},
                          Case{true, {-3.f, 20.f, 5.f}, {70.f, 180.f}, 1.f}}) {
        SCOPED_TRACE(c.ortho ? "orthographic" : "perspective");
        Camera3D& cam = RigCamera(c.position, c.pitchYaw, c.ortho);
        const float aspect = cam.Aspect(kScreen);
        const auto map = CustomDataPrerenderFeature::ComputeMapView(cam, aspect);

        const float yaw = glm::radians(c.pitchYaw.y);
        const glm::vec3 forward{std::sin(yaw), 0.f, std::cos(yaw)}, right{std::cos(yaw), 0.f, -std::sin(yaw)};
        const glm::vec3 far = OnGround(cam.ScreenPointToRay({270.f, 0.f}, kScreen)) + forward * c.margin;
        const glm::vec3 near = OnGround(cam.ScreenPointToRay({270.f, 960.f}, kScreen)) - forward * c.margin;
        EXPECT_NEAR(glm::distance(map.center, (far + near) * 0.5f), 0.f, 1e-3f);
        EXPECT_NEAR(map.size, glm::distance(far, near), 1e-3f);

        const glm::mat4 vp = map.projection * map.view;
        EXPECT_NEAR(glm::length(Ndc(vp, map.center)), 0.f, 1e-5f);
        const glm::vec2 top = Ndc(vp, far), bottom = Ndc(vp, near);
        EXPECT_NEAR(top.y, 1.f, 1e-4f);
        EXPECT_NEAR(bottom.y, -1.f, 1e-4f);
        EXPECT_NEAR(Ndc(vp, map.center + right * (map.size * 0.5f * aspect)).x, 1.f, 1e-4f);
        // The camera sees that point to the right too.
        EXPECT_GT(cam.WorldToScreenPoint(map.center + right, kScreen).x, cam.WorldToScreenPoint(map.center, kScreen).x);
        // Heights within ±250 stay inside the depth range.
        EXPECT_LT(std::abs((vp * glm::vec4(map.center + glm::vec3(0, 240, 0), 1.f)).z), 1.f);
        // "_MapRotation" undoes the yaw: the camera's forward becomes +z.
        const glm::vec3 turned = glm::vec3(map.rotation * glm::vec4(forward, 0.f));
        EXPECT_NEAR(glm::distance(turned, glm::vec3(0, 0, 1)), 0.f, 1e-5f);
        cam.Object().Destroy();
        rt->Tick(0.f);
    }
}

TEST_F(PrerenderFeatureTest, MapTexturesFollowTheAspectWithAtLeast128PixelsOfHeight) {
    struct Case {
        float aspect;
        int setting;
        glm::ivec2 size;
    };
    for (const Case& c : {Case{0.5625f, 768, {432, 768}}, Case{0.5625f, 64, {72, 128}}, Case{1.5f, 200, {300, 200}},
                          Case{0.3f, 129, {39, 129}}, Case{NAN, 256, {256, 256}}}) {
        EXPECT_EQ(CustomDataPrerenderFeature::TextureSize(c.aspect, c.setting), c.size) << c.aspect << " " << c.setting;
    }
}

// The seven steps in order at the feature's event; the light discs, on a layer the camera
// does not show, are drawn into the light map from above; the maps' globals come after.
TEST_F(PrerenderFeatureTest, ThePrerenderFeatureBakesLightsIntoTheMapsAndPublishesThem) {
    Material disc;
    disc.name = "lightmap_disc";
    disc.blend = BlendMode::Additive;
    World().Materials().Add(disc);
    for (const char* name : {"shadow", "blur1", "blur2", "depth"}) {
        Material m;
        m.name = name;
        World().Materials().Add(m);
    }
    Camera3D& cam = RigCamera({3.f, 60.f, -40.f}, {55.f, 0.f}, true);
    cam.cullingMask = ~(1u << 9);
    Shape("quad", {3, 0, 2}, "lightmap_disc", false, 9);
    Shape("box", {3, 0, 2}, "default", false, 0);
    auto feature = std::make_shared<CustomDataPrerenderFeature>();
    feature->_lightsLayersMask = 1u << 9;
    feature->_lightsTextureVerticalSize = 64;
    feature->_utilsLayersMask = 1u << 7;
    feature->_fogColor = {0.1f, 0.2f, 0.3f, 0.5f};
    feature->_shadowBlur1_Material = "blur1";
    feature->_shadowBlur2_Material = "blur2";
    cam.features = {feature};

    const WorldView& view = Build();
    const std::vector<std::string> noShadows = {"Update Shader Globals", "Bake Lights", "Bake Utils", "Blur Shadows", "Blur Shadows",
                                                "Restore View Matrix"};
    EXPECT_EQ(Names(view), noShadows);  // no shadow material: no shadow bake, no "_ShadowPower"; the blur still runs
    for (const auto& p : view.passes) {
        EXPECT_EQ(p.event, RenderPassSettings::Event::BeforeCamera);
        if (p.globals) {
            EXPECT_EQ(p.globals->FindVector("_ShadowPower"), nullptr);
        }
    }
    const WorldPass& lights = *Find(view, "Bake Lights");
    EXPECT_EQ(lights.target, "_LightsMap");
    EXPECT_EQ(lights.targetSize, glm::ivec2(72, 128));
    ASSERT_EQ(lights.draws.size(), 1u);
    EXPECT_EQ(lights.draws[0].material->name, "lightmap_disc");
    EXPECT_TRUE(lights.depthOff && lights.clear && lights.globalsAfter);
    ASSERT_NE(lights.globals, nullptr);
    EXPECT_EQ(*lights.globals->FindTexture("_LightsMap"), "_LightsMap");
    EXPECT_FLOAT_EQ(lights.globals->FindVector("_LightsMap_Aspect")->x, 72.f / 128.f);
    EXPECT_FLOAT_EQ(lights.globals->FindVector("_LightsMap_Pixel")->x, 1.f / 128.f);
    const auto map = CustomDataPrerenderFeature::ComputeMapView(cam, cam.Aspect(kScreen));
    EXPECT_EQ(lights.view, map.view);
    const WorldPass& adjust = view.passes[0];
    EXPECT_FLOAT_EQ(adjust.globals->FindVector("_MapSize")->x, map.size);
    EXPECT_EQ(*adjust.globals->FindVector("_UtilsFogColor"), glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(*adjust.globals->FindMatrix("_MapRotation"), map.rotation);
    EXPECT_FALSE(adjust.Draws());  // globals only: no GPU pass
    EXPECT_TRUE(Find(view, "Bake Utils")->draws.empty());
    const WorldPass& blur = view.passes[3];
    EXPECT_EQ(blur.blitSource, "_UtilsMap");
    EXPECT_EQ(blur.target, "_UtilsMapBuffer");
    EXPECT_EQ(blur.blitMaterial->name, "blur1");
    EXPECT_EQ(*blur.globals->FindTexture("_blurSrc"), "_UtilsMap");
    EXPECT_EQ(view.passes[4].target, "_UtilsMap");
    EXPECT_EQ(*view.passes[4].globals->FindTexture("_blurSrc"), "_UtilsMapBuffer");
    // The camera itself never shows the disc.
    for (const auto& d : view.draws) EXPECT_NE(d.material->name, "lightmap_disc");

    // With the shadow and depth materials: the depth and shadow bakes join, in their place.
    feature->_shadowMaterial = "shadow";
    feature->_depthOverrideMaterial = "depth";
    feature->_shadowPower = 0.4f;
    feature->_depthLayersMask = 1u;
    feature->_shadowLayersMask = 1u;
    const std::vector<std::string> all = {"Update Shader Globals", "Bake Lights", "Bake Utils", "Update Depth", "Update Shadows",
                                          "Blur Shadows", "Blur Shadows", "Restore View Matrix"};
    EXPECT_EQ(Names(Build()), all);
    EXPECT_FLOAT_EQ(Find(Build(), "Update Shadows")->globals->FindVector("_ShadowPower")->x, 0.4f);
    renderer.Render(World(), backend, kScreen, {540, 960}, 0.f);
    EXPECT_EQ(backend.LastStats().passes, 6);  // lights, utils, depth, shadows, two blurs

    // Sizes stay as made, whatever the aspect later; after Dispose they are made again.
    renderer.Build(World(), {960.f, 540.f}, 0.f);
    EXPECT_EQ(feature->LightMapSize(), glm::ivec2(72, 128));
    feature->Release();
    renderer.Build(World(), {960.f, 540.f}, 0.f);
    EXPECT_EQ(feature->LightMapSize(), glm::ivec2(228, 128));

    // A camera that does not show layer 0 gets no maps.
    cam.cullingMask = 1u << 9;
    EXPECT_TRUE(Build().passes.empty());
}


// The island's registration lets a camera template name the feature with its settings.
TEST_F(PrerenderFeatureTest, ACameraTemplateNamesTheFeatureOnceTheIslandRegistersIt) {
    WorldComponents::Register(rt->Components());
    CustomDataPrerenderFeature::Register(rt->Components().Extension<RenderFeatureTable>());
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Rig", "components": [ { "type": "Camera3D", "features": [
        { "type": "CustomDataPrerenderFeature", "_renderPassEvent": "afterOpaque", "_lightsLayersMask": 512,
          "_lightsTextureVerticalSize": 256, "_fogColor": "#0A122280", "_shadowMaterial": "shadow" } ] } ] })"));
    engine::Template tmpl("Rig", doc);
    ASSERT_NE(engine::TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr), nullptr);
    const Camera3D& cam = *World().Cameras().at(0);
    ASSERT_EQ(cam.features.size(), 1u);
    const auto* prerender = dynamic_cast<const CustomDataPrerenderFeature*>(cam.features[0].get());
    ASSERT_NE(prerender, nullptr);
    EXPECT_EQ(prerender->_renderPassEvent, RenderPassSettings::Event::AfterOpaque);
    EXPECT_EQ(prerender->_lightsLayersMask, 512u);
    EXPECT_EQ(prerender->_lightsTextureVerticalSize, 256);
    EXPECT_NEAR(prerender->_fogColor.a, 128.f / 255.f, 1e-3f);
    EXPECT_EQ(prerender->_shadowMaterial, "shadow");
    EXPECT_EQ(prerender->_utilsTextureVerticalSize, 768);  // untouched fields keep their defaults
}
