/*
 * Draws a highlighted button and a full-canvas shade through the canvas renderer and checks the
 * resulting pixels and draw commands. A ShadeScene builds the objects, runs one frame and fills a
 * DrawList in its constructor; the tests then either rasterise that list into Pixels or submit it
 * and read the recorded commands back. The order in which the objects are created decides what
 * lies on top and whether the shade finds the button's stencil mark. The last test does the same
 * pixel check on the gallery's showcase at its own, larger size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/widgets/WidgetGallery.h"
#include "world/highlight/HighlightMask.h"
#include "world/highlight/HighlightShowcase.h"
#include "world/highlight/HighlightUIUnmask.h"

namespace {

// Canvas and render target share this size, so one canvas unit is one pixel and the box
// coordinates below can be used directly as pixel positions.
constexpr int kW = 100, kH = 40;

struct Pixels {
    std::vector<std::uint8_t> rgba;
    // Red, green, blue of a pixel, 0..255.
    std::vector<int> At(int x, int y) const {
        // Rows are kW pixels of four bytes: (32, 12) starts at byte (12 * 100 + 32) * 4 = 4928.
        // The position must lie inside the image and the buffer must come from a kW wide
        // rendering.
        const std::size_t i = (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// A canvas with a half-transparent red button (a green label inside it) and an opaque blue
// full-screen shade, the button drawn first or last, each with its mask.
struct ShadeScene {
    uitest::UiScene s;
    engine::render::DrawList list;
    engine::render::NullRenderer renderer{{kW, kH}};

    // Siblings draw in the order they are made, so buttonFirst puts the shade over the button and
    // otherwise under it. A second shade comes last in both cases.
    explicit ShadeScene(bool buttonFirst, bool secondShade = false) {
        auto& canvas = s.Canvas("C");
        if (!buttonFirst) Shade(canvas);
        auto& button = s.Box("Button", canvas, 30, 10, 30, 20);
        button.GetComponent<engine::Image>()->color = {1.f, 0.f, 0.f, 0.5f};
        button.AddComponent<campfire::HighlightUIUnmask>();
        // The label is a child at 5, 5 inside the button, so it covers x 35 to 45 and y 15 to 25
        // of the canvas; (40, 20) falls on it while (32, 12) hits the bare button.
        s.Box("Label", button, 5, 5, 10, 10).GetComponent<engine::Image>()->color = {0.f, 1.f, 0.f, 1.f};
        if (buttonFirst) Shade(canvas);
        if (secondShade) Shade(canvas);
        s.Frame();
        engine::UiScreen screen;
        screen.canvasSize = {static_cast<float>(kW), static_cast<float>(kH)};
        engine::CanvasRenderer::Draw(s.rt.Scenes(), list, screen);
    }
    void Shade(engine::SceneObject& canvas) {
        auto& shade = s.Box("Shade", canvas, 0, 0, kW, kH);
        shade.GetComponent<engine::Image>()->color = {0.f, 0.f, 1.f, 1.f};
        shade.AddComponent<campfire::HighlightMask>();
    }
    Pixels Paint() {
        Pixels p;
        EXPECT_TRUE(renderer.RenderToPixels(list, {kW, kH}, engine::Color::White(), p.rgba));
        return p;
    }
};

const std::vector<int> kBlue{0, 0, 255};
const std::vector<int> kGreen{0, 255, 0};

}  // namespace

TEST(HighlightCanvasTest, AShadeAfterAHighlightedButtonLeavesItsAreaOpen) {
    struct Case {
        bool buttonFirst;
        std::vector<int> buttonPixel;  // inside the button, off its label
    };
    // First: the hole shows the button over the white background; last: simply on the shade.
    for (const Case& c : {Case{true, {255, 127, 127}}, Case{false, {128, 0, 127}}}) {
        ShadeScene scene(c.buttonFirst);
        const Pixels p = scene.Paint();
        // Both points lie outside the button's 30 to 60 by 10 to 30 area, so the shade must cover
        // them whichever order is used.
        EXPECT_EQ(p.At(2, 2), kBlue) << c.buttonFirst;
        EXPECT_EQ(p.At(90, 35), kBlue) << c.buttonFirst;
        // Half red over white keeps red at 255 and halves the others to 127; half red over the
        // blue shade gives 128, 0, 127. The pixel therefore tells which background was under the
        // button.
        EXPECT_EQ(p.At(32, 12), c.buttonPixel) << c.buttonFirst;
        EXPECT_EQ(p.At(40, 20), kGreen) << "the button's children draw in both orders";
    }
}

TEST(HighlightCanvasTest, TheShadesUnmaskClearsItsAreaForTheNextShade) {
    // The shade's unmask zeroes the stencil, the button's mark with it: a second shade covers all.
    ShadeScene scene(true, true);
    const Pixels p = scene.Paint();
    // The first shade leaves zeros everywhere, so the second one's "not equal to 1" test passes
    // over the button and its label too.
    EXPECT_EQ(p.At(32, 12), kBlue);
    EXPECT_EQ(p.At(40, 20), kBlue);
}

TEST(HighlightCanvasTest, EachStencilPassIsItsOwnCommandAndReachesTheRenderer) {
    using Compare = engine::render::StencilState::Compare;
    using Op = engine::render::StencilState::Op;
    ShadeScene scene(true);
    scene.renderer.BeginFrame(engine::Color::Black());
    scene.renderer.Submit(scene.list);
    scene.renderer.EndFrame();
    const auto& commands = scene.renderer.LastCommands();
    // Button (marks), label (plain), button again (keeps its mark, no colour), shade, shade's unmask.
    struct Expect {
        bool stencil;
        Compare compare;
        Op pass;
        bool colour;
    };
    // The label sits between the button's two passes because children draw before their parent's
    // unmask. Each neighbouring pair differs in stencil state or colour writing, so none of the
    // five rects can share a command.
    const std::vector<Expect> expected{{true, Compare::Always, Op::Replace, true},
                                       {false, Compare::Always, Op::Keep, true},
                                       {true, Compare::Always, Op::Replace, false},
                                       {true, Compare::NotEqual, Op::Replace, true},
                                       {true, Compare::Always, Op::Zero, false}};
    // The loop below indexes the commands by the expected count, so a different size has to stop
    // the test here.
    ASSERT_EQ(commands.size(), expected.size());
    EXPECT_EQ(scene.renderer.LastFrameStats().drawCalls, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(commands[i].stencil.enabled, expected[i].stencil) << i;
        EXPECT_EQ(commands[i].stencil.compare, expected[i].compare) << i;
        EXPECT_EQ(commands[i].stencil.pass, expected[i].pass) << i;
        EXPECT_EQ(commands[i].colorWrite, expected[i].colour) << i;
        // One rect is two triangles, hence six indices.
        EXPECT_EQ(commands[i].indexCount, 6u) << i;
    }

    // Switched off, the masks draw nothing extra: three plain rects in one command.
    scene.s.rt.Scenes().FindObjectsOfType<campfire::HighlightMask>().front()->SetEnabled(false);
    scene.s.rt.Scenes().FindObjectsOfType<campfire::HighlightUIUnmask>().front()->SetEnabled(false);
    scene.s.Frame();
    // The list still holds the commands of the first drawing; they must go before the second
    // drawing is counted.
    scene.list.Clear();
    engine::UiScreen screen;
    screen.canvasSize = {static_cast<float>(kW), static_cast<float>(kH)};
    engine::CanvasRenderer::Draw(scene.s.rt.Scenes(), scene.list, screen);
    ASSERT_EQ(scene.list.Commands().size(), 1u);
    EXPECT_FALSE(scene.list.Commands()[0].stencil.enabled);
    // Button, label and shade at six indices each: 3 * 6 = 18. With equal state they merge into
    // one command.
    EXPECT_EQ(scene.list.Commands()[0].indexCount, 18u);
}

TEST(HighlightCanvasTest, TheGalleryShowcaseShadesItsTopRowAroundTheButton) {
    uitest::UiScene s;
    auto& gallery = campfire::WidgetGallery::Build(s.rt);
    ASSERT_TRUE(campfire::HighlightShowcase::AddTo(s.rt, gallery));
    s.Frame();
    engine::UiScreen screen;
    screen.canvasSize = {540.f, 960.f};
    engine::render::DrawList list;
    engine::CanvasRenderer::Draw(s.rt.Scenes(), list, screen);
    engine::render::NullRenderer renderer{{540, 960}};
    Pixels p;
    ASSERT_TRUE(renderer.RenderToPixels(list, {540, 960}, engine::Color::White(), p.rgba));
    // Pixels::At multiplies rows by kW, which is 100, so this 540 wide image needs its own lookup.
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return std::vector<int>{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
    };
    // The button keeps its own green; the row's background beside it is darkened.
    EXPECT_EQ(at(300, 80), (std::vector<int>{94, 176, 89}));
    // Index 2 is the blue channel: it is low inside the shaded row and higher just above it, which
    // shows where the shade ends.
    EXPECT_LT(at(270, 60)[2], 20);
    EXPECT_GT(at(270, 40)[2], 25) << "above the row the background is untouched";

    auto& empty = s.rt.Scenes().CreateObject("Empty");
    EXPECT_FALSE(campfire::HighlightShowcase::AddTo(s.rt, empty));
}
