#pragma once

#include <chrono>
#include <memory>

#include "base/enums/eResourceItem.h"
#include "config/OfflineProgressJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Subscription.h"
#include "shop/offline/OfflineProgressModelSave.h"

namespace engine {
class Clock;
}

namespace campfire {

class GameUpdateProviderService;
class LocalConfigsService;

// Time spent away from the game: the real span and the span capped at the maximum paid.
// The exit time is written only when the player leaves (focus loss, pause, quit) or a tutorial
// starts, and only once start-up is over.
class OfflineProgressModel : public ASavableModel<OfflineProgressModelSave> {
public:
    using Span = std::chrono::duration<double>;

    explicit OfflineProgressModel(engine::di::Injector& injector);
    ~OfflineProgressModel() override;

    // Recomputes both spans from the stored exit time; zero on a fresh record, an unreadable
    // exit time or a clock set back.
    void Initialize();

    float GetMaxOfflineTime() const;  // minutes, with the bonus once granted
    Span MaxOfflineTime() const { return Span(GetMaxOfflineTime() * 60.0); }
    SaveDateTime LastExitDateTime() const { return SaveData->LastExitDateTime; }
    Span OfflineTime() const { return _offlineTime; }
    float OfflineTimeInMinutes() const { return _offlineTimeInMinutes; }
    float OfflineTimeInSeconds() const { return _offlineTimeInSeconds; }
    Span RealOfflineTime() const { return _realOfflineTime; }
    float RealOfflineTimeInMinutes() const { return _realOfflineTimeInMinutes; }
    float RealOfflineTimeInSeconds() const { return _realOfflineTimeInSeconds; }
    bool IsOfflineProgressPopupActive() const { return _isOfflineProgressPopupActive; }
    bool IsOfferBonusPurchased() const { return SaveData->IsOfferBonusPurchased; }
    bool CanCalculateOfflineAfterLoading() const { return _canCalculateOfflineAfterLoading; }
    // False without an "OfflineProgress" record: nothing is counted then.
    bool HasConfig() const { return _hasConfig; }

    bool CanShowOfflineProgressPopup() const;
    float GetOfflineProgressPercent() const;
    float GetResourceMultiplier(eResourceItem resource) const;

    void SaveLastExitDateTime();
    // False also lets held-back tutorials start.
    void SetOfflineProgressPopupActive(bool state);
    void SetCanCalculateOfflineAfterLoading(bool state) { _canCalculateOfflineAfterLoading = state; }
    void ActivateOfferBonus();

    // The player left (focus loss or pause) since the last count: a focus gain without that
    // counts nothing.
    bool HasLeftSinceLastCount() const { return _leftSinceLastCount; }

private:
    void OnFocus(bool hasFocus);
    void OnPause(bool paused);
    void OnQuit();
    void Leave();

    engine::di::Injector& _injector;
    engine::Clock& _clock;
    GameUpdateProviderService& _updates;
    OfflineProgressJson _config;
    bool _hasConfig = false;
    Span _offlineTime{0.0};
    float _offlineTimeInMinutes = 0.f;
    float _offlineTimeInSeconds = 0.f;
    Span _realOfflineTime{0.0};
    float _realOfflineTimeInMinutes = 0.f;
    float _realOfflineTimeInSeconds = 0.f;
    bool _firstStart = false;
    bool _isOfflineProgressPopupActive = false;
    bool _canCalculateOfflineAfterLoading = false;
    bool _leftSinceLastCount = false;
    engine::Subscription _focus;
    engine::Subscription _pause;
    engine::Subscription _quit;
};

}  // namespace campfire
