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
    bool IsOfferReady() const { return _unlocked && SaveData->Cooldown <= 0.0; }
    double Cooldown() const { return SaveData->Cooldown; }

    engine::Event<> OnFeatureUnlocked;

private:
    void Unlock();
    void Tick(float delta);

    TutorialModel& _tutorial;
    GameUpdateProviderService& _updates;
    bool _initialized = false;
    bool _unlocked = false;
    engine::Subscription _tick;
    engine::Subscription _waitForTutorial;
};

}  // namespace campfire
