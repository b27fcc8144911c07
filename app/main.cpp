// campfire: the game in a portrait window, or headless with --headless.
#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>
#include <algorithm>

#include "game/Game.h"
#include "game/HeadlessStateLine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/assets/Assets.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/UrlOpener.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#ifdef CAMPFIRE_DEBUG_TOOLS
#include "engine/input/InputScript.h"
#endif
#include "engine/log/Log.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/WorldCanvasProjection.h"
#include "engine/ui/ScreenAssets.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiEventSystem.h"

#ifdef CAMPFIRE_HAS_WINDOW
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlUrlOpener.h"
#include "engine/backend/sdl/SdlWindow.h"
#endif

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// One frame of a headless run, and the bounds of a frame's game time: below 1 us a timed run
// would never end; a frame runs as steps of at most one 60 Hz frame (Game::Tick), so a window
// that falls behind at a high --speed is held to a few seconds of game time a frame rather than
// to ever more steps. --speed keeps a headless frame within them.
constexpr std::int64_t kFrameMicros = campfire::Game::kStepMicros;
constexpr std::int64_t kMinStepMicros = 1;
constexpr std::int64_t kMaxStepMicros = 5'000'000;
constexpr double kMinSpeed = campfire::Game::kMinSpeed;
constexpr double kMaxSpeed = campfire::Game::kMaxSpeed;
static_assert(kMinSpeed * kFrameMicros >= kMinStepMicros && kMaxSpeed * kFrameMicros <= kMaxStepMicros);

#ifdef CAMPFIRE_DEBUG_TOOLS
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif

// Options that change the game's state, play scripted input, open its console or show the widget
// gallery: only in builds with debug tools.
constexpr const char* kDebugOptions[] = {"--open-window", "--upgrade-campfire", "--debug-command",
                                         "--tap",         "--input-script",     "--widget-gallery"};

struct Options {
    bool headless = false;
    bool acceptConsent = false;  // a first start confirms the consent screen by itself
    // Debug requests: the window of this class name at these seconds; each one is kept.
    std::vector<std::pair<std::string, double>> openWindows;
    std::vector<double> upgradeCampfireAt;  // game seconds at which the campfire upgrade is asked for
    // Debug console lines: (seconds of real time, line).
    std::vector<std::pair<double, std::string>> consoleLines;
    double seconds = -1.0;  // game seconds to run; < 0 runs until closed
    double speed = 1.0;
    std::string dataDir;
    std::string contentDir;
    // Window mode: PNGs of the first frame at or after each one's game time.
    struct Shot {
        std::string file;
        double at = 3.0;
        bool timed = false;
    };
    std::vector<Shot> screenshots;
    double pendingShotAt = -1.0;  // a --screenshot-at given before its --screenshot
#ifdef CAMPFIRE_DEBUG_TOOLS
    engine::input::InputScript input;  // --tap and --input-script steps
#endif
    int windowWidth = static_cast<int>(engine::render::ReferenceSpace::kReferenceWidth);
    int windowHeight = static_cast<int>(engine::render::ReferenceSpace::kReferenceHeight);
#ifdef CAMPFIRE_DEBUG_TOOLS
    bool widgetGallery = false;  // a screen of every canvas widget on top of the game
#endif
};

