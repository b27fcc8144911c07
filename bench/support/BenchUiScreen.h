#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/SpriteLibrary.h"

// The shipped font and sprites uploaded to a renderer that draws nothing: what the game's canvases
// need to be laid out and batched in a benchmark without a window.
struct BenchUiScreen {
    engine::render::Font font;
    engine::SpriteLibrary sprites;
    engine::render::NullRenderer renderer;
    engine::UiScreen screen;
    engine::render::DrawList list;

    BenchUiScreen() {
        font.Load(engine::render::Font::Locate(CAMPFIRE_CONTENT_DIR, "DejaVuSans.ttf"));
        sprites.LoadFolder(std::string(CAMPFIRE_CONTENT_DIR) + "/Sprites");
        sprites.Upload(renderer);
        screen.font = &font;
        screen.sprites = &sprites;
    }
    BenchUiScreen(const BenchUiScreen&) = delete;
    BenchUiScreen& operator=(const BenchUiScreen&) = delete;
};
