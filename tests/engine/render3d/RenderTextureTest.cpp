/*
 * Checks a camera that draws into a named texture and a raw image on a canvas that shows such a
 * texture by name. SetUp stages two scenes 100 units apart on different layers, one for the screen
 * camera and one for the texture camera. Draw renders the world into the null backend, while the
 * image tests tick the runtime and draw its canvases into a draw list. Both image tests lend the
 * runtime a renderer that lives on the stack and take it back before the test ends.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/render3d/WorldFixture.h"

namespace {

using namespace engine::render;

constexpr glm::vec2 kScreen{540.f, 960.f};

struct RenderTexture : WorldFixture {
    WorldRenderer renderer;
    NullWorldBackend backend;
    Camera3D* screen = nullptr;
    Camera3D* stage = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        screen = &CameraAt({0, 0, -10}, {0, 0, 0});
        // Layer 0 only; the stage camera below gets bit 9, so each box can be seen by one camera
        // alone.
        screen->cullingMask = 1u;
        // The stage is enabled first and marked main: neither makes it the screen's camera.
        stage = &CameraAt({0, -100, -4}, {0, -100, 0});
        stage->cullingMask = 1u << 9;
        stage->targetTexture = "Preview";
        stage->targetSize = {660, 620};
        stage->main = true;
        Shape("box", {0, 0, 0});
        Shape("box", {0, -100, 0}, "default", false, 9);
    }
    void Draw() { renderer.Render(World(), backend, kScreen, {540, 960}, 0.f); }

    // Builds a canvas object that fills its parent area, with a child raw image at a known place,
    // and returns the child so that a test can change its colour or texture.
    engine::SceneObject& RawImageOnCanvas(const std::string& texture) {
        auto& canvas = rt->Scenes().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& full = canvas.AddComponent<engine::RectTransform>();
        full.anchorMin = {0.f, 0.f};
        full.anchorMax = {1.f, 1.f};
        full.sizeDelta = {0.f, 0.f};
        auto& o = rt->Scenes().CreateObject("CharView", &canvas);
        auto& r = o.AddComponent<engine::RectTransform>();
        // With anchors and pivot all at zero, the position is the rectangle's corner and sizeDelta
        // its full size: x runs from 40 to 40 + 330 = 370, y from 100 to 100 + 310 = 410.
        r.anchorMin = r.anchorMax = r.pivot = {0.f, 0.f};
        r.anchoredPosition = {40.f, 100.f};
        r.sizeDelta = {330.f, 310.f};
        o.AddComponent<engine::RawImage>().texture = texture;
        return o;
    }
};

// The camera with a texture draws its own layer into it, measured by the texture's size; the
// screen camera stays the main one and draws only its own.
TEST_F(RenderTexture, ACameraWithATextureDrawsIntoItAtItsSizeAndNeverFilmsTheScreen) {
    Draw();
    const WorldFrame& frame = renderer.Frame();
    ASSERT_EQ(frame.views.size(), 2u);
    const WorldView* into = nullptr;
    for (const WorldView& v : frame.views)
        if (!v.target.empty()) into = &v;
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(into->target, "Preview");
    EXPECT_EQ(into->targetSize, glm::ivec2(660, 620));
    // In a perspective matrix the y scale divided by the x scale is width over height. Here that
    // is 660 / 620, about 1.065; the screen's shape would give 540 / 960 = 0.5625.
    const float aspect = into->projection[1][1] / into->projection[0][0];
    EXPECT_NEAR(aspect, 660.f / 620.f, 1e-4f) << "the texture's shape, not the screen's";
    EXPECT_EQ(stage->ScreenSize(), glm::vec2(660.f, 620.f));

    EXPECT_EQ(World().MainCamera(), screen);
    // Both flags have to end up true, or the loop could pass with no draws from one of the
    // cameras.
    bool stageDrew = false, screenDrew = false;
    for (const auto& d : backend.LastDraws()) {
        // Views lie side by side in a vector, so the pointer's offset from its start is the view
        // index that a recorded draw carries.
        const bool onStage = d.view == static_cast<int>(into - frame.views.data());
        EXPECT_EQ(d.target, onStage ? "Preview" : "") << d.view;
        (onStage ? stageDrew : screenDrew) = true;
    }
    EXPECT_TRUE(stageDrew);
    EXPECT_TRUE(screenDrew);

    // Without the texture it is a screen camera again.
    stage->targetTexture.clear();
    EXPECT_EQ(World().MainCamera(), stage);
}

// Headless: the frame names the texture, the null renderer makes none, and the raw image that
// shows it draws nothing.
TEST_F(RenderTexture, TheNullRendererAllocatesNoTextureAndTheRawImageDrawsNothing) {
    NullRenderer null;
    rt->SetRenderer(&null);
    RawImageOnCanvas("Preview");
    DrawList list;
    for (int i = 0; i < 3; ++i) {
        rt->Tick(16666);
        Draw();
        list.Clear();
        engine::CanvasRenderer::Draw(rt->Scenes(), list, engine::UiScreen{});
        null.BeginFrame(engine::Color{});
        null.Submit(list);
        null.EndFrame();
    }
    EXPECT_EQ(null.RenderTexture("Preview"), kNoTexture);
    EXPECT_EQ(null.TextureCount(), 0u);
    EXPECT_TRUE(list.Empty());
    // The image stays out of the list when its texture has no id, so no draw with an unknown
    // texture reaches the renderer.
    EXPECT_EQ(null.UnknownTextureDraws(), 0);
    rt->SetRenderer(nullptr);
}

// A renderer that shows world textures: the raw image draws the named texture's id over its
// rectangle, the whole texture top to bottom, in its colour.
TEST_F(RenderTexture, TheRawImageDrawsTheNamedTextureOverItsRect) {
    // Knows one texture, Preview with id 42, and keeps each name it is asked for; the other
    // overrides do just enough to make the class complete.
    struct Naming final : Renderer {
        std::vector<std::string> asked;
        void BeginFrame(engine::Color) override {}
        void Submit(const DrawList&) override {}
        void EndFrame() override {}
        TextureId CreateTexture(int, int, const std::uint8_t*) override { return kNoTexture; }
        bool UpdateTexture(TextureId, int, int, const std::uint8_t*) override { return false; }
        void DestroyTexture(TextureId) override {}
        TextureId RenderTexture(std::string_view name) override {
            asked.emplace_back(name);
            return name == "Preview" ? 42u : kNoTexture;
        }
        bool Screenshot(const std::filesystem::path&) override { return false; }
        glm::ivec2 ViewportSize() const override { return {540, 960}; }
        RenderStats LastFrameStats() const override { return {}; }
    } naming;
    rt->SetRenderer(&naming);
    auto& image = RawImageOnCanvas("Preview");
    image.GetComponent<engine::RawImage>()->color = engine::Color{1.f, 1.f, 1.f, 0.5f};
    rt->Tick(16666);
    DrawList list;
    engine::CanvasRenderer::Draw(rt->Scenes(), list, engine::UiScreen{});
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, 42u);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (const Vertex& v : list.Vertices()) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        minV = std::min(minV, v.v), maxV = std::max(maxV, v.v);
        EXPECT_EQ(v.color, (engine::Color{1.f, 1.f, 1.f, 0.5f}.ToRgba32()));
    }
    EXPECT_FLOAT_EQ(minX, 40.f);
    EXPECT_FLOAT_EQ(maxX, 370.f);
    EXPECT_FLOAT_EQ(minY, 100.f);
    EXPECT_FLOAT_EQ(maxY, 410.f);
    EXPECT_FLOAT_EQ(minV, 0.f);
    EXPECT_FLOAT_EQ(maxV, 1.f);

    // Another name: asked again, and nothing drawn for a texture the renderer does not have.
    image.GetComponent<engine::RawImage>()->texture = "Other";
    // Emptied first, so that Empty below speaks for this draw alone.
    list.Clear();
    engine::CanvasRenderer::Draw(rt->Scenes(), list, engine::UiScreen{});
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(naming.asked.back(), "Other");
    rt->SetRenderer(nullptr);
}

}  // namespace