void Usage() {
    std::puts(
        "usage: campfire [--headless] [--seconds N] [--speed K] [--data-dir D] [--content-dir C]\n"
        "                [--screenshot FILE.png [--screenshot-at SECONDS]]... [--window-size WxH]\n"
        "                [--accept-consent]");
#ifdef CAMPFIRE_DEBUG_TOOLS
    std::puts(
        "                [--tap SECONDS:X,Y]... [--input-script FILE] [--widget-gallery]\n"
        "                [--open-window NAME:SECONDS]... [--upgrade-campfire SECONDS]...\n"
        "                [--debug-command SECONDS:LINE]...");
#endif
    std::printf(
        "  Times and numbers are plain decimals (2, 0.5). --speed runs game time K times as fast,\n"
        "  from %g to %g, in the same 60 Hz steps: any speed plays the same game.\n",
        kMinSpeed, kMaxSpeed);
    std::puts(
        "  --screenshot-at applies to the --screenshot before it (3 s by default, or the first frame drawn\n"
        "  after it); both repeat.\n"
        "  --accept-consent confirms the consent screen of a first start, as its button would.");
#ifdef CAMPFIRE_DEBUG_TOOLS
    std::puts(
        "  Debug options:\n"
        "  --tap puts a finger down at X,Y (canvas pixels of the 540-wide reference screen, y down)\n"
        "  at SECONDS of game time and lifts it 0.1 s later; it repeats. An input script has one\n"
        "  step a line: SECONDS tap|down|move|up X Y [FINGER], SECONDS back, SECONDS pinch FACTOR.\n"
        "  --widget-gallery shows every canvas widget on top of the game.\n"
        "  --open-window requests the window of that class (e.g. SettingsPopup) at SECONDS of game\n"
        "  time; it repeats.\n"
        "  --upgrade-campfire asks for the campfire upgrade at SECONDS of game time (repeats).\n"
        "  --debug-command SECONDS:LINE runs LINE in the debug console at SECONDS (e.g. 2:help); it\n"
        "  repeats.");
#endif
}

// A plain decimal number: digits with an optional sign and fraction; no hexadecimal, exponent,
// spaces or infinities.
bool ParseDecimal(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    auto number = [](const std::string& v) {
        double d = 0;
        if (!ParseDecimal(v, d)) throw std::invalid_argument(v);
        return d;
    };
    // Options that take a value, and where it goes.
    const std::map<std::string, std::function<void(const std::string&)>> valued = {
        {"--seconds", [&](const std::string& v) { o.seconds = number(v); }},
        {"--speed",
         [&](const std::string& v) {
             o.speed = number(v);
             if (!(o.speed >= kMinSpeed && o.speed <= kMaxSpeed)) {
                 std::fprintf(stderr, "campfire: --speed %s is out of range: it must be from %g to %g\n", v.c_str(),
                              kMinSpeed, kMaxSpeed);
                 throw std::invalid_argument(v);
             }
         }},
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; }},
        {"--content-dir", [&](const std::string& v) { o.contentDir = v; }},
#ifdef CAMPFIRE_DEBUG_TOOLS
        {"--open-window",
         [&](const std::string& v) {
             const auto colon = v.rfind(':');
             if (colon == std::string::npos || colon == 0) throw std::invalid_argument(v);
             o.openWindows.emplace_back(v.substr(0, colon), number(v.substr(colon + 1)));
         }},
        {"--debug-command",
         [&](const std::string& v) {
             const auto colon = v.find(':');
             if (colon == std::string::npos || colon == 0) throw std::invalid_argument(v);
             o.consoleLines.emplace_back(number(v.substr(0, colon)), v.substr(colon + 1));
         }},
        {"--upgrade-campfire",
         [&](const std::string& v) {
             const double at = number(v);
             if (at < 0) throw std::invalid_argument(v);
             o.upgradeCampfireAt.push_back(at);
         }},
        {"--tap",
         [&](const std::string& v) {
             if (!o.input.AddTap(v)) throw std::invalid_argument(v);
         }},
        {"--input-script",
         [&](const std::string& v) {
             if (!o.input.Load(v)) throw std::invalid_argument(v);
         }},
#endif
        {"--screenshot",
         [&](const std::string& v) {
             Options::Shot shot{v};
             if (o.pendingShotAt >= 0) shot = {v, o.pendingShotAt, true};
             o.pendingShotAt = -1.0;
             o.screenshots.push_back(shot);
         }},
        {"--screenshot-at",
         [&](const std::string& v) {
             const double at = number(v);
             if (at < 0) throw std::invalid_argument(v);
             if (!o.screenshots.empty() && !o.screenshots.back().timed) o.screenshots.back() = {o.screenshots.back().file, at, true};
             else o.pendingShotAt = at;
         }},
        {"--window-size",
         [&](const std::string& v) {
             int w = 0, h = 0;
             char x = 0, extra = 0;
             if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 || h < 64 ||
                 w > 8192 || h > 8192)
                 throw std::invalid_argument(v);
             o.windowWidth = w;
             o.windowHeight = h;
         }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
