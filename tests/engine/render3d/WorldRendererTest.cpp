/*
 * Follows scene objects through to draw calls: the fixture tests place cameras, renderers and
 * lights, call Draw, then read the calls the null backend recorded or the frame the renderer
 * keeps, whose views hold distances, lights and passes. Both describe the latest Draw, so a test
 * that changes the scene draws again before it checks. SetUp adds two materials beside the
 * library's default: opaque foliage and blended water. The material library test needs no world
 * and loads its documents into a library of its own.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/render/Light3D.h"
#include "engine/render/Material.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/WorldComponents.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogCapture.h"

using namespace engine::render;

namespace {
const glm::vec2 kScreen{540.f, 960.f};
}

struct WorldRendererTest : WorldFixture {
    NullWorldBackend backend;
    WorldRenderer renderer;

    void SetUp() override {
        WorldFixture::SetUp();
        Material foliage;
        foliage.name = "foliage";
        World().Materials().Add(foliage);
        Material water;
        water.name = "water";
        // Set by hand, queue and blend are two separate fields. A material loaded from a document
        // gets its queue from the blend mode when it names none, as the library test below shows.
        water.renderQueue = kQueueTransparent;
        water.blend = BlendMode::Alpha;
        World().Materials().Add(water);
    }
    WorldStats Draw() { return renderer.Render(World(), backend, kScreen, {540, 960}, 0.f); }
};

TEST_F(WorldRendererTest, StaticSceneryMergesByMaterialAndDynamicRenderersDrawAlone) {
    CameraAt({0, 30, -30}, {0, 0, 0});
    // The grid is 20 wide and 15 deep, x from -10 to 9 and z from -7 to 7. Two of every three
    // cones are foliage, 200 in all, and the other 100 are default, which makes the two merges.
    for (int i = 0; i < 300; ++i) Shape("cone", {float(i % 20) - 10.f, 0.f, float(i / 20) - 7.f}, i % 3 ? "foliage" : "default");
    Shape("box", {0, 0, 0}, "default", false);
    Shape("box", {2, 0, 0}, "default", false);
    const WorldStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 4) << "two merges, two dynamic boxes";
    std::size_t merged = 0;
    for (const auto& d : backend.LastDraws()) merged += d.merged ? d.triangles : 0;
    EXPECT_EQ(merged, 300u * 16u) << "every cone (8 sides: base and sides) is in a merge";
    EXPECT_EQ(World().StaticRendererCount(), 300u);
}

// A drawn renderer marks its object and the objects above it with the frame (a figure drawn in
// the last frame is posed); one outside the view marks nothing.
TEST_F(WorldRendererTest, ADrawnRendererMarksItsObjectAndItsParentsWithTheFrame) {
    CameraAt({0, 10, -10}, {0, 0, 0});
    engine::SceneObject& seenUnit = Object("seen");
    engine::SceneObject& hiddenUnit = Object("hidden");
    Shape("box", {0, 0, 0}, "default", false).Object().SetParent(&seenUnit, true);
    Shape("box", {0, 0, -40}, "default", false).Object().SetParent(&hiddenUnit, true);  // behind the camera
    rt->Tick(16667);
    EXPECT_EQ(seenUnit.DrawnFrame(), -1);
    Draw();
    const auto frame = rt->Time().FrameCount();
    EXPECT_EQ(seenUnit.DrawnFrame(), frame);
    // Child 0 is the box that was drawn; the unit above it has no renderer of its own and is
    // marked through the parent chain.
    EXPECT_EQ(seenUnit.Child(0).DrawnFrame(), frame);
    EXPECT_EQ(hiddenUnit.DrawnFrame(), -1);
    EXPECT_EQ(hiddenUnit.Child(0).DrawnFrame(), -1);
}

TEST_F(WorldRendererTest, TurningAStaticRendererOffRebuildsItsMerge) {
    CameraAt({0, 30, -30}, {0, 0, 0});
    MeshRenderer& first = Shape("box", {0, 0, 0});
    Shape("box", {3, 0, 0});
    // A box has 12 triangles, so two give 24 and one gives 12. Counting triangles tells a rebuilt
    // merge from a stale one, which would still hold both boxes.
    EXPECT_EQ(Draw().triangles, 24u);
    first.Object().SetActive(false);
    EXPECT_EQ(Draw().triangles, 12u);
    first.Object().SetActive(true);
    first.SetColor({1, 0, 0, 1});  // a tint is baked into the merge
    EXPECT_EQ(Draw().triangles, 24u);
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(WorldRendererTest, CullingMasksLayersAndTheViewDecideWhatIsDrawn) {
    Camera3D& cam = CameraAt({0, 10, -10}, {0, 0, 0});
    Shape("box", {0, 0, 0}, "default", false, 0);
    Shape("box", {1, 0, 0}, "default", false, 8);
    Shape("box", {0, 0, -40}, "default", false, 0);  // behind the camera
    Shape("box", {400, 0, 0}, "default", true, 0);   // far to the side
    // A float of 1e30 is far past the range of a 64-bit integer, and converting it to one is
    // undefined in C++, so a cell index must not be computed from such a position unchecked.
    Shape("box", {1e30f, 0, -1e30f}, "default", true, 0);  // out of every cell
    // Only the boxes at x 0 and 1 are in view. The masks that follow pick between them: all bits
    // but 8 leave the first, bit 8 alone the second, and zero neither.
    EXPECT_EQ(Draw().drawCalls, 2);
    cam.cullingMask = ~(1u << 8);
    EXPECT_EQ(Draw().drawCalls, 1);
    cam.cullingMask = 1u << 8;
    EXPECT_EQ(Draw().drawCalls, 1);
    cam.cullingMask = 0;
    EXPECT_EQ(Draw().drawCalls, 0);
}

TEST_F(WorldRendererTest, QueuesOrderDrawsOpaqueFirstAndBlendedBackToFront) {
    CameraAt({0, 10, -10}, {0, 0, 0});
    // Both quads are added before the boxes, so creation order alone would fail. The quad at z 5
    // is about 18 units from the camera and the one at z -5 about 11.
    Shape("quad", {0, 0, 5}, "water", false);
    Shape("quad", {0, 0, -5}, "water", false);
    Shape("box", {0, 0, 0}, "foliage", false);
    Shape("box", {0, 0, 3}, "default", false);
    Draw();
    const auto& draws = backend.LastDraws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].queue, kQueueGeometry);
    EXPECT_EQ(draws[1].queue, kQueueGeometry);
    EXPECT_EQ(draws[2].material, "water");
    EXPECT_EQ(draws[3].material, "water");
    const auto& frameDraws = renderer.Frame().views[0].draws;
    EXPECT_GT(frameDraws[2].distance, frameDraws[3].distance) << "far water first";
}

TEST_F(WorldRendererTest, TwoCamerasDrawInDepthOrderAndLightsReachTheFrame) {
    Camera3D& a = CameraAt({0, 10, -10}, {0, 0, 0});
    Camera3D& b = CameraAt({0, 10, -10}, {0, 0, 0});
    // Depths run against creation order: a is made first but has the higher depth and draws
    // second. The zero mask on b makes its view recognisable by an empty draw list.
    a.depth = 2;
    b.depth = 1;
    b.cullingMask = 0;
    Shape("box", {0, 0, 0});
    // The lights stand at x 0, 3, 6 and so on up to 27. A view keeps eight, so counted from the
    // centre at x 0 those at 24 and 27 fall away.
    for (int i = 0; i < 10; ++i) {
        auto& l = Object("Fire", {float(i) * 3.f, 1.f, 0.f}).AddComponent<Light3D>();
        l.color = {1.f, 0.6f, 0.3f};
        l.range = 6.f;
    }
    auto& moon = Object("Moon").AddComponent<Light3D>();
    moon.kind = Light3D::Kind::Directional;
    moon.intensity = 0.5f;
    auto& ambient = Object("Sky").AddComponent<Light3D>();
    ambient.kind = Light3D::Kind::Ambient;
    ambient.color = {0.1f, 0.1f, 0.2f};
    Draw();
    const auto& frame = renderer.Frame();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_TRUE(frame.views[0].draws.empty()) << "the depth 1 camera (masked off) draws first";
    EXPECT_EQ(frame.views[1].draws.size(), 1u);
    EXPECT_EQ(frame.views[1].pointLights.size(), 8u) << "the eight nearest of ten";
    EXPECT_NEAR(frame.views[1].pointLights[0].position.x, 0.f, 1e-5f) << "nearest the view centre first";
    EXPECT_NEAR(frame.ambient.b, 0.2f, 1e-5f);
    EXPECT_NEAR(frame.lightColor.r, 0.5f, 1e-5f);
}

TEST_F(WorldRendererTest, TemplatesNameShapesMaterialsCamerasAndLights) {
    testsupport::ExpectLog(R"(TEMPLATE :: a Camera\d+D pass is not an object)");
    testsupport::ExpectLog(R"(TEMPLATE :: Camera\d+D pass : unknown event "sideways")");
    testsupport::ExpectLog(R"(RENDER :: no material "glow")");
    WorldComponents::Register(rt->Components());
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Island", "children": [
        { "name": "Cam", "position": [0, 20, -20], "rotation": [45, 0, 0],
          "components": [ { "type": "Camera3D", "fieldOfView": 40, "cullingMask": 257, "background": "#101828",
            "passes": [ { "name": "map", "event": "beforeCamera", "target": "_LightsMap", "targetSize": [128, 64], "clear": true,
                          "layerMask": 512, "queueMax": 2999, "material": "glow" }, 7, { "event": "sideways" } ] } ] },
        { "name": "Pine", "components": [ { "type": "MeshRenderer", "mesh": "cone", "static": true, "material": "foliage",
            "params": { "radius": 1, "height": 3, "sides": 7, "color": "#2F5A2E", "top": [0.3, 0.5, 0.2] }, "color": "#FF0000" } ] },
        { "name": "Pine2", "components": [ { "type": "MeshRenderer", "mesh": "cone", "static": true, "material": "foliage",
            "params": { "radius": 1, "height": 3, "sides": 7, "color": "#2F5A2E", "top": [0.3, 0.5, 0.2] } } ] },
        { "name": "Odd", "components": [ { "type": "MeshRenderer", "mesh": "teapot", "material": "nothing" } ] },
        { "name": "Fire", "components": [ { "type": "Light3D", "kind": "point", "color": "#FFA040", "range": 9 } ] }
      ] })"));
    testsupport::LogCapture logs;
    engine::Template tmpl("Island", doc);
    ASSERT_NE(engine::TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr), nullptr);
    ASSERT_EQ(World().Cameras().size(), 1u);
    const Camera3D& cam = *World().Cameras()[0];
    EXPECT_FLOAT_EQ(cam.fieldOfView, 40.f);
    // 257 is 256 + 1, layers 8 and 0. The first pass asks for 512, layer 9, which the camera
    // hides, so it draws nothing.
    EXPECT_EQ(cam.cullingMask, 257u);
    ASSERT_EQ(cam.passes.size(), 2u) << "a pass that is not an object is skipped";
    EXPECT_EQ(cam.passes[0].event, RenderPassSettings::Event::BeforeCamera);
    EXPECT_EQ(cam.passes[0].target, "_LightsMap");
    EXPECT_EQ(cam.passes[0].targetSize, glm::ivec2(128, 64));
    EXPECT_EQ(cam.passes[0].layerMask, 512u);
    EXPECT_EQ(cam.passes[0].queueMax, 2999);
    EXPECT_EQ(cam.passes[0].replacementMaterial, "glow");
    EXPECT_EQ(cam.passes[1].event, RenderPassSettings::Event::AfterOpaque) << "an unknown event falls back, logged";
    EXPECT_EQ(World().StaticRendererCount(), 2u);
    ASSERT_EQ(World().Lights().size(), 1u);
    EXPECT_FLOAT_EQ(World().Lights()[0]->range, 9.f);
    const WorldStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 2) << "both pines share one merge, drawn by the camera and again by its second pass; "
                                     "the first pass shows nothing the camera hides; the unknown shape draws nothing";
    EXPECT_TRUE(logs.Count(engine::log::Level::Warning, "teapot") > 0);
    EXPECT_TRUE(logs.Count(engine::log::Level::Warning, "nothing") > 0);
    auto pines = rt->Scenes().FindObjectsOfType<MeshRenderer>();
    ASSERT_GE(pines.size(), 2u);
    // The red tint belongs to the renderer and not to the shape's parameters, so it does not force
    // a second mesh.
    EXPECT_EQ(pines[0]->GetMesh(), pines[1]->GetMesh()) << "equal parameters share one mesh";
}

TEST(MaterialLibraryTest, DocumentsAddMaterialsAndSkipBrokenEntries) {
    testsupport::ExpectLog(R"(RENDER :: a material of test has no name)");
    testsupport::ExpectLog(R"(RENDER :: material document broken is not a JSON array)");
    testsupport::LogCapture logs;
    MaterialLibrary lib;
    // The result counts materials taken: two of four entries, since the one without a name and the
    // bare number are skipped.
    EXPECT_EQ(lib.LoadDocument(R"([
        { "name": "water", "shader": "water", "blend": "alpha", "color": "#1D3B5ACC", "properties": { "_WaveHeight": 0.1 } },
        { "name": "ember", "shader": "unlit", "blend": "additive", "queue": 3100, "cull": "off" },
        { "shader": "lit" },
        42
    ])", "test"), 2);
    const Material* water = lib.Find("water");
    ASSERT_NE(water, nullptr);
    // The document gives water no queue; the alpha blend puts it in the transparent queue and
    // turns depth writing off. Ember names its queue, and 3100 stands.
    EXPECT_EQ(water->renderQueue, kQueueTransparent);
    EXPECT_FALSE(water->depthWrite);
    // Hex CC is 204, and 204 / 255 is 0.8.
    EXPECT_NEAR(water->color.a, 0.8f, 0.01f);
    ASSERT_NE(water->properties.Find("_WaveHeight"), nullptr);
    EXPECT_EQ(lib.Find("ember")->renderQueue, 3100);
    EXPECT_EQ(lib.Find("ember")->cull, CullMode::Off);
    EXPECT_EQ(lib.LoadDocument("{ not json", "broken"), 0);
    // Get falls back to the default material, with a warning, for a name it does not know. The
    // default is there without any document having defined it.
    EXPECT_EQ(&lib.Get("missing"), lib.Find("default"));
    EXPECT_TRUE(logs.Count(engine::log::Level::Warning, "missing") > 0);
    // Replacing keeps the address renderers hold.
    const Material* before = lib.Find("water");
    lib.LoadDocument(R"([{ "name": "water", "color": "#FFFFFF" }])", "again");
    EXPECT_EQ(lib.Find("water"), before);
    // The new entry replaces the old one whole: it names no blend, so the alpha from the first
    // document is gone. A pointer taken earlier sees the change.
    EXPECT_EQ(before->blend, BlendMode::Opaque);
}

TEST_F(WorldRendererTest, PassesDrawTheirLayersAndQueuesWithReplacementsAtTheirMoments) {
    Material glow;
    glow.name = "glow";
    glow.renderQueue = 3100;
    World().Materials().Add(glow);
    Camera3D& cam = CameraAt({0, 10, -10}, {0, 0, 0});
    Shape("box", {0, 0, 0}, "foliage", true, 0);
    Shape("disc", {1, 0, 0}, "default", false, 9);  // a light disc
    Shape("box", {2, 0, 0}, "foliage", false, 8);   // clickable, highlighted
    Shape("quad", {0, 0, 4}, "water", false, 8);
    cam.cullingMask = ~(1u << 9);  // the camera itself never shows light discs...
    RenderPassSettings lights;     // ...but its light-map pass renders them from above
    lights.name = "lights";
    lights.event = RenderPassSettings::Event::BeforeCamera;
    lights.target = "_LightsMap";
    lights.clear = true;
    lights.layerMask = 1u << 9;
    lights.replacementMaterial = "glow";
    // The view looks straight down the y axis, so up has to be z; an up of y would be parallel to
    // the view and give no valid matrix.
    lights.view = glm::lookAt(glm::vec3(0, 20, 0), glm::vec3(0, 0, 0), glm::vec3(0, 0, 1));
    lights.projection = glm::ortho(-20.f, 20.f, -20.f, 20.f, 0.1f, 50.f);
    RenderPassSettings highlight;
    highlight.name = "highlight";
    // No view is given, so this pass looks through the camera. Its mask takes both shapes on layer
    // 8 and the queue limit drops the water quad, leaving the box.
    highlight.layerMask = 1u << 8;
    highlight.queueMax = kQueueTransparent - 1;
    highlight.replacementMaterial = "glow";
    highlight.stencil = StencilState{.enabled = true, .reference = 1, .compare = StencilState::Compare::Always,
                                     .pass = StencilState::Op::Replace};
    RenderPassSettings blit;
    blit.name = "show lights";
    blit.event = RenderPassSettings::Event::AfterTransparent;
    blit.blitSource = "_LightsMap";
    blit.replacementMaterial = "missing";
    // Listed in reverse of the order in which they run: the event decides the moment, not the
    // place in this list.
    cam.passes = {blit, highlight, lights};
    testsupport::LogCapture logs;
    Draw();
    const auto& d = backend.LastDraws();
    std::vector<std::string> order;
    for (const auto& r : d) order.push_back((r.pass.empty() ? "camera" : r.pass) + ":" + r.material);
    const std::vector<std::string> expected = {"lights:glow", "camera:foliage", "camera:foliage", "highlight:glow",
                                               "camera:water", "show lights:default"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(d[0].target, "_LightsMap");
    EXPECT_TRUE(d[3].target.empty());
    EXPECT_EQ(backend.LastStats().drawCalls, 6);
    EXPECT_TRUE(renderer.Frame().views[0].passes[1].stencil.has_value());
    EXPECT_GT(logs.Count(engine::log::Level::Warning, "missing"), 0);
    // Through the camera, a pass cannot show what the camera hides.
    cam.passes = {highlight};
    cam.cullingMask = 1u;
    Draw();
    for (const auto& r : backend.LastDraws()) EXPECT_TRUE(r.pass.empty());
}

// Blended draws of one queue go by sorting layer, then sorting order, and only then back to
// front; opaque draws ignore both.
TEST_F(WorldRendererTest, SortingLayerAndOrderPlaceBlendedDrawsBeforeDistanceDoes) {
    CameraAt({0, 10, -10}, {0, 0, 0});
    auto& far = Shape("quad", {0, 0, 5}, "water", false);
    auto& near = Shape("quad", {0, 0, -5}, "water", false);
    auto& box = Shape("box", {0, 0, 0}, "foliage", false);
    // Renders anew on each call, so field changes take effect, and returns the distances of
    // blended draws in draw order; the opaque box is left out.
    auto order = [&] {
        Draw();
        std::vector<float> distances;
        for (const auto& d : renderer.Frame().views[0].draws)
            if (d.material->Transparent()) distances.push_back(d.distance);
        return distances;
    };
    const auto plain = order();
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_GT(plain[0], plain[1]);  // back to front
    far.sortingOrder = 1;  // the far one now draws over the near one
    auto sorted = order();
    EXPECT_LT(sorted[0], sorted[1]);
    // The near quad has layer 1 and order 0, the far one layer 0 and order 1. Layers are compared
    // first, so near draws last and the distances fall again.
    near.sortingLayer = 1;  // a higher layer beats any order
    sorted = order();
    EXPECT_GT(sorted[0], sorted[1]);
    box.sortingOrder = -5;  // opaque: still first, by material
    Draw();
    EXPECT_FALSE(renderer.Frame().views[0].draws.front().material->Transparent());
}
