/*
 * Loads the expedition scene in a coroutine while the command is retained, then marks it loaded,
 * announces the map and releases the command. The loaded mark makes later runs return at once.
 */
#include "pickaxe/mode/LoadPickaxeMapCommand.h"

#include "base/constants/Scenes.h"
#include "core/scenes/GameSceneManager.h"
#include "core/scenes/ScenesData.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/di/Injector.h"
#include "engine/scene/AsyncOperation.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/mode/PickaxeModeSwitch.h"

namespace campfire {

LoadPickaxeMapCommand::LoadPickaxeMapCommand(engine::di::Injector& injector)
    : _pickaxe(injector.Get<PickaxeModel>()),
      _scenes(injector.Get<GameSceneManager>()),
      _coroutines(injector.Get<CoroutineProviderService>()),
      _mapLoaded(injector.Get<MapLoadedSignal>()),
      _switch(injector.Get<PickaxeModeSwitch>()) {}

void LoadPickaxeMapCommand::Execute() {
    // An entry ignored while the first is still loading must not load the scene a second time.
    if (_pickaxe.IsPickaxeLoaded() || _switch.EntryIgnored()) return;
    // Retained before the coroutine starts, so the sequence waits and the captured this stays
    // valid until Release.
    Retain();
    _coroutines.Run([this] { return Run(); });
}

engine::Routine LoadPickaxeMapCommand::Run() {
    using Constants::Scenes::Maps;
    auto load = _scenes.LoadAsync(ScenesData::GetSceneName(Maps::Map_0_Pickaxe), true);
    co_await load;
    // Set before the dispatch, so a MapLoadedSignal listener that asks the model already finds the
    // scene loaded.
    _pickaxe.SetPickaxeLoaded();
    _mapLoaded.Dispatch(Maps::Map_0_Pickaxe);
    Release();
}

}  // namespace campfire
