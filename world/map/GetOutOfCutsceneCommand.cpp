/*
 * Swaps the cutscene for the current map's scene in a routine that spans several frames; the model
 * gets the new scene name before MapLoadedSignal goes out, so listeners find it up to date.
 */
#include "world/map/GetOutOfCutsceneCommand.h"

#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "base/enums/EnumExtensions.h"
#include "world/map/MapsModel.h"

namespace campfire {

GetOutOfCutsceneCommand::GetOutOfCutsceneCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()),
      _scenes(injector.Get<GameSceneManager>()),
      _maps(injector.Get<MapsModel>()),
      _mapLoaded(injector.Get<MapLoadedSignal>()) {}

void GetOutOfCutsceneCommand::Execute() {
    // The routine goes on using this command after Execute returns; Run releases it at its end.
    Retain();
    _coroutines.Run([this] { return Run(); });
}

engine::Routine GetOutOfCutsceneCommand::Run() {
    // Copied before the first wait, so a model change during the load cannot alter which scene is
    // removed.
    const std::string cutscene = _maps.ActiveMapScene();
    const Maps next = EnumExtensions::exGetMapScene(_maps.CurrentMap());
    const std::string nextName(EnumInfo<Maps>::NameOf(next));
    auto load = _scenes.LoadAsync(nextName, true);
    co_await load;
    if (!cutscene.empty()) {
        auto unload = _scenes.UnloadAsync(cutscene);
        co_await unload;
    }
    _maps.SetCurrentSceneMap(nextName);
    _mapLoaded.Dispatch(next);
    Release();
}

}  // namespace campfire
