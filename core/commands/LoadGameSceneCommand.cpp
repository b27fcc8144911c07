/*
 * Loads a scene over two frames: the next frame announces the start and loads, the one after
 * releases the command and announces the finish.
 */
#include "core/commands/LoadGameSceneCommand.h"

#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
namespace campfire {

LoadGameSceneCommand::LoadGameSceneCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()),
      _sceneManager(injector.Get<GameSceneManager>()),
      _loadStart(injector.Get<SceneLoadStartSignal>()),
      _loadFinish(injector.Get<SceneLoadFinishSignal>()) {}

void LoadGameSceneCommand::Execute() {
    Retain();
    _coroutines.RunNextFrame([this] {
        _loadStart.Dispatch(Scene);
        _sceneManager.Load(ScenesData::GetSceneName(Scene), false);
        // This command lives on after the loader scene is gone; the signals are process-wide.
        _coroutines.RunNextFrame([this] {
            // The signal and the scene are taken into locals because members must not be touched
            // once Release has let the command go.
            auto& finish = _loadFinish;
            const Static scene = Scene;
            Release();
            finish.Dispatch(scene);
        });
    });
}

}  // namespace campfire
