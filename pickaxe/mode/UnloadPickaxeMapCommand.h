#pragma once

#include "engine/di/Command.h"
#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CoroutineProviderService;
class GameSceneManager;
class MapUnLoadedSignal;

// Removes the expedition scene. Bound to nothing: the scene stays for the rest of the run.
class UnloadPickaxeMapCommand : public engine::di::Command {
public:
    explicit UnloadPickaxeMapCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::Routine Run();

    GameSceneManager& _scenes;
    CoroutineProviderService& _coroutines;
    MapUnLoadedSignal& _mapUnloaded;
};

}  // namespace campfire
