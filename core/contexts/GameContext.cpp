#include "core/contexts/GameContext.h"

#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/log/Log.h"

namespace campfire {

void GameContext::MapBindings() {
    // The late bindings of the start sequence bind on this context.
    Bind<GameContext>().ToValue(*this);
    // Core alone has no game bindings: reported below, the context stays empty.
    if (auto* bindings = TryGet<GameBindings>()) {
        bindings->ApplyGameContext(*this);
    } else {
        engine::log::Error("CONTEXT :: no game bindings are registered; the game context stays empty");
    }
}

void GameContext::ApplyLateBindings() {
    // None without game bindings (reported when the context was mapped).
    if (auto* bindings = TryGet<GameBindings>()) bindings->ApplyLateBindings(*this);
    _lateBindingsApplied = true;
}

void GameContext::Launch() {
    // The game bindings bind the start sequence; core alone has none to start.
    if (auto* start = TryGet<GameContextStartSignal>()) start->Dispatch();
}

}  // namespace campfire
