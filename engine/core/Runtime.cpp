/*
 * Builds the systems of one running game, steps them in a fixed order once per frame and takes
 * them down in a set order. Tick moves the clock first, then passes the frame through the scenes,
 * input, tweens, routines and the optional render hook. Focus and pause are kept as two flags that
 * together decide whether sound is suspended.
 */
#include "engine/core/Runtime.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/ProcessRoot.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/WorldCanvasProjection.h"

namespace engine {

// Members are built in the header's declaration order, whatever the order here: the clock must
// exist before the scheduler takes it.
Runtime::Runtime(RuntimeOptions options)
    : _time(std::make_unique<FrameClock>()),
      _wallClock(std::make_unique<Clock>()),
      _random(std::make_unique<Random>(options.seed)),
      _workers(std::make_unique<platform::ThreadPool>(options.workerThreads)),
      _mainThread(std::make_unique<platform::MainThreadQueue>()),
      _input(std::make_unique<input::InputQueue>()),
      _audio(std::make_unique<audio::SilentAudioDevice>()),
      _uiEvents(std::make_unique<UiEventSystem>()),
      _assets(std::make_unique<Assets>(options.contentRoot)),
      _components(std::make_unique<ComponentRegistry>()),
      _routines(std::make_unique<RoutineScheduler>(*_time)),
      _tweens(std::make_unique<anim::TweenManager>()),
      _injection(std::make_unique<di::ProcessRoot>(*this)),
      _scenes(std::make_unique<SceneManager>(*this)) {
    _injection->BindValue<Runtime>(*this);
    _assets->SetTemplateChecks(_components.get());
    {  // headless touches reach world canvases too; a window replaces the screen each frame
        UiScreen screen;
        screen.worldToCanvas = WorldCanvasProjection::FromMainCamera(*this, screen.canvasSize);
        _uiEvents->SetScreen(std::move(screen));
    }
}

Runtime::~Runtime() {
    // Routines first (they point into commands and components), then the scenes with their
    // contexts, then what the injection root still owns.
    _routines->StopAll();
    _tweens->KillAll();
    _scenes->DestroyAll();
    _routines->StopAll();
    // Left to member destruction, _scenes would go before _injection, being declared after it.
    // These resets turn that round, and end the worker pool while the main-thread queue still
    // exists.
    _injection.reset();
    _scenes.reset();
    _workers.reset();
}

void Runtime::Tick(std::int64_t unscaledMicros) {
    // Waiting here means that what last frame's tasks posted is already queued when RunPending
    // runs below.
    if (_lockstepWorkers) _workers->WaitIdle();
    _time->Advance(unscaledMicros);
    _scenes->ProcessSceneOperations();
    _mainThread->RunPending();
    _scenes->RunStart();
    _input->BeginFrame();
    _uiEvents->Process(*_scenes, *_input, _time->UnscaledTime());
    _scenes->RunUpdate();
    // UI tweens run on real time, so they keep going while the game is paused (time scale 0).
    _tweens->Update(_time->DeltaTime(), _time->UnscaledDeltaTime());
    _routines->RunFramePass();
    // A second start pass, for what Update, the tweens or the routines added, ahead of LateUpdate.
    _scenes->RunStart();
    _scenes->RunLateUpdate();
    // Calling an empty std::function throws, so a run without a hook skips it.
    if (_renderHook) _renderHook();
    _routines->RunEndOfFramePass();
    _scenes->ProcessDestroyed();
    _injection->Runner().Collect();
}

void Runtime::SendFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    // Either reason is enough: when focus returns during a pause, _appPaused is still true and
    // sound stays suspended.
    _audio->SetSuspended(!_hasFocus || _appPaused);
    _scenes->BroadcastFocus(hasFocus);
}
void Runtime::SendPause(bool paused) {
    _appPaused = paused;
    _audio->SetSuspended(!_hasFocus || _appPaused);
    _scenes->BroadcastPause(paused);
}
void Runtime::SendQuit() { _scenes->BroadcastQuit(); }

void Runtime::SetAudioDevice(std::unique_ptr<audio::AudioDevice> device) {
    _audio = device ? std::move(device) : std::make_unique<audio::SilentAudioDevice>();
    // The new device has missed earlier notifications, so one set during a pause is suspended at
    // once.
    _audio->SetSuspended(!_hasFocus || _appPaused);
}

void Runtime::SetRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }

}  // namespace engine
