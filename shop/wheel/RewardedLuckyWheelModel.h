#pragma once

#include <cstdint>

#include "config/RewardedLuckyWheelJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "shop/wheel/LuckyWheelRewardsInfo.h"
#include "shop/wheel/RewardedLuckyWheelModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class GameUpdateProviderService;
class TutorialModel;

// The lucky wheel's spin stock, refilled by an ad-spin timer and a free timer, and its rewards.
// It opens with the gacha tutorial.
class RewardedLuckyWheelModel : public ASavableModel<RewardedLuckyWheelModelSave> {
public:
    explicit RewardedLuckyWheelModel(engine::di::Injector& injector);
    ~RewardedLuckyWheelModel() override;

    bool IsFeatureActive() const;
    bool IsFreeSpinAvailable() const { return SaveData->FreeCooldownTimer <= 0.f && SaveData->SpinsLeft > 0; }
    bool IsAnySpinAvailable() const { return SaveData->SpinsLeft > 0; }
    std::int32_t AvailableSpins() const { return SaveData->SpinsLeft; }
    std::int32_t TotalSpins() const { return _json.Common.TotalSpins; }
    float FreeTimerCooldown() const { return SaveData->FreeCooldownTimer; }
    float RVTimerCooldown() const { return SaveData->SpinsCooldown; }
    bool IsTicking() const { return _tick.Active(); }
    const RewardedLuckyWheelJson& Config() const { return _json; }

    LuckyWheelRewardsInfo GetRewardsInfo();
    void UpdateSelectedReward(LuckyWheelRewardsInfo& rewards);
    void TakeSpin();
    void GetReward(const LuckyWheelReward& reward);
    void ModelTick(float delta);
    // The real time away: the free timer, then the ad-spin timer's running rest, then whole cooldowns.
    void OfflineTick(float seconds);

    void cheats_AddSpins(std::int32_t count);
    void cheats_SkipCooldown();
    void cheats_SetToFreeSpin();

    engine::Event<> OnFeatureUnlocked;
    engine::Event<> OnCooldown;

private:
    void CheckSave();
    void StartFeature();
    void AddSpin();
    double GetScRewardAmount() const;

    engine::di::Injector& _injector;
    TutorialModel& _tutorial;
    GameUpdateProviderService& _updates;
    engine::Random& _random;
    RewardedLuckyWheelJson _json;
    engine::Subscription _tick;
    engine::Subscription _waitForTutorial;
};

}  // namespace campfire
