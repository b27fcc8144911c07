#pragma once

#include "core/scenes/ScenesData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class GameSceneManager;
class MapUnLoadedSignal;

// Unloads a map scene added to the game scene: retains, waits for the unload, dispatches
// MapUnLoadedSignal(scene) and releases. The map to unload comes with the signal. No signal runs
// it in this game.
class UnloadGameMapCommand : public engine::di::Command {
public:
    UnloadGameMapCommand(engine::di::Injector& injector, const Maps& scene);
    void Execute() override;

private:
    Maps _scene;
    GameSceneManager& _sceneManager;
    MapUnLoadedSignal* _unloaded;
};

}  // namespace campfire
