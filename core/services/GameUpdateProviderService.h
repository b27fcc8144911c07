#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/View.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace campfire {

class ApplicationFocusSignal;
class ApplicationPauseSignal;

// Gives plain objects (models, services) per-frame ticks and the application's focus, pause
// and quit notifications. A tick runs for as long as its subscription is held.
class GameUpdateProviderService : public engine::di::View {
public:
    using Tick = std::function<void(float)>;

    GameUpdateProviderService();

    // The update, late update and unscaled lists; a subscription assigned over another replaces it.
    engine::Subscription EveryFrame(Tick callback);
    engine::Subscription EveryLateFrame(Tick callback);
    engine::Subscription EveryFrameUnscaled(Tick callback);

    float TimeScale = 1.f;
    // This frame's real time, which the engine's time scale leaves alone: for time-outs that
    // must run out while the game is paused.
    float RealDeltaTime() const;

    engine::Event<bool> OnPause;
    engine::Event<bool> OnFocus;
    engine::Event<> OnQuit;

    std::size_t SlotCount() const { return _update.size(); }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    using Token = std::uint64_t;
    struct Slot {
        Token token = 0;
        Tick callback;
    };
    engine::Subscription Add(std::vector<Slot>& list, Tick callback);
    void Remove(Token token);
    static void Walk(std::vector<Slot>& list, float delta);

    std::vector<Slot> _engineUnscaledUpdateListeners;
    std::vector<Slot> _update;
    std::vector<Slot> _late;
    Token _nextToken = 1;  // one count for the three lists: a token names one slot of one list
    ApplicationFocusSignal* _focusSignal = nullptr;
    ApplicationPauseSignal* _pauseSignal = nullptr;
    // Owns nothing; subscriptions watch it to end quietly once the service is gone.
    std::shared_ptr<GameUpdateProviderService> _self{this, [](GameUpdateProviderService*) {}};
};

}  // namespace campfire
