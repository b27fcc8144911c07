#pragma once

#include <cstdint>
#include <memory>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "shop/carousel/RewardedCarouselModelSave.h"

namespace campfire {

class GameUpdateProviderService;
class TutorialModel;

// The bonus carousel of rewarded videos. It opens once the gacha tutorial is done.
class RewardedCarouselModel : public ASavableModel<RewardedCarouselModelSave> {
public:
    explicit RewardedCarouselModel(engine::di::Injector& injector);
    ~RewardedCarouselModel() override;

    // Starts now when the gacha tutorial is done, otherwise when it completes. Once.
    void Initialize();
    bool IsUnlocked() const { return _unlocked; }
    bool IsOfferReady() const { return _unlocked && _currentTimer <= 0.0f; }
    // Seconds left of the current phase; the offers are not saved, so a start begins at 0.
    float CurrentTimeLeft() const { return _currentTimer; }
    RewardedStatBonuses& BoostedStats() { return SaveData->StatBonuses; }

    engine::Event<> OnFeatureUnlocked;

private:
    void CheckRanges();
    void Unlock();
    void Tick(float delta);

    TutorialModel& _tutorial;
    GameUpdateProviderService& _updates;
    float _currentTimer = 0.0f;
    bool _initialized = false;
    bool _unlocked = false;
    engine::Subscription _tick;
    engine::Subscription _waitForTutorial;
};

}  // namespace campfire
