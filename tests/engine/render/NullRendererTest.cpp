/*
 * Checks a renderer that draws nothing but keeps the books: draw counts per frame, live textures
 * and their sizes, the clear colour and the canvas scaling. Lists are submitted between BeginFrame
 * and EndFrame, and the statistics appear only once EndFrame has run. Bad calls are answered with
 * a log line and a neutral result such as kNoTexture or false. The last test covers the mapping
 * between window pixels and the reference canvas, which the renderer exposes through Space.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ReferenceSpace.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::RenderLogCapture;

TEST(NullRendererTest, CountsWhatAFinishedFrameWouldDraw) {
    NullRenderer renderer;
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    const TextureId icon = renderer.CreateTexture(4, 4, pixels.data());

    DrawList background, hud;
    background.AddRect({0, 0, 540, 960}, Color::Black());
    hud.AddRect({0, 0, 10, 10}, Color::White());
    hud.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, icon);
    hud.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, 999);  // never created

    renderer.BeginFrame({0.1f, 0.2f, 0.3f, 1.f});
    renderer.Submit(background);
    renderer.Submit(hud);
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 0);  // nothing finished yet
    renderer.EndFrame();

    const RenderStats stats = renderer.LastFrameStats();
    EXPECT_EQ(stats.drawLists, 2);
    // One call comes from the background and three from the hud, whose plain rectangle, icon and
    // unknown texture cannot share a call. Each is one quad of 4 vertices and 6 indices, which
    // gives 16 and 24.
    EXPECT_EQ(stats.drawCalls, 4);
    EXPECT_EQ(stats.vertices, 16u);
    EXPECT_EQ(stats.indices, 24u);
    EXPECT_EQ(renderer.FramesFinished(), 1);
    EXPECT_EQ(renderer.LastClearColor(), (Color{0.1f, 0.2f, 0.3f, 1.f}));
    // The draw with id 999 is still part of the four calls above and is counted here as well.
    EXPECT_EQ(renderer.UnknownTextureDraws(), 1);

    renderer.BeginFrame(Color::Black());
    renderer.EndFrame();
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 0);  // per frame, not a running total

    RenderLogCapture logs;
    renderer.Submit(background);  // outside a frame
    EXPECT_EQ(logs.Count(log::Level::Warning, "outside"), 1);
    // Two BeginFrame and EndFrame pairs have run; the stray Submit finishes no frame.
    EXPECT_EQ(renderer.FramesFinished(), 2);
}

TEST(NullRendererTest, KeepsTextureBookkeeping) {
    NullRenderer renderer;
    // These 64 bytes hold 16 RGBA pixels, enough for the 8x2, 2x8 and 4x4 sizes used below.
    const std::vector<std::uint8_t> pixels(8 * 2 * 4, 128);
    const TextureId a = renderer.CreateTexture(8, 2, pixels.data());
    const TextureId b = renderer.CreateTexture(2, 8, pixels.data());
    EXPECT_NE(a, kNoTexture);
    EXPECT_NE(a, b);
    EXPECT_EQ(renderer.TextureSize(b), glm::ivec2(2, 8));

    EXPECT_TRUE(renderer.UpdateTexture(a, 4, 4, pixels.data()));
    // An update may change the size while the id stays the same.
    EXPECT_EQ(renderer.TextureSize(a), glm::ivec2(4, 4));
    EXPECT_FALSE(renderer.UpdateTexture(12345, 4, 4, pixels.data()));
    EXPECT_FALSE(renderer.UpdateTexture(a, 0, 4, pixels.data()));

    renderer.DestroyTexture(a);
    EXPECT_FALSE(renderer.HasTexture(a));
    EXPECT_TRUE(renderer.HasTexture(b));
    renderer.DestroyTexture(a);  // twice is harmless

    RenderLogCapture logs;
    EXPECT_EQ(renderer.CreateTexture(0, 4, pixels.data()), kNoTexture);
    EXPECT_EQ(renderer.CreateTexture(4, 4, nullptr), kNoTexture);
    EXPECT_EQ(logs.Count(log::Level::Error, "texture"), 2);
    // Only b is left: a was destroyed and the two failed creations added nothing.
    EXPECT_EQ(renderer.TextureCount(), 1u);
}

TEST(NullRendererTest, TakesNoScreenshotAndSaysSo) {
    NullRenderer renderer;
    renderer.BeginFrame(Color::Black());
    renderer.EndFrame();
    RenderLogCapture logs;
    const ::testsupport::ScratchFolder scratch;
    EXPECT_FALSE(renderer.Screenshot(scratch / "shot.png"));
    EXPECT_EQ(logs.Count(log::Level::Info, "screenshot"), 1);
}

TEST(RenderReferenceSpaceTest, ScalesUniformlyAndExtendsTheLongerSide) {
    struct Case { int w, h; float scale; float canvasW, canvasH; };
    // The scale is the smaller of w / 540 and h / 960, and the canvas is the window divided by it.
    // For 960x540 that is min(1.78, 0.5625) = 0.5625, so the canvas is 960 / 0.5625 = 1706.67 wide
    // and 540 / 0.5625 = 960 high. An empty window falls back to scale 1 and the plain 540x960
    // canvas.
    const Case cases[] = {
        {540, 960, 1.f, 540.f, 960.f},
        {1080, 1920, 2.f, 540.f, 960.f},
        {1080, 2400, 2.f, 540.f, 1200.f},     // tall phone: more canvas below
        {720, 960, 1.f, 720.f, 960.f},        // wider: more canvas to the side
        {960, 540, 0.5625f, 1706.6666f, 960.f},  // landscape desktop
        {0, 0, 1.f, 540.f, 960.f},            // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto space = ReferenceSpace::ForFramebuffer(c.w, c.h);
        EXPECT_FLOAT_EQ(space.scale, c.scale);
        EXPECT_NEAR(space.canvasSize.x, c.canvasW, 1e-3f);
        EXPECT_NEAR(space.canvasSize.y, c.canvasH, 1e-3f);
        // A touch at the window's far corner lands on the canvas's far corner.
        const glm::vec2 corner = space.FromNormalized({1.f, 1.f});
        EXPECT_NEAR(corner.x, c.canvasW, 1e-3f);
        EXPECT_NEAR(corner.y, c.canvasH, 1e-3f);
        // The fallback canvas of a 0x0 window does not map back to 0 pixels, so the trip to the
        // framebuffer is left out.
        if (c.w > 0) {
            EXPECT_NEAR(space.ToFramebuffer(corner).x, static_cast<float>(c.w), 1e-2f);
            EXPECT_NEAR(space.ToCanvas({static_cast<float>(c.w), 0.f}).x, c.canvasW, 1e-2f);
        }
    }
    NullRenderer phone({1080, 2400});
    EXPECT_NEAR(phone.Space().canvasSize.y, 1200.f, 1e-3f);
}

}  // namespace
}  // namespace engine::render
