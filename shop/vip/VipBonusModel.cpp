/*
 * Runs a timed offer that pays soft currency for a watched video and adds a configured bonus when
 * a cycle of videos is full. The frame update drives ModelTick, which alternates Cooldown and
 * Available; while the state is Locked the tick does nothing. TryReceiveVipBonus asks
 * RewardedModel for a video, and OnAdsWatched then pays, counts, saves and ends the offer. Only
 * the video count comes from the save: the state and both timers start anew with each
 * construction.
 */
#include "shop/vip/VipBonusModel.h"

#include <algorithm>
#include <string>

#include "base/enums/EnumInfo.h"
#include "config/eSurvivorAbility.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/audio/AudioService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/rewarded/RewardedModel.h"
#include "survivors/SurvivorsModel.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
// Items without a case of their own, Soft among them, fall through to the soft currency particles.
eParticleAnimationType ParticlesOf(eStorageItem item) {
    switch (item) {
        case eStorageItem::Hard: return eParticleAnimationType::HardCurrency;
        case eStorageItem::Pickaxe: return eParticleAnimationType::PickaxeCurrency;
        case eStorageItem::AdTicket: return eParticleAnimationType::AdTicketCurrency;
        case eStorageItem::SpeedUpToken: return eParticleAnimationType::SpeedUpTokenCurrency;
        default: return eParticleAnimationType::SoftCurrency;
    }
}
}  // namespace

VipBonusModel::VipBonusModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _injector(injector),
      _tutorial(injector.Get<TutorialModel>()),
      _updates(injector.Get<GameUpdateProviderService>()) {
    SavesLoad();
    SaveRangeCheck check("VIPBonusModelSave");
    // The stored count is the position within the cycle, so 4 is the highest valid value:
    // OnAdsWatched turns a fifth view into 0 before it saves.
    check.Within("count", SaveData->AdsWatchedCount, 0, ViewsNumberToBonus - 1);
    if (check.Report()) SavesUpdate();
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<VipBonusJson>();
    if (list && !list->empty())
        _config = list->front();
    else
        engine::log::Warning("VIP bonus: no \"VipBonus\" record; the default cycle and no bonus");
    // Undefined is the one marker for "no bonus". An unknown number is folded into it here, so
    // OnAdsWatched has a single value to test.
    if (!EnumInfo<eStorageItem>::IsMember(_config.Bonus.Type) || _config.Bonus.Type == eStorageItem::Undefined) {
        engine::log::Warning("VIP bonus: the bonus names no currency; it pays nothing");
        _config.Bonus.Type = eStorageItem::Undefined;
    }
    // AvailabilityProgress divides by this time, so it must not be zero. With 1.f as the first
    // argument, std::max also turns a NaN into 1.
    _config.AvailabilityTime = std::max(1.f, _config.AvailabilityTime);
    _config.CooldownTime = std::max(1.f, _config.CooldownTime);
    if (IsVipBonusUnlocked()) {
        StartCooldown();
    } else {
        // Any finished tutorial calls this, so the condition is tested again each time and the
        // wait goes on until the right one is done.
        _waitForTutorial = _tutorial.OnTutorialCompleted.Subscribe([this](eTutorials) {
            if (!IsVipBonusUnlocked()) return;
            _waitForTutorial.Reset();
            StartCooldown();
        });
        SetState(eVipBonusState::Locked);
    }
    _tick = _updates.EveryFrame([this](float delta) { ModelTick(delta); });
}

VipBonusModel::~VipBonusModel() = default;

bool VipBonusModel::IsVipBonusUnlocked() const { return _tutorial.IsTutorialCompleted(eTutorials::T4_SecondSurvivorAssignment); }

float VipBonusModel::AvailabilityProgress() const { return _availabilityTimeLeft / _config.AvailabilityTime; }

// The field is set before the event is raised because listeners read it back: the button's reward
// text and fill both check CurrentState() while handling the event.
void VipBonusModel::SetState(eVipBonusState state) {
    _currentState = state;
    OnStateChanged.Raise(state);
}

void VipBonusModel::StartCooldown() {
    // The timer is filled before SetState, so a listener already sees the full time when the event
    // reaches it. StartAvailability keeps the same order.
    _cooldownTimeLeft = _config.CooldownTime;
    SetState(eVipBonusState::Cooldown);
}

void VipBonusModel::StartAvailability() {
    _availabilityTimeLeft = _config.AvailabilityTime;
    SetState(eVipBonusState::Available);
}

