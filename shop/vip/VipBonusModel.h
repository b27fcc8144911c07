/*
 * Holds the offer's state for views to read: they subscribe to the two events, use the getters and
 * ask for the video, while the model's own tick moves the timers. The state decides which of the
 * two timers counts down.
 */
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "config/VipBonusJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "shop/vip/VIPBonusModelSave.h"
#include "shop/vip/eVipBonusState.h"

namespace campfire {

class GameUpdateProviderService;
class TutorialModel;
struct RVDisplayInfo;

// A recurring coin offer for a video: after a cooldown it is available for a while; every fifth
// video also pays a bonus. It opens with the second survivor assignment tutorial.
class VipBonusModel : public ASavableModel<VIPBonusModelSave> {
public:
    // The length of the cycle; the saved count therefore runs from 0 to 4.
    static constexpr std::int32_t ViewsNumberToBonus = 5;

    explicit VipBonusModel(engine::di::Injector& injector);
    ~VipBonusModel() override;

    eVipBonusState CurrentState() const { return _currentState; }
    // Stricter than the state alone: an offer with a second or less to go is not worth bringing
    // back on screen.
    bool CanShowVipBonus() const { return _currentState == eVipBonusState::Available && _availabilityTimeLeft > 1.f; }
    std::int32_t AdsWatchedCount() const { return SaveData->AdsWatchedCount; }
    // 1 when the offer opens, falling towards 0. A frame that overshoots the end can leave it
    // slightly negative, so a caller that draws it has to clamp it.
    float AvailabilityProgress() const;
    float AvailabilityTimeLeft() const { return _availabilityTimeLeft; }
    float CooldownTimeLeft() const { return _cooldownTimeLeft; }
    bool IsVipBonusUnlocked() const;

    void TryReceiveVipBonus(glm::vec3 rewardPosition);
    const VipBonusBenefitRewardData& GetBonusReward() const { return _config.Bonus; }
    double GetSoftRewardByFormula() const;
    // Changes the state without touching the timers. Setting Available directly while its timer is
    // at 0 lasts only until the next tick, which starts the cooldown.
    void SetState(eVipBonusState state);
    void TryStopAvailability();
    void SkipCooldown();
    void ModelTick(float delta);

    engine::Event<eVipBonusState> OnStateChanged;
    // Carries whether an ad ticket was used for the reward.
    engine::Event<bool> OnVipRewardReceived;

private:
    void StartCooldown();
    void StartAvailability();
    void OnAdsWatched(const RVDisplayInfo& info);
    void Fly(eStorageItem item, double amount);

    engine::di::Injector& _injector;
    TutorialModel& _tutorial;
    GameUpdateProviderService& _updates;
    VipBonusJson _config;
    eVipBonusState _currentState = eVipBonusState::Locked;
    float _availabilityTimeLeft = 0.f;
    float _cooldownTimeLeft = 0.f;
    glm::vec3 _rewardPosition{0.f};
    engine::Subscription _tick;
    engine::Subscription _waitForTutorial;
};

}  // namespace campfire
