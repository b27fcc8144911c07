/*
 * Unloads one map scene asynchronously and stays retained until the unload completes.
 */
#include "core/commands/UnloadGameMapCommand.h"

#include "core/scenes/GameSceneManager.h"
#include "core/signals/LifecycleSignals.h"

namespace campfire {

UnloadGameMapCommand::UnloadGameMapCommand(engine::di::Injector& injector, const Maps& scene)
    : _scene(scene),
      _sceneManager(injector.Get<GameSceneManager>()),
      _unloaded(&injector.Get<MapUnLoadedSignal>()) {}

void UnloadGameMapCommand::Execute() {
    Retain();
    auto op = _sceneManager.UnloadAsync(ScenesData::GetSceneName(_scene));
    op->OnCompleted([this, op] {
        op->ClearCompletedHandlers();
        // Listeners hear of the unload before Release lets the command go, as the signal and map
        // are its members.
        if (_unloaded) _unloaded->Dispatch(_scene);
        Release();
    });
}

}  // namespace campfire
