#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "engine/routines/Routine.h"

namespace campfire {

class CoroutineProviderService;
class GameSceneManager;
class MapLoadedSignal;
class MapsModel;
class TutorialModel;

// Adds the map's scene at start: the opening cutscene until it has been seen, then the current
// map. It sits with the tutorial because the tutorial's record decides.
class LoadGameMapCommand : public engine::di::Command {
public:
    explicit LoadGameMapCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::Routine Run();

    CoroutineProviderService& _coroutines;
    GameSceneManager& _scenes;
    MapsModel& _maps;
    TutorialModel& _tutorial;
    MapLoadedSignal& _mapLoaded;
};

}  // namespace campfire
