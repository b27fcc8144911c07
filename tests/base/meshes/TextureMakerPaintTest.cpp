#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/LogCapture.h"
#include "base/meshes/TextureMaker.h"

namespace {

using campfire::TextureMaker;
using engine::Color;

constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kBlue = 0x0000FFFFu;

struct Painting : ::testing::Test {
    engine::render::NullRenderer renderer;
    engine::SpriteLibrary sprites;
    testsupport::LogCapture log;
    TextureMaker::Material pencil{.name = "pencil"};
    TextureMaker maker{&renderer};

    void SetUp() override {
        ASSERT_TRUE(sprites.LoadDocument(R"({ "scale": 1, "sprites": [
            { "name": "Red", "size": [8, 8], "shapes": [ { "shape": "roundRect", "rect": [0, 0, 8, 8], "radius": 0, "color": "#FF0000" } ] },
            { "name": "White", "size": [8, 8], "shapes": [ { "shape": "roundRect", "rect": [0, 0, 8, 8], "radius": 0 } ] } ] })",
                                         "test"));
        sprites.Upload(renderer);
    }
    const engine::render::Sprite& Sprite(const char* name) { return *sprites.Find(name); }
};

// Where a draw lands: fractions of the target from its lower-left corner, or pixels.
TEST_F(Painting, DrawsLandWhereTheirCornerAndSizeSayAndEndReadsTheTargetBack) {
    maker.Setup(8, 4, Color{0.f, 0.f, 0.f, 0.f}, 2, 2).SetMaterial(&pencil).Begin(nullptr, true);
    ASSERT_TRUE(maker.Drawing());
    maker.DrawSprite(Sprite("Red"), {0.f, 0.f}, {0.5f, 1.f}, Color::White())                       // the left half
        .DrawSpriteAt(Sprite("White"), glm::ivec2{6, 0}, glm::ivec2{2, 2}, Color{0.f, 0.f, 1.f, 1.f})  // blue, lower right
        .End();
    const TextureMaker::Texture* result = maker.Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "texture_8x4");
    ASSERT_EQ(result->rgba8.size(), 8u * 4u * 4u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            const std::uint32_t want = x < 4 ? kRed : (x >= 6 && y >= 2 ? kBlue : kClear);  // rows run down
            EXPECT_EQ(result->Pixel(x, y), want);
        }
    }
    // The picture can be drawn: a sprite of it in a texture of its own.
    ASSERT_NE(result->sprite, nullptr);
    EXPECT_TRUE(renderer.HasTexture(result->sprite->Texture()));
    // End let the material and the maker's own target go.
    EXPECT_EQ(pencil.mainTexture, engine::render::kNoTexture);
    EXPECT_EQ(pencil.mainTextureST, glm::vec4(1.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(maker.RT_Result(), nullptr);
    EXPECT_FALSE(maker.Drawing());
}

TEST_F(Painting, SoftEndKeepsTheTargetAndAPostPassCoversItAll) {
    maker.Setup(4, 4, Color{0.f, 1.f, 0.f, 1.f}, 1, 1).SetMaterial(&pencil).Begin(nullptr, true);
    maker.DrawSprite(Sprite("Red"), {0.f, 0.5f}, {1.f, 0.5f}, Color::White()).SoftEnd();  // the upper half
    EXPECT_NE(maker.RT_Result(), nullptr);
    maker.Begin(nullptr, false).End();  // not cleared: the red is still there on the green
    ASSERT_NE(maker.Result(), nullptr);
    EXPECT_EQ(maker.Result()->Pixel(1, 0), kRed);
    EXPECT_EQ(maker.Result()->Pixel(1, 3), 0x00FF00FFu);

    // A post pass: the whole target through the material as it stands (a half-clear wash).
    maker.Setup(4, 4, Color{1.f, 1.f, 1.f, 1.f}, 1, 1).Begin(nullptr, true);
    pencil.color = Color{0.f, 0.f, 0.f, 0.5f};
    maker.UsePostFX().End();
    const std::uint32_t grey = maker.Result()->Pixel(2, 2);
    EXPECT_NEAR(static_cast<int>(grey >> 24), 128, 1);  // half of white, to 8 bits
    EXPECT_EQ(grey >> 24 & 0xFF, grey >> 8 & 0xFF);
    EXPECT_EQ(grey & 0xFF, 0xFFu);
}

TEST_F(Painting, BeginWithoutSetupOrMaterialIsRefusedAndItsDrawsDoNothing) {
    maker.Begin(nullptr, true).DrawSprite(Sprite("Red"), {0.f, 0.f}, {1.f, 1.f}, Color::White());
    EXPECT_EQ(log.Count(engine::log::Level::Error, "RenderTExture is not Initialized, call \"Setup\" first"), 1);
    EXPECT_FALSE(maker.Drawing());
    maker.Setup(2, 2, Color{0.f, 0.f, 0.f, 0.f}, 1, 1).Begin(nullptr, true);
    EXPECT_EQ(log.Count(engine::log::Level::Error, "Draw Material is null, call \"SetMaterial\" first"), 1);
    EXPECT_FALSE(maker.Drawing());
    maker.DrawSprite(Sprite("Red"), {0.f, 0.f}, {1.f, 1.f}, Color::White()).End();
    ASSERT_NE(maker.Result(), nullptr);
    EXPECT_EQ(maker.Result()->Pixel(0, 0), kClear);  // the refused draw left nothing

    // Without a renderer nothing is read back.
    TextureMaker blind(nullptr);
    blind.Setup(2, 2, Color{}, 1, 1).SetMaterial(&pencil).Begin(nullptr, true).End();
    EXPECT_EQ(blind.Result(), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error, "nothing to draw texture_2x2 with"), 1);
}

}  // namespace
