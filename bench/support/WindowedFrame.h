#pragma once

#include "engine/assets/Assets.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/WorldCanvasProjection.h"

// What the window draws each frame, as the game's window does: the island, then the canvases
// over it. Made once per window; the font and sprites are loaded and uploaded here.
struct WindowedFrame {
    engine::Runtime& rt;
    engine::sdl::GlesRenderer& renderer;
    engine::sdl::GlesWorld& world;
    engine::render::WorldRenderer worldRenderer;
    engine::render::Font font;
    engine::SpriteLibrary sprites;
    engine::render::DrawList list;

    WindowedFrame(engine::Runtime& runtime, engine::sdl::GlesRenderer& r, engine::sdl::GlesWorld& w)
        : rt(runtime), renderer(r), world(w) {
        font.Load(engine::render::Font::Locate(rt.GetAssets().Root(), "DejaVuSans.ttf"));
        sprites.LoadFolder(rt.GetAssets().Root() / "Sprites");
        sprites.Upload(renderer);
    }

    engine::render::WorldStats Draw(float time) {
        engine::UiScreen screen;
        screen.canvasSize = renderer.Space().canvasSize;
        screen.font = &font;
        screen.sprites = &sprites;
        screen.worldToCanvas = engine::WorldCanvasProjection::FromMainCamera(rt, screen.canvasSize);
        list.Clear();
        engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
        renderer.BeginFrame(engine::Color{0.04f, 0.07f, 0.13f, 1.f});
        const auto stats = worldRenderer.Render(engine::render::RenderWorld::Of(rt), world, renderer.Space().canvasSize,
                                                renderer.ViewportSize(), time);
        renderer.Submit(list);
        renderer.EndFrame();
        return stats;
    }
};
