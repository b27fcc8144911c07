#pragma once

#include <cstdint>
#include <memory>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "shop/offline/OfflineProgressModelSave.h"

namespace engine {
class Clock;
}

namespace campfire {

class GameUpdateProviderService;
class LocalConfigsService;

// Time spent away from the game, and whether it may be counted now.
class OfflineProgressModel : public ASavableModel<OfflineProgressModelSave> {
public:
    explicit OfflineProgressModel(engine::di::Injector& injector);
    ~OfflineProgressModel() override;

    // The time since the saved exit, capped at the configured maximum; zero on a fresh record
    // or when the clock went back. From here on every frame counts as "last seen".
    void Initialize();
    double OfflineSeconds() const { return _offlineSeconds; }
    double MaxOfflineSeconds() const;

    // The offline time was turned into progress; it is not counted twice.
    void ConsumeOfflineTime();

    // Now is the last time seen, written at once.
    void SaveLastExitDateTime();

    bool isOfflineProgressPopupActive = false;
    bool canCalculateOfflineAfterLoading = false;

    // Raised with the seconds away when they are applied.
    engine::Event<double> OnOfflineProgressApplied;

private:
    void MarkSeen();

    engine::Clock& _clock;
    GameUpdateProviderService& _updates;
    LocalConfigsService& _configs;
    double _offlineSeconds = 0.0;
    bool _firstStart = false;  // the record was new when loaded, until the first count
    engine::Subscription _tick;
};

}  // namespace campfire
