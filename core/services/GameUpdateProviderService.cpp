#include "core/services/GameUpdateProviderService.h"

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

GameUpdateProviderService::Token GameUpdateProviderService::Add(std::vector<Slot>& list, Tick callback,
                                                                bool unsubscribeIfExist, Token token, Token& next) {
    if (token == 0) token = next++;
    if (unsubscribeIfExist) Remove(list, token);
    // Reuse the lowest empty slot so indices never move and the list never shrinks.
    for (auto& slot : list) {
        if (!slot.callback) {
            slot = {token, std::move(callback)};
            return token;
        }
    }
    list.push_back({token, std::move(callback)});
    return token;
}

void GameUpdateProviderService::Remove(std::vector<Slot>& list, Token token) {
    for (auto& slot : list) {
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

GameUpdateProviderService::Token GameUpdateProviderService::Subscribe(Tick callback, bool unsubscribeIfExist, Token token) {
    return Add(_update, std::move(callback), unsubscribeIfExist, token, _nextToken);
}
GameUpdateProviderService::Token GameUpdateProviderService::Subscribe_Late(Tick callback, bool unsubscribeIfExist, Token token) {
    return Add(_late, std::move(callback), unsubscribeIfExist, token, _nextToken);
}
GameUpdateProviderService::Token GameUpdateProviderService::Subscribe_Unscaled(Tick callback, bool unsubscribeIfExist,
                                                                               Token token) {
    return Add(_engineUnscaledUpdateListeners, std::move(callback), unsubscribeIfExist, token, _nextToken);
}
void GameUpdateProviderService::Unsubscribe(Token token) { Remove(_update, token); }
void GameUpdateProviderService::Unsubscribe_Late(Token token) { Remove(_late, token); }
void GameUpdateProviderService::Unsubscribe_Unscaled(Token token) { Remove(_engineUnscaledUpdateListeners, token); }

float GameUpdateProviderService::RealDeltaTime() const { return GetRuntime().Time().UnscaledDeltaTime(); }

engine::Subscription GameUpdateProviderService::EveryFrame(Tick callback) {
    return {std::weak_ptr<void>(_self), [](void* s, std::uint64_t t) { static_cast<GameUpdateProviderService*>(s)->Unsubscribe(t); },
            Subscribe(std::move(callback))};
}
engine::Subscription GameUpdateProviderService::EveryLateFrame(Tick callback) {
    return {std::weak_ptr<void>(_self),
            [](void* s, std::uint64_t t) { static_cast<GameUpdateProviderService*>(s)->Unsubscribe_Late(t); },
            Subscribe_Late(std::move(callback))};
}
engine::Subscription GameUpdateProviderService::EveryFrameUnscaled(Tick callback) {
    return {std::weak_ptr<void>(_self),
            [](void* s, std::uint64_t t) { static_cast<GameUpdateProviderService*>(s)->Unsubscribe_Unscaled(t); },
            Subscribe_Unscaled(std::move(callback))};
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