#ifdef CAMPFIRE_DEBUG_TOOLS
        } else if (a == "--widget-gallery") {
            o.widgetGallery = true;
#endif
        } else if (a == "--accept-consent") {
            o.acceptConsent = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else if (!kDebugTools && std::find_if(std::begin(kDebugOptions), std::end(kDebugOptions), [&](const char* d) {
                                       return a == d;
                                   }) != std::end(kDebugOptions)) {
            std::fprintf(stderr, "campfire: %s is a debug option; this build of the game has no debug tools\n",
                         a.c_str());
            return std::nullopt;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "campfire: %s needs a value\n", a.c_str());
                return std::nullopt;
            }
            try {
                it->second(argv[++i]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "campfire: bad value for %s\n", a.c_str());
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "campfire: unknown option %s\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

int RunHeadless(campfire::Game& game, Options& o) {
    const auto step = campfire::Game::HeadlessFrameMicros(o.speed);
    double nextReport = 60.0;
    campfire::HeadlessStateLine state(game);
    // Faster than real time: each frame waits for the worker tasks of the last one, so the
    // run's game time does not depend on the machine.
    game.Runtime().SetLockstepWorkers(true);
    if (!o.screenshots.empty()) engine::log::Info("APP :: a headless run draws nothing; no screenshots are taken");
    game.Start();
    // A run with a length goes as fast as it can; an open-ended one keeps to real time.
    const bool paced = o.seconds < 0;
    auto next = std::chrono::steady_clock::now();
    while (!g_stop) {
#ifdef CAMPFIRE_DEBUG_TOOLS
        o.input.Feed(game.Runtime().Time().UnscaledTime(), game.Runtime().Input());
#endif
        game.Tick(step);
        if (paced) {
            next += std::chrono::microseconds(kFrameMicros);
            std::this_thread::sleep_until(next);
        }
        const double t = game.Runtime().Time().UnscaledTime();
        if (t >= nextReport) {
            std::printf("%s\n", state.Read().c_str());
            std::fflush(stdout);
            nextReport += 60.0;
        }
        if (o.seconds >= 0 && t >= o.seconds) break;
    }
    game.Quit();
    return 0;
}

#ifdef CAMPFIRE_HAS_WINDOW
int RunWindow(campfire::Game& game, Options& o) {
    engine::sdl::SdlWindow window;
    engine::sdl::WindowOptions windowOptions;
    windowOptions.width = o.windowWidth;
    windowOptions.height = o.windowHeight;
    if (!window.Open(windowOptions)) return -1;
    // Fonts and sprites are made on their own thread, beside the GL set-up and the start's first
    // frames; the window draws from the first frame they are ready.
    engine::ScreenAssets assets(game.Runtime().GetAssets().Root());
    engine::sdl::GlesRenderer renderer(window);
    if (!renderer.Init()) return -1;
    engine::sdl::GlesWorld world;  // the 3D world, drawn under the canvas; its shaders built at the first draw
    renderer.SetWorld(&world);     // raw images show its cameras' textures
    bool worldBuilt = false;
    engine::render::WorldRenderer worldRenderer;
    engine::sdl::SdlEventPump pump(window);

    auto& rt = game.Runtime();
    rt.SetRenderer(&renderer);
    engine::sdl::SdlUrlOpener pages;  // the terms and privacy pages open in the desktop's browser
    rt.Injection().BindValue<engine::platform::UrlOpener>(pages);
    // Sound through the sound card; without one the game keeps its silent device.
    if (auto audio = std::make_unique<engine::sdl::SdlAudio>(); audio->Open()) rt.SetAudioDevice(std::move(audio));
    engine::render::DrawList list;
    auto screen = [&] {
        engine::UiScreen s;
        s.canvasSize = renderer.Space().canvasSize;
        if (assets.IsReady()) {
            s.font = &assets.font;
            s.boldFont = &assets.boldFont;
            s.sprites = &assets.sprites;
        }
        s.worldToCanvas = engine::WorldCanvasProjection::FromMainCamera(rt, s.canvasSize);
        return s;
    };
    game.SetRenderHook([&] {
        if (!assets.Ready(renderer)) return;
        if (!worldBuilt) {
            world.Init(engine::render::ShaderSource::LoadAll(rt.GetAssets()));
            worldBuilt = true;
        }
        list.Clear();
        engine::CanvasRenderer::Draw(rt.Scenes(), list, screen());
        renderer.BeginFrame(engine::Color{0.04f, 0.07f, 0.13f, 1.f});
        worldRenderer.Render(engine::render::RenderWorld::Of(rt), world, renderer.Space().canvasSize, renderer.ViewportSize(),
                             static_cast<float>(rt.Time().UnscaledTime()));
        renderer.Submit(list);
        renderer.EndFrame();
    });

    game.Start();
#ifdef CAMPFIRE_DEBUG_TOOLS
    if (o.widgetGallery) {
        assets.WaitReady(renderer);
        game.ShowWidgetGallery(&assets.sprites);
    }
#endif
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const Options::Shot& a, const Options::Shot& b) { return a.at < b.at; });
    std::size_t nextShot = 0;
    int vsync = 1;  // what the window opened with
    auto last = std::chrono::steady_clock::now();
    while (!g_stop) {
        pump.Pump(rt.Input());
#ifdef CAMPFIRE_DEBUG_TOOLS
        o.input.Feed(rt.Time().UnscaledTime(), rt.Input());
#endif
        rt.UiEvents().SetScreen(screen());
        bool quit = false;
        // Pointer and key events stay queued for the frame; the loop handles the application's.
        for (const auto& app : rt.Input().TakeAppEvents()) {
            using K = engine::input::AppEvent::Kind;
            if (app.kind == K::Quit) quit = true;
            if (app.kind == K::FocusGained) game.Focus(true);
            if (app.kind == K::FocusLost) game.Focus(false);
            if (app.kind == K::Pause) game.Pause(true);
            if (app.kind == K::Resume) game.Pause(false);
        }
        if (quit) break;
        const auto now = std::chrono::steady_clock::now();
        auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        if (micros > 250000) micros = 250000;  // a stall (debugger, drag) is not game time
        game.Tick(std::clamp(static_cast<std::int64_t>(std::llround(static_cast<double>(micros) * o.speed)),
                             kMinStepMicros, kMaxStepMicros));
        if (rt.Time().VSyncCount() != vsync) {
            vsync = rt.Time().VSyncCount();
            window.SetVSync(vsync);
        }
        window.SetScreenSaver(!rt.Screen().neverSleep);
        const double t = rt.Time().UnscaledTime();
        // A shot asked for before anything is drawn (the sprites still being painted) waits for
        // the first finished frame.
        while (nextShot < o.screenshots.size() && t >= o.screenshots[nextShot].at && renderer.HasFinishedFrame()) {
            const auto& file = o.screenshots[nextShot++].file;
            if (renderer.Screenshot(file)) std::printf("screenshot: %s\n", file.c_str());
        }
        if (o.seconds >= 0 && t >= o.seconds) break;
        // Pace to the target frame rate when vsync is off.
        const int fps = rt.Time().TargetFrameRate();
        if (fps > 0 && rt.Time().VSyncCount() == 0) {
            const auto frame = std::chrono::microseconds(1000000 / fps);
            const auto spent = std::chrono::steady_clock::now() - now;
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
    game.Quit();
    world.Release();
    game.SetRenderHook({});
    rt.SetRenderer(nullptr);
    rt.SetAudioDevice(nullptr);
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    auto options = Parse(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    campfire::Game game(campfire::GameOptions{.contentDir = options->contentDir,
                                              .dataDir = options->dataDir,
                                              .acceptConsent = options->acceptConsent,
                                              .openWindows = options->openWindows,
                                              .upgradeCampfireAt = options->upgradeCampfireAt,
                                              .consoleLines = options->consoleLines});
    game.Runtime().SetSkipUndrawn(true);  // figures nobody draws are not posed, nor rain nobody sees made
#ifdef CAMPFIRE_HAS_WINDOW
    if (!options->headless) {
        const int rc = RunWindow(game, *options);
        if (rc >= 0) return rc;
        engine::log::Warning("APP :: no window could be opened; running headless");
    }
#endif
    return RunHeadless(game, *options);
}
