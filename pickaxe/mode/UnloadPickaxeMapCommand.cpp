/*
 * Unloads the expedition scene in a coroutine and announces it when the unload is done. Execute
 * retains the command before the routine starts and the routine releases it at its end, which
 * keeps the command alive across the wait.
 */
#include "pickaxe/mode/UnloadPickaxeMapCommand.h"

#include "base/constants/Scenes.h"
#include "core/scenes/GameSceneManager.h"
#include "core/scenes/ScenesData.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/di/Injector.h"
#include "engine/scene/AsyncOperation.h"

namespace campfire {

UnloadPickaxeMapCommand::UnloadPickaxeMapCommand(engine::di::Injector& injector)
    : _scenes(injector.Get<GameSceneManager>()),
      _coroutines(injector.Get<CoroutineProviderService>()),
      _mapUnloaded(injector.Get<MapUnLoadedSignal>()) {}

void UnloadPickaxeMapCommand::Execute() {
    Retain();
    _coroutines.Run([this] { return Run(); });
}

engine::Routine UnloadPickaxeMapCommand::Run() {
    using Constants::Scenes::Maps;
    auto unload = _scenes.UnloadAsync(ScenesData::GetSceneName(Maps::Map_0_Pickaxe));
    co_await unload;
    // Sent after the wait, so listeners hear of it once the unload has finished; Release stays
    // last because the routine uses members until here.
    _mapUnloaded.Dispatch(Maps::Map_0_Pickaxe);
    Release();
}

}  // namespace campfire
