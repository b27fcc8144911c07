#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ScreenAssets.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/WorldCanvasProjection.h"

// What the window draws each frame, as the game's window does: the island, then the canvases
// over it. Made once per window; the font and sprites are made and uploaded here, or, handed in
// still being made (as the game's window starts), drawn with from the first frame they are ready.
struct WindowedFrame {
    engine::Runtime& rt;
    engine::sdl::GlesRenderer& renderer;
    engine::sdl::GlesWorld& world;
    engine::render::WorldRenderer worldRenderer;
    std::unique_ptr<engine::ScreenAssets> owned;
    engine::ScreenAssets& assets;
    engine::render::DrawList list;

    WindowedFrame(engine::Runtime& runtime, engine::sdl::GlesRenderer& r, engine::sdl::GlesWorld& w)
        : rt(runtime), renderer(r), world(w), owned(std::make_unique<engine::ScreenAssets>(rt.GetAssets().Root())), assets(*owned) {
        assets.WaitReady(renderer);
    }
    WindowedFrame(engine::Runtime& runtime, engine::sdl::GlesRenderer& r, engine::sdl::GlesWorld& w, engine::ScreenAssets& made)
        : rt(runtime), renderer(r), world(w), assets(made) {}

    // Whether the frame was drawn (not before the font and sprites are ready).
    bool Ready() { return assets.Ready(renderer); }

    engine::render::WorldStats Draw(float time) {
        if (!Ready()) return {};
        engine::UiScreen screen;
        screen.canvasSize = renderer.Space().canvasSize;
        screen.font = &assets.font;
        screen.sprites = &assets.sprites;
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
