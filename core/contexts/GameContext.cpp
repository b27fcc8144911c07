#include "core/contexts/GameContext.h"

#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/log/Log.h"

namespace campfire {

void GameContext::MapBindings() {
    // The late bindings of the start sequence bind on this context.
    Bind<GameContext>().ToValue(*this);
    if (auto* bindings = TryGet<GameBindings>()) {
        bindings->ApplyGameContext(*this);
    } else {
        engine::log::Error("CONTEXT :: no game bindings are registered; the game context stays empty");
    }
}

void GameContext::ApplyLateBindings() {
    if (auto* bindings = TryGet<GameBindings>()) bindings->ApplyLateBindings(*this);
    _lateBindingsApplied = true;
}

void GameContext::Launch() {
    if (auto* start = TryGet<GameContextStartSignal>()) start->Dispatch();
}

}  // namespace campfire
