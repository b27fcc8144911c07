/*
 * Loads a scene asynchronously and stays retained until it is done, with a signal before and
 * after.
 */
#include "core/commands/StaticSceneChangeCommand.h"

#include "core/scenes/GameSceneManager.h"
#include "core/signals/LifecycleSignals.h"
namespace campfire {

StaticSceneChangeCommand::StaticSceneChangeCommand(engine::di::Injector& injector, const Static& sceneID)
    : _sceneID(sceneID),
      _sceneManager(injector.Get<GameSceneManager>()),
      _loadStart(injector.Get<SceneLoadStartSignal>()),
      _loadFinish(injector.Get<SceneLoadFinishSignal>()) {}

void StaticSceneChangeCommand::Execute() {
    _loadStart.Dispatch(_sceneID);
    Retain();
    auto op = _sceneManager.LoadAsync(ScenesData::GetSceneName(_sceneID), false);
    op->OnCompleted([this, op] {
        // The handler captures op while op keeps the handler; clearing breaks that cycle.
        op->ClearCompletedHandlers();
        // Sent before Release because it reads members.
        _loadFinish.Dispatch(_sceneID);
        Release();
    });
}

}  // namespace campfire
