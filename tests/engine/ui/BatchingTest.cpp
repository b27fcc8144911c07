/*
 * Checks how the canvas renderer packs UI into draw commands and how the sprite library copes with
 * faulty input. Scenes are built in code, drawn into a draw list, and judged by the number of
 * commands and the texture, font and clip each carries. Sprites must be uploaded to a renderer
 * before drawing, so that commands can name their atlas texture. Log captures count the messages
 * that bad sprite documents cause.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LogWatch.h"

namespace {

// Panel's 16-unit borders leave a 16-unit middle of its 48, so it can be drawn sliced; Dot has no
// border and is drawn whole.
constexpr const char* kSprites = R"({ "scale": 2, "sprites": [
  { "name": "Panel", "size": [48, 48], "border": [16, 16, 16, 16],
    "shapes": [ { "shape": "roundRect", "rect": [0, 0, 48, 48], "radius": 14 } ] },
  { "name": "Dot", "size": [16, 16], "shapes": [ { "shape": "circle", "center": [8, 8], "radius": 7 } ] } ] })";

TEST(BatchingTest, PanelsIconsAndLabelsOfOneAtlasShareOneDrawCall) {
    auto font = engine::render::testing::LoadDejaVu();
    CAMPFIRE_REQUIRE_FONT(font);
    engine::SpriteLibrary sprites;
    ASSERT_TRUE(sprites.LoadDocument(kSprites, "test"));
    engine::render::NullRenderer renderer;
    sprites.Upload(renderer);

    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    // Rows are 24 high and placed at i * 24, so they tile without overlap: the last starts at 936
    // and ends at 960.
    for (int i = 0; i < 40; ++i) {
        auto& row = s.Box("Row", canvas, 0, static_cast<float>(i) * 24.f, 540, 24);
        row.GetComponent<engine::Image>()->sprite = "Panel";
        row.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
        s.Box("Icon", row, 4, 4, 16, 16).GetComponent<engine::Image>()->sprite = "Dot";
        auto& text = s.Box("Text", row, 30, 0, 300, 24, false).AddComponent<engine::Label>();
        text.text = "Row <color=#FFCC00>" + std::to_string(i) + "</color>";
        text.fontSize = 18;
        // A plain coloured box between sprites and text must not start a new command either.
        s.Box("Flat", row, 400, 4, 20, 16).GetComponent<engine::Image>()->color = {1, 0, 0, 1};  // no sprite
    }
    engine::UiScreen screen;
    screen.font = font.get();
    screen.sprites = &sprites;
    engine::render::DrawList list;
    engine::CanvasRenderer::Draw(s.rt.Scenes(), list, screen);
    // Each row alternates sliced panel, icon, text and flat colour, yet one command covers all 40
    // rows, because a command carries an atlas texture and a font together.
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, sprites.Find("Panel")->Texture());
    EXPECT_EQ(list.Commands()[0].font, font.get());

    renderer.BeginFrame(engine::Color::Black());
    renderer.Submit(list);
    renderer.EndFrame();
    // The renderer must not split the command again, and it must know the texture, which was
    // uploaded to this same renderer.
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer.UnknownTextureDraws(), 0);

    // A mask breaks the run (the scissor changes) and a faded-out group draws nothing.
    auto& masked = s.Box("Masked", canvas, 0, 0, 100, 100, false);
    masked.AddComponent<engine::RectMask>();
    s.Box("Inside", masked, 0, 0, 50, 50).GetComponent<engine::Image>()->sprite = "Panel";
    auto& hidden = s.Box("Hidden", canvas, 0, 0, 100, 100);
    // Zero alpha on the group hides the object's own image as well as its child's.
    hidden.AddComponent<engine::CanvasGroup>().alpha = 0.f;
    s.Box("HiddenChild", hidden, 0, 0, 50, 50);
    list.Clear();
    engine::CanvasRenderer::Draw(s.rt.Scenes(), list, screen);
    // Command 0 is the unmasked rows and command 1 the masked box. Anything drawn for the hidden
    // group would lie outside the mask and need a third.
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_TRUE(list.Commands()[1].clipped);
    EXPECT_EQ(list.Commands()[1].clip, (engine::render::Rect{0, 0, 100, 100}));
    // Six indices are the two triangles of one quad: only "Inside" draws, unsliced, and the mask
    // object adds nothing.
    EXPECT_EQ(list.Commands()[1].indexCount, 6u);
}

TEST(BatchingTest, MissingSpritesAndBadDocumentsAreLoggedNotFatal) {
    testsupport::ExpectLog(R"(SPRITES :: partial\.json: a sprite without a name or size)");
    testsupport::ExpectLog(R"(SPRITES :: sprite "Huge" of \d+x\d+ does not fit an atlas)");
    testsupport::ExpectLog(R"(SPRITES :: partial\.json: sprite "A" is defined twice)");
    testsupport::ExpectLog(R"(SPRITES :: no sprite documents in /nonexistent/Sprites)");
    testsupport::LogCapture logs;
    engine::SpriteLibrary sprites;
    // Text that cannot be parsed fails the whole document, whereas the next one loads despite its
    // bad entries, which are logged and passed over one by one.
    EXPECT_FALSE(sprites.LoadDocument("not json", "broken.json"));
    EXPECT_TRUE(sprites.LoadDocument(R"({ "sprites": [ { "name": "A", "size": [8, 8],
        "shapes": [ { "shape": "blob" }, { "shape": "circle", "center": [4, 4], "radius": 3, "color": "purple" } ] },
        { "size": [8, 8] }, { "name": "Huge", "size": [5000, 8] }, { "name": "A", "size": [8, 8] } ] })",
                                     "partial.json"));
    // A stays usable although one of its shapes is unknown, another has an unreadable colour, and
    // its name turns up again later.
    EXPECT_TRUE(sprites.Contains("A"));
    EXPECT_FALSE(sprites.Contains("Huge"));
    EXPECT_EQ(sprites.Find("Nope"), nullptr);
    // Asked twice on purpose: the count of 1 below shows that a missing name is reported once, not
    // on every lookup, which matters when a lookup is repeated each frame.
    EXPECT_EQ(sprites.Find("Nope"), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "no sprite \"Nope\""), 1);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "blob"), 1);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "purple"), 1);
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "broken.json"), 1);
    EXPECT_FALSE(sprites.LoadFolder("/nonexistent/Sprites"));
    // The shipped document paints without complaint.
    testsupport::LogCapture shipped;
    // A fresh library and a fresh capture keep the sprites and warnings provoked above out of
    // these counts.
    engine::SpriteLibrary game;
    EXPECT_TRUE(game.LoadFolder(std::string(CAMPFIRE_CONTENT_DIR) + "/Sprites"));
    EXPECT_GT(game.Count(), 10u);
    EXPECT_EQ(shipped.Count(engine::log::Level::Warning, ""), 0);
    EXPECT_EQ(shipped.Count(engine::log::Level::Error, ""), 0);
}

}  // namespace

namespace {

// The highlighted words of a dialog draw with the bold face, the rest with the regular one;
// without a bold face everything takes the regular one.
TEST(BatchingTest, HeadlineBoldRunsDrawWithTheBoldFace) {
    auto font = engine::render::testing::LoadDejaVu();
    auto bold = engine::render::testing::LoadDejaVu("DejaVuSans-Bold.ttf");
    CAMPFIRE_REQUIRE_FONT(font);
    CAMPFIRE_REQUIRE_FONT(bold);
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& text = s.Box("Text", canvas, 0, 0, 400, 40, false).AddComponent<engine::Label>();
    // The font tag cuts the text into three runs: "Tap ", "here" and " now". The colour tag inside
    // it adds no further cut.
    text.text = "Tap <font=\"Headline-Bold\"><color=#41FF22>here</color></font> now";
    // Draws the same scene with the given bold face and returns the font of each command in
    // drawing order, so the length of the result is also the number of commands.
    auto fontsDrawn = [&](const engine::render::Font* boldFace) {
        engine::UiScreen screen;
        screen.font = font.get();
        screen.boldFont = boldFace;
        engine::render::DrawList list;
        engine::CanvasRenderer::Draw(s.rt.Scenes(), list, screen);
        std::vector<const engine::render::Font*> fonts;
        for (const auto& c : list.Commands()) fonts.push_back(c.font);
        return fonts;
    };
    // A command holds a single font, so going to bold and back takes three commands.
    EXPECT_EQ(fontsDrawn(bold.get()), (std::vector<const engine::render::Font*>{font.get(), bold.get(), font.get()}));
    // With no bold face the runs share the regular font and merge into one command.
    EXPECT_EQ(fontsDrawn(nullptr), (std::vector<const engine::render::Font*>{font.get()}));
}

}  // namespace
