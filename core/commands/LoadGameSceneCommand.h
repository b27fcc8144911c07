/*
 * Declares a command that loads one scene and signals the start and finish of the load.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "core/scenes/ScenesData.h"

namespace campfire {

class CoroutineProviderService;
class GameSceneManager;
class SceneLoadStartSignal;
class SceneLoadFinishSignal;

class LoadGameSceneCommand : public engine::di::Command {
public:
    explicit LoadGameSceneCommand(engine::di::Injector& injector);
    void Execute() override;

    // Read when the load runs, a frame after Execute, so it must keep its value until then.
    Static Scene = Static::Main_Game;

private:
    CoroutineProviderService& _coroutines;
    GameSceneManager& _sceneManager;
    SceneLoadStartSignal& _loadStart;
    SceneLoadFinishSignal& _loadFinish;
};

}  // namespace campfire
