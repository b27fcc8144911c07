#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "engine/routines/Routine.h"

namespace campfire {

class CoroutineProviderService;
class GameSceneManager;
class MapLoadedSignal;
class MapsModel;

// Adds the current map's scene, then removes the cutscene's, then reports the map loaded.
class GetOutOfCutsceneCommand : public engine::di::Command {
public:
    explicit GetOutOfCutsceneCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::Routine Run();

    CoroutineProviderService& _coroutines;
    GameSceneManager& _scenes;
    MapsModel& _maps;
    MapLoadedSignal& _mapLoaded;
};

}  // namespace campfire
