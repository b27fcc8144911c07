#include "core/services/GameUpdateProviderService.h"

#include <algorithm>

#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"

namespace campfire {

namespace {
constexpr std::size_t kInitialSlots = 64;
}

GameUpdateProviderService::GameUpdateProviderService() {
    _engineUnscaledUpdateListeners.reserve(kInitialSlots);
    _update.reserve(kInitialSlots);
    _late.reserve(kInitialSlots);
}

void GameUpdateProviderService::Inject(engine::di::Injector& injector) {
    // Bound beside the service by the preload context; a service made alone (a tool, a test) has no one to tell.
    _focusSignal = injector.TryGet<ApplicationFocusSignal>();
    _pauseSignal = injector.TryGet<ApplicationPauseSignal>();
}

engine::Subscription GameUpdateProviderService::Add(std::vector<Slot>& list, Tick callback) {
    const Token token = _nextToken++;
    // Reuse the lowest empty slot so indices never move and the list never shrinks.
    auto slot = std::find_if(list.begin(), list.end(), [](const Slot& s) { return !s.callback; });
    if (slot != list.end()) *slot = {token, std::move(callback)};
    else list.push_back({token, std::move(callback)});
    return {std::weak_ptr<void>(_self), [](void* s, std::uint64_t t) { static_cast<GameUpdateProviderService*>(s)->Remove(t); },
            token};
}

void GameUpdateProviderService::Remove(Token token) {
    for (auto* list : {&_engineUnscaledUpdateListeners, &_update, &_late})
        for (auto& slot : *list) {
            if (slot.token == token) {
                slot.callback = nullptr;
                slot.token = 0;
            }
        }
}

void GameUpdateProviderService::Walk(std::vector<Slot>& list, float delta) {
    // The count is read again at each step: a callback appended during the pass waits for the
    // next frame only when it lands beyond the length counted at the start.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i].callback) continue;
        auto call = list[i].callback;  // the slot may be emptied or reused by the call
        call(delta);
    }
}

float GameUpdateProviderService::RealDeltaTime() const { return GetRuntime().Time().UnscaledDeltaTime(); }

engine::Subscription GameUpdateProviderService::EveryFrame(Tick callback) { return Add(_update, std::move(callback)); }
engine::Subscription GameUpdateProviderService::EveryLateFrame(Tick callback) { return Add(_late, std::move(callback)); }
engine::Subscription GameUpdateProviderService::EveryFrameUnscaled(Tick callback) {
    return Add(_engineUnscaledUpdateListeners, std::move(callback));
}

void GameUpdateProviderService::Update() {
    // "Unscaled" means only that this service's own TimeScale is left out: both lists get the
    // engine's frame delta, which the engine's time scale (0 while the game is paused) does scale.
    Walk(_engineUnscaledUpdateListeners, GetRuntime().Time().DeltaTime());
    Walk(_update, GetRuntime().Time().DeltaTime() * TimeScale);
}

void GameUpdateProviderService::LateUpdate() { Walk(_late, GetRuntime().Time().DeltaTime() * TimeScale); }

void GameUpdateProviderService::OnApplicationFocus(bool hasFocus) {
    OnFocus.Raise(hasFocus);
    if (_focusSignal) _focusSignal->Dispatch(hasFocus);
}

void GameUpdateProviderService::OnApplicationPause(bool paused) {
    OnPause.Raise(paused);
    if (_pauseSignal) _pauseSignal->Dispatch(paused);
}

void GameUpdateProviderService::OnApplicationQuit() { OnQuit.Raise(); }

}  // namespace campfire
