// A second start of the game (consent given and saves written by a first one) to the playable
// island, the end of the start sequence: headless at 60 frames a second of wall time, as the open
// ended headless run paces itself, and in an offscreen window drawing every frame as the windowed
// game does. Wall time from the game's construction to the playable island (the game's quit and
// teardown after it are not the start and are not timed); the counter gives the frames it took.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"

#ifdef CAMPFIRE_HAS_WINDOW
#include "engine/assets/Assets.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ScreenAssets.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/WorldCanvasProjection.h"
#include "bench/support/WindowedFrame.h"
#endif

namespace {

constexpr int kMaxFrames = 3000;

// One start: the frames to the playable island (-1 when it never got there) and the wall time
// from the game's construction to the end of that frame.
struct StartRun {
    int frames = -1;
    double seconds = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

bool Playable(campfire::Game& game) { return game.StartSequenceFinished() && game.Runtime().Scenes().FindScene("Map_1"); }

// A data folder a first start has played into: consent given, the opening through, saves written.
struct PlayedFolder {
    std::filesystem::path path;
    bool ready = false;
    PlayedFolder() : path(std::filesystem::temp_directory_path() / ("campfire-second-start-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = path, .acceptConsent = true});
        game.Runtime().SetLockstepWorkers(true);
        game.Start();
        for (int i = 0; i < kMaxFrames && !Playable(game); ++i) game.Tick(16667);
        ready = Playable(game);
        for (int i = 0; i < 120; ++i) game.Tick(16667);
        game.Quit();
    }
    ~PlayedFolder() { std::filesystem::remove_all(path); }
};

// One headless start paced at 60 Hz.
StartRun PacedStart(const std::filesystem::path& data) {
    const auto began = std::chrono::steady_clock::now();
    StartRun run;
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data});
    game.Runtime().SetLockstepWorkers(true);  // as the headless run does
    game.Runtime().SetSkipUndrawn(true);
    game.Start();
    auto next = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        game.Tick(16667);
        if (Playable(game)) {
            run = {frame, SecondsSince(began)};
            break;
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    game.Quit();
    return run;
}

void BM_SecondStartHeadlessAt60Hz(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    PlayedFolder folder;
    if (!folder.ready || PacedStart(folder.path).frames < 0) {
        state.SkipWithError("the game never reached the playable island");
        engine::log::SetSink({});
        return;
    }
    StartRun run;
    for (auto _ : state) {
        run = PacedStart(folder.path);
        // A start that never got there has no time to report: it fails the run, not lowers it.
        if (run.frames < 0) {
            state.SkipWithError("a start never reached the playable island");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = run.frames;
    engine::log::SetSink({});
}
BENCHMARK(BM_SecondStartHeadlessAt60Hz)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

#ifdef CAMPFIRE_HAS_WINDOW
// The windowed game's loop: real frame times, a draw every frame, paced to the target rate.
StartRun WindowedStart(const std::filesystem::path& data, bool& opened) {
    const auto began = std::chrono::steady_clock::now();
    StartRun run;
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data});
    auto& rt = game.Runtime();
    rt.SetSkipUndrawn(true);
    engine::sdl::SdlWindow window;
    engine::sdl::WindowOptions options;
    opened = window.Open(options);
    if (!opened) return run;
    {
        // As the game's window starts: fonts and sprites made beside the GL set-up and the first
        // frames, the world's shaders built at the first draw.
        engine::ScreenAssets assets(rt.GetAssets().Root());
        engine::sdl::GlesRenderer renderer(window);
        engine::sdl::GlesWorld world;
        if (!renderer.Init()) {
            opened = false;
            return run;
        }
        bool worldBuilt = false;
        bool drew = false;  // this frame was drawn
        rt.SetRenderer(&renderer);
        WindowedFrame drawn(rt, renderer, world, assets);
        game.SetRenderHook([&] {
            if (!drawn.Ready()) return;
            if (!worldBuilt) {
                world.Init(engine::render::ShaderSource::LoadAll(rt.GetAssets()));
                worldBuilt = true;
            }
            drawn.Draw(static_cast<float>(rt.Time().UnscaledTime()));
            drew = true;
        });
        game.Start();
        auto last = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kMaxFrames; ++frame) {
            const auto now = std::chrono::steady_clock::now();
            auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
            last = now;
            if (micros > 250000) micros = 250000;
            drew = false;
            game.Tick(micros);
            // The island's first frame: playable, and drawn.
            if (Playable(game) && drew) {
                run = {frame, SecondsSince(began)};
                break;
            }
            const int fps = rt.Time().TargetFrameRate();
            if (fps > 0 && rt.Time().VSyncCount() == 0) {
                const auto budget = std::chrono::microseconds(1000000 / fps);
                const auto spent = std::chrono::steady_clock::now() - now;
                if (spent < budget) std::this_thread::sleep_for(budget - spent);
            }
        }
        game.Quit();
        game.SetRenderHook({});
        rt.SetRenderer(nullptr);
        world.Release();
    }
    window.Close();
    return run;
}

void BM_SecondStartWindowedOffscreen(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    PlayedFolder folder;
    bool opened = false;
    if (!folder.ready || WindowedStart(folder.path, opened).frames < 0) {
        state.SkipWithError(opened ? "the game never reached the playable island" : "no GL ES window");
        engine::log::SetSink({});
        return;
    }
    StartRun run;
    for (auto _ : state) {
        run = WindowedStart(folder.path, opened);
        // A start that never got there has no time to report: it fails the run, not lowers it.
        if (run.frames < 0) {
            state.SkipWithError("a start never reached the playable island");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = run.frames;
    engine::log::SetSink({});
}
BENCHMARK(BM_SecondStartWindowedOffscreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);
#endif

}  // namespace
