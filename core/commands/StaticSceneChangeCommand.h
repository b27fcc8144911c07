/*
 * Declares a command that changes to the scene given on construction and signals both ends of the
 * load.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "core/scenes/ScenesData.h"

namespace campfire {

class GameSceneManager;
class SceneLoadStartSignal;
class SceneLoadFinishSignal;

class StaticSceneChangeCommand : public engine::di::Command {
public:
    explicit StaticSceneChangeCommand(engine::di::Injector& injector, const Static& sceneID);
    void Execute() override;

private:
    // A copy, so the caller's reference need not outlive the constructor.
    Static _sceneID;
    GameSceneManager& _sceneManager;
    SceneLoadStartSignal& _loadStart;
    SceneLoadFinishSignal& _loadFinish;
};

}  // namespace campfire
