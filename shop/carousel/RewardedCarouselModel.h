#pragma once

#include <cstdint>
#include <vector>

#include "config/RewardedCarouselJson.h"
#include "config/eCarouselBonusType.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "shop/carousel/RewardedCarouselModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class GameUpdateProviderService;
class TutorialModel;

// The bonus carousel of rewarded videos: once the gacha tutorial is done it rests for a random
// time, offers one bonus for a while, rests again, never offering the same kind twice in a row.
// The boosts it grants are saved and count down while the game is closed too.
class RewardedCarouselModel : public ASavableModel<RewardedCarouselModelSave> {
public:
    explicit RewardedCarouselModel(engine::di::Injector& injector);
    ~RewardedCarouselModel() override;

    // Starts now when the gacha tutorial is done, otherwise when it completes.
    void Initialize();
    bool IsFeatureActive() const;
    bool IsUnlocked() const { return _tick.Active(); }
    bool IsAnyAvailableBonus() const { return _currentBonus != eCarouselBonusType::Undefined; }
    bool IsOfferReady() const { return IsAnyAvailableBonus(); }
    eCarouselBonusType CurrentBonus() const { return _currentBonus; }
    float CurrentTimeLeft() const { return _currentTimer; }
    float CurrentTimeTotal() const { return _totalTimer; }
    RewardedStatBonuses& BoostedStats() { return SaveData->StatBonuses; }
    const RewardedStatBonuses& BoostedStats() const { return SaveData->StatBonuses; }

    // The bonus record of that kind (the last one wins), or null.
    const CarouselBonusBase* GetBonusData(eCarouselBonusType bonus) const;
    const StatMultiplierBonus* GetStatBonus(eCarouselBonusType bonus) const;

    void ModelTick(float delta);
    // The real time away: only the boosts count down.
    void OfflineTick(float seconds);
    void ActivateBonus(eCarouselBonusType bonusType);
    void SetTime(float time) { _currentTimer = _totalTimer = time; }

    void cheats_RemoveMoveSpeed();
    void cheats_RemoveGatherSpeed();
    void cheats_RemoveHealSpeed();
    void cheats_SkipTriggerTime(eCarouselBonusType bonus);

    engine::Event<> OnFeatureUnlocked;
    engine::Event<> OnBonusOfferChanged;
    engine::Event<> OnBonusRewardUpdate;

private:
    void CheckRanges();
    void UpdateBonusType();
    float ToggleOffer();
    float GetCooldownTime();
    const CarouselBonusBase* GetCarouselBonus();
    void TickBoosts(float delta);

    engine::di::Injector& _injector;
    TutorialModel& _tutorial;
    GameUpdateProviderService& _updates;
    engine::Random& _random;
    RewardedCarouselJson _json;
    std::vector<const CarouselBonusBase*> _bonuses;  // gather, move, heal, gems
    float _currentTimer = 0.0f;
    float _totalTimer = 0.0f;
    eCarouselBonusType _currentBonus = eCarouselBonusType::Undefined;
    eCarouselBonusType _lastBonus = eCarouselBonusType::Undefined;
    eCarouselBonusType _nextBonus = eCarouselBonusType::Undefined;
    engine::Subscription _tick;
    engine::Subscription _waitForTutorial;
};

}  // namespace campfire
