#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/ScreenSettings.h"

namespace engine {

class Assets;
class Clock;
class ComponentRegistry;
class FrameClock;
class Random;
class RoutineScheduler;
class SceneManager;
class UiEventSystem;
namespace audio {
class AudioDevice;
}
namespace anim {
class TweenManager;
}
namespace di {
class ProcessRoot;
}
namespace input {
class InputQueue;
}
namespace platform {
class MainThreadQueue;
class ThreadPool;
}
namespace render {
class Renderer;
}

struct RuntimeOptions {
    std::filesystem::path contentRoot;
    std::uint64_t seed = 0x5eed;
    unsigned workerThreads = 3;
};

// Everything one running game owns: clocks, scenes, routines, injection root, assets, workers.
// Tests make a fresh one each time; nothing here is global.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    FrameClock& Time() { return *_time; }
    Clock& WallClock() { return *_wallClock; }
    RoutineScheduler& Routines() { return *_routines; }
    anim::TweenManager& Tweens() { return *_tweens; }
    SceneManager& Scenes() { return *_scenes; }
    ComponentRegistry& Components() { return *_components; }
    Assets& GetAssets() { return *_assets; }
    di::ProcessRoot& Injection() { return *_injection; }
    Random& GetRandom() { return *_random; }
    platform::ThreadPool& Workers() { return *_workers; }
    // Work posted from any thread, run on the main thread at the start of each frame.
    platform::MainThreadQueue& MainThread() { return *_mainThread; }
    input::InputQueue& Input() { return *_input; }
    // Sends each frame's touches to the UI under them, before the frame's updates.
    UiEventSystem& UiEvents() { return *_uiEvents; }

    // Sound: a silent device unless the window sets a real one (before the game starts).
    audio::AudioDevice& Audio() { return *_audio; }
    // Null puts a fresh silent device back.
    void SetAudioDevice(std::unique_ptr<audio::AudioDevice> device);

    // Rendering is optional: headless runs have none (or a null renderer).
    render::Renderer* GetRenderer() const { return _renderer; }
    void SetRenderer(render::Renderer* renderer) { _renderer = renderer; }

    // One frame that lasted `unscaledMicros` of real time.
    void Tick(std::int64_t unscaledMicros);

    // Application notifications, forwarded to every live component.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();

    // Each frame then starts only when the worker tasks of the last one are done, so a run that
    // goes faster than real time (headless, tests) gets the same game time on any machine.
    void SetLockstepWorkers(bool lockstep) { _lockstepWorkers = lockstep; }

    ScreenSettings& Screen() { return _screen; }

    // The game's own runs (the window, headless) skip work whose only result is what the world
    // shows, for what is not drawn: a figure not drawn in the last frame is not posed, effects
    // nobody sees are not simulated where nothing draws. Off by default, so a test reads the
    // poses of what it never draws.
    void SetSkipUndrawn(bool skip) { _skipUndrawn = skip; }
    bool SkipsUndrawn() const { return _skipUndrawn; }
    // Skipping is on and no renderer is set: work seen only on the screen has nobody to see it.
    bool NothingDraws() const { return _skipUndrawn && !_renderer; }

    // For problems logged once per run (a missing effect template): true the first time `key`
    // is seen by this runtime, so what a run reports does not depend on runs before it.
    bool FirstReport(std::string_view key) { return _reported.emplace(key).second; }

    // Called between LateUpdate and the end-of-frame routines (the window draws here).
    void SetRenderHook(std::function<void()> hook);

    // Raised as the last step of every frame, after everything the frame did (work gathered
    // during a frame, such as the documents written in it, is finished here). Declared before
    // the injection root, so it outlives every service that listens to it.
    Event<> FrameEnded;
    // Whether a frame is running now (between the start and the end of Tick).
    bool InFrame() const { return _inFrame; }

private:
    std::unique_ptr<FrameClock> _time;
    std::unique_ptr<Clock> _wallClock;
    std::unique_ptr<Random> _random;
    std::unique_ptr<platform::ThreadPool> _workers;
    std::unique_ptr<platform::MainThreadQueue> _mainThread;
    std::unique_ptr<input::InputQueue> _input;
    std::unique_ptr<audio::AudioDevice> _audio;  // before the scenes: sources release into it
    // The last focus and pause the application sent: sound is held while either says away.
    bool _hasFocus = true;
    bool _appPaused = false;
    std::unique_ptr<UiEventSystem> _uiEvents;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<ComponentRegistry> _components;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<anim::TweenManager> _tweens;  // before the scenes: dying objects tell it
    std::unique_ptr<di::ProcessRoot> _injection;
    std::unique_ptr<SceneManager> _scenes;
    render::Renderer* _renderer = nullptr;
    std::function<void()> _renderHook;
    bool _lockstepWorkers = false;
    bool _skipUndrawn = false;
    bool _inFrame = false;
    ScreenSettings _screen;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
