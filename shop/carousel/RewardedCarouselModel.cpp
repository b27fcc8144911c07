#include "shop/carousel/RewardedCarouselModel.h"

#include <algorithm>

#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

RewardedCarouselModel::RewardedCarouselModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _tutorial(injector.Get<TutorialModel>()),
      _updates(injector.Get<GameUpdateProviderService>()) {
    SavesLoad();
    CheckRanges();
}

RewardedCarouselModel::~RewardedCarouselModel() = default;

void RewardedCarouselModel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (_tutorial.IsTutorialCompleted(eTutorials::T8_Gacha)) {
        Unlock();
        return;
    }
    _waitForTutorial = _tutorial.OnTutorialCompleted.Subscribe([this](eTutorials done) {
        if (done != eTutorials::T8_Gacha) return;
        _waitForTutorial.Reset();
        Unlock();
    });
}

void RewardedCarouselModel::Unlock() {
    _unlocked = true;
    _tick = _updates.EveryFrame([this](float delta) { Tick(delta); });
    OnFeatureUnlocked.Raise();
}

void RewardedCarouselModel::Tick(float delta) {
    if (_currentTimer > 0.0f) _currentTimer = std::max(0.0f, _currentTimer - delta);
    // The boosts' times are written with the next save.
    auto& stats = SaveData->StatBonuses;
    for (float* time : {&stats.GatherSpeedBonusTime, &stats.MoveSpeedBonusTime, &stats.HealSpeedBonusTime})
        if (*time > 0.0f) *time = std::max(0.0f, *time - delta);
}

// Boost times are finite and not negative; a multiplier is never negative.
void RewardedCarouselModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("RewardedCarouselModelSave");
    auto& b = SaveData->StatBonuses;
    check.Time("GatherSpeedBonusTime", b.GatherSpeedBonusTime);
    check.Amount("GatherSpeedMultiplier", b.GatherSpeedMultiplier);
    check.Time("MoveSpeedBonusTime", b.MoveSpeedBonusTime);
    check.Amount("MoveSpeedMultiplier", b.MoveSpeedMultiplier);
    check.Time("HealSpeedBonusTime", b.HealSpeedBonusTime);
    check.Amount("HealSpeedMultiplier", b.HealSpeedMultiplier);
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
