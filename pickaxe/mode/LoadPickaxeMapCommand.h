#pragma once

#include "engine/di/Command.h"
#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CoroutineProviderService;
class GameSceneManager;
class MapLoadedSignal;
class PickaxeModel;
class PickaxeModeSwitch;

// Adds the expedition scene the first time; the sequence waits for it. Later entries load nothing.
class LoadPickaxeMapCommand : public engine::di::Command {
public:
    explicit LoadPickaxeMapCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::Routine Run();

    PickaxeModel& _pickaxe;
    GameSceneManager& _scenes;
    CoroutineProviderService& _coroutines;
    MapLoadedSignal& _mapLoaded;
    PickaxeModeSwitch& _switch;
};

}  // namespace campfire
