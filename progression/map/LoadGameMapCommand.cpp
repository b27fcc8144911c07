/*
 * Chooses the scene from the tutorial record, loads it in a routine and announces it when it is
 * in. The command holds itself with Retain until the routine has finished.
 */
#include "progression/map/LoadGameMapCommand.h"

#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "progression/tutorial/TutorialModel.h"
#include "base/enums/EnumExtensions.h"
#include "world/map/MapsModel.h"

namespace campfire {

LoadGameMapCommand::LoadGameMapCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()),
      _scenes(injector.Get<GameSceneManager>()),
      _maps(injector.Get<MapsModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _mapLoaded(injector.Get<MapLoadedSignal>()) {}

void LoadGameMapCommand::Execute() {
    // Must precede the routine, which captures this and uses the members after its wait.
    Retain();
    _coroutines.Run([this] { return Run(); });
}

engine::Routine LoadGameMapCommand::Run() {
    const Maps scene = _tutorial.IsCinematicFinished() ? EnumExtensions::exGetMapScene(_maps.CurrentMap()) : Maps::Map_0_StartCutscene;
    const std::string name(EnumInfo<Maps>::NameOf(scene));
    // Set before the load, so code that runs while the scene comes in already finds the new name.
    _maps.SetCurrentSceneMap(name);
    auto load = _scenes.LoadAsync(name, true);
    co_await load;
    // Listeners can rely on the scene being loaded.
    _mapLoaded.Dispatch(scene);
    Release();
}

}  // namespace campfire