// Ends an open offer early and begins a full cooldown; in the other states it changes nothing.
void VipBonusModel::TryStopAvailability() {
    if (_currentState != eVipBonusState::Available) return;
    _availabilityTimeLeft = 0.f;
    StartCooldown();
}

void VipBonusModel::SkipCooldown() {
    // Only the timer is cleared. The next ModelTick finds it used up and opens the offer through
    // StartAvailability, so the usual event is raised.
    if (_currentState == eVipBonusState::Cooldown) _cooldownTimeLeft = 0.f;
}

void VipBonusModel::ModelTick(float delta) {
    switch (_currentState) {
        case eVipBonusState::Cooldown:
            _cooldownTimeLeft -= delta;
            // The next phase starts with its full time and the overshoot is dropped: with 0.01 s
            // left and a 0.03 s frame, the missing 0.02 s is not taken from the availability.
            if (_cooldownTimeLeft <= 0.f) StartAvailability();
            break;
        case eVipBonusState::Available:
            _availabilityTimeLeft -= delta;
            if (_availabilityTimeLeft <= 0.f) StartCooldown();
            break;
        default: break;
    }
}

// The average of the two upgrade prices, scaled by the configured coefficient: prices of 300 and
// 500 with a coefficient of 2 give 800 * 0.5 * 2 = 800. It is computed on each call, so it follows
// the survivors' upgrades.
double VipBonusModel::GetSoftRewardByFormula() const {
    auto& survivors = _injector.Get<SurvivorsModel>();
    return (survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceCapacity) +
            survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceGathering)) *
           0.5 * _config.FormulaCoefficient;
}

void VipBonusModel::TryReceiveVipBonus(glm::vec3 rewardPosition) {
    // Stored before the request, since Fly reads it only when the video's callback pays out.
    _rewardPosition = rewardPosition;
    _injector.Get<RewardedModel>().TryShowRewarded(eRewardedPlacement::vip_bonus, true, [this](RVDisplayInfo info) { OnAdsWatched(info); });
}

void VipBonusModel::Fly(eStorageItem item, double amount) {
    if (auto* particles = _injector.TryGet<ShowHUDParticleAnimationSignal>())
        particles->Dispatch(HUDParticleAnimationParameters(ParticlesOf(item), _rewardPosition, 4, 0.f, amount, true, eResourceItem::Undefined, {}));
}

void VipBonusModel::OnAdsWatched(const RVDisplayInfo& info) {
    // A video that grants nothing leaves the count, the timers and the open offer as they were.
    if (!info.IsRewardGranted) return;
    auto& storage = _injector.Get<StorageModel>();
    const double amount = GetSoftRewardByFormula();
    storage.Add(eStorageItem::Soft, amount, true, eStorageSource::Base);
    Fly(eStorageItem::Soft, amount);
    if (auto* audio = _injector.TryGet<AudioService>()) audio->PlaySound(eSoundType::RewardGet);

    SaveData->AdsWatchedCount += 1;
    // The count goes 0, 1, 2, 3, 4 and the fifth view makes it 5, which is above 4, so it wraps to
    // 0 and the bonus is due. It wraps even when the bonus type is Undefined and nothing extra is
    // paid.
    if (SaveData->AdsWatchedCount > ViewsNumberToBonus - 1) {
        SaveData->AdsWatchedCount = 0;
        const auto& bonus = _config.Bonus;
        if (bonus.Type != eStorageItem::Undefined) {
            storage.Add(bonus.Type, bonus.Amount, true, eStorageSource::Base);
            // It flies as the currency it is.
            Fly(bonus.Type, bonus.Amount);
            if (bonus.Type == eStorageItem::Hard)
                if (auto* analytics = _injector.TryGet<AnalyticsModel>()) analytics->TrackGemsGet(bonus.Amount, eGetGemsPlacement::vip);
        }
    }
    // The count must survive a crash before the next bulk write.
    SavesUpdate();
    // The offer may run out while the video plays. The reward is still paid then, but the cooldown
    // that has already begun is not restarted.
    if (_currentState == eVipBonusState::Available) {
        _availabilityTimeLeft = 0.f;
        StartCooldown();
    }
    // Raised last, so that listeners find the storage, the count and the state already updated.
    OnVipRewardReceived.Raise(info.UsedAdTicket);
}

}  // namespace campfire
