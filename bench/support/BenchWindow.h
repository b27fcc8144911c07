#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Runtime.h"
#include "engine/render/ShaderSource.h"

// A GL ES window drawing the runtime's world with the game's own shaders, opened as the windowed
// game opens it; `error` says what failed when it is not ready. The world's programs go before
// the renderer and the window.
struct BenchWindow {
    engine::sdl::SdlWindow window;
    std::unique_ptr<engine::sdl::GlesRenderer> renderer;
    engine::sdl::GlesWorld world;
    std::string error;

    BenchWindow(engine::Runtime& rt, int vsync) {
        engine::sdl::WindowOptions options;
        options.vsync = vsync;
        if (!window.Open(options)) {
            error = "no GL ES window";
            return;
        }
        renderer = std::make_unique<engine::sdl::GlesRenderer>(window);
        if (!renderer->Init() || !world.Init(engine::render::ShaderSource::LoadAll(rt.GetAssets()))) error = "GL ES setup failed";
    }
    ~BenchWindow() { world.Release(); }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    bool Ready() const { return error.empty(); }
};
