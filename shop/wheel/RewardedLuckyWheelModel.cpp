/*
 * Keeps a limited stock of wheel spins, refills it over time, and builds and grants the wheel's
 * rewards. Two timers feed the one stock: the free timer, started by taking a spin, and the rest
 * timer, which runs while spins are missing. ModelTick moves them in play and OfflineTick makes up
 * for time away. GetRewardsInfo turns the configuration into slots and draws the winner, which
 * GetReward then pays. TakeSpin is a separate step: neither of those two touches the stock.
 */
#include "shop/wheel/RewardedLuckyWheelModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/enums/EnumInfo.h"
#include "base/utils/RandomUtils.h"
#include "config/eSurvivorAbility.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"
#include "world/selling/AddCurrencySignal.h"

namespace campfire {

namespace {
// The source passed to analytics with the gains that GetReward reports.
constexpr const char* kPlacement = "lucky_wheel";
}

RewardedLuckyWheelModel::RewardedLuckyWheelModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _injector(injector),
      _tutorial(injector.Get<TutorialModel>()),
      _updates(injector.Get<GameUpdateProviderService>()),
      _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<RewardedLuckyWheelJson>();
    if (list && !list->empty())
        _json = list->front();
    else
        engine::log::Warning("Lucky wheel: no \"RewardedLuckyWheel\" record; the default stock and timers and no rewards");
    _json.Common.TotalSpins = std::max(0, _json.Common.TotalSpins);
    // Kept at 1 or more because a timer at 0 means "not running": a zero cooldown would never
    // tick, and no spin would ever come from it. FreeCooldown may be 0, which switches the free
    // timer off.
    _json.Common.RVCooldown = std::max(1.f, _json.Common.RVCooldown);
    _json.Common.FreeCooldown = std::max(0.f, _json.Common.FreeCooldown);
    // The configuration must be read and limited first, since CheckSave takes its ranges from it.
    SavesLoad();
    CheckSave();
    StartFeature();
}

RewardedLuckyWheelModel::~RewardedLuckyWheelModel() = default;

bool RewardedLuckyWheelModel::IsFeatureActive() const { return _tutorial.IsTutorialCompleted(eTutorials::T8_Gacha); }

void RewardedLuckyWheelModel::CheckSave() {
    auto& s = *SaveData;
    // A fresh save begins with a full stock and no timer running.
    if (s.FreshSave) {
        s.SpinsLeft = _json.Common.TotalSpins;
        s.SpinsCooldown = 0.f;
        s.FreeCooldownTimer = 0.f;
    }
    SaveRangeCheck check("RewardedLuckyWheelModelSave");
    // The upper limit is today's TotalSpins, so a count saved under a larger stock is out of
    // range.
    check.Within("rvspin", s.SpinsLeft, 0, _json.Common.TotalSpins);
    check.Time("rvcd", s.SpinsCooldown, _json.Common.RVCooldown);
    check.Time("freecd", s.FreeCooldownTimer, _json.Common.FreeCooldown);
    if (check.Report()) SavesUpdate();
}

void RewardedLuckyWheelModel::StartFeature() {
    _waitForTutorial.Reset();
    if (!IsFeatureActive()) {
        // StartFeature is its own callback: each finished tutorial runs it again, and it
        // subscribes anew until the feature is active. The timers do not move before that.
        _waitForTutorial = _tutorial.OnTutorialCompleted.Subscribe([this](eTutorials) { StartFeature(); });
        return;
    }
    _tick = _updates.EveryFrame([this](float delta) { ModelTick(delta); });
    OnFeatureUnlocked.Raise();
}

// Both timers add through here, so together they cannot lift the stock above TotalSpins.
void RewardedLuckyWheelModel::AddSpin() { SaveData->SpinsLeft = std::min(SaveData->SpinsLeft + 1, _json.Common.TotalSpins); }

void RewardedLuckyWheelModel::ModelTick(float delta) {
    auto& s = *SaveData;
    // Zero means stopped, so the spin is added only on the frame in which a running timer reaches
    // the end.
    if (s.FreeCooldownTimer > 0.f) {
        s.FreeCooldownTimer -= delta;
        if (s.FreeCooldownTimer <= 0.f) {
            s.FreeCooldownTimer = 0.f;
            AddSpin();
            SavesUpdate();
            OnCooldown.Raise();
        }
    }
    // If the free spin fills the stock while this timer runs, the timer still goes on to its end,
    // where the cap in AddSpin holds the total.
    if (s.SpinsCooldown > 0.f) {
        s.SpinsCooldown -= delta;
        if (s.SpinsCooldown <= 0.f) {
            s.SpinsCooldown = 0.f;
            AddSpin();
            SavesUpdate();
            OnCooldown.Raise();
        }
    }
    // Starts the rest after a spin was taken, and again after one was refilled while more are
    // missing. With a total of 3, a refill from 1 to 2 starts another cooldown and one from 2 to 3
    // does not.
    if (s.SpinsLeft < _json.Common.TotalSpins && s.SpinsCooldown <= 0.f) s.SpinsCooldown = _json.Common.RVCooldown;
}

void RewardedLuckyWheelModel::TakeSpin() {
    auto& s = *SaveData;
    if (s.SpinsLeft <= 0) {
        engine::log::Warning("Lucky wheel: a spin was taken with none in stock; ignored");
        return;
    }
    s.SpinsLeft -= 1;
    // A free timer that is already running is kept, so taking several spins in a row does not push
    // the free one back. The rest timer is left to the next ModelTick.
    if (s.FreeCooldownTimer <= 0.f) s.FreeCooldownTimer = _json.Common.FreeCooldown;
    SavesUpdate();
    OnCooldown.Raise();
}

void RewardedLuckyWheelModel::OfflineTick(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.f)) return;
    auto& s = *SaveData;
    const auto before = s.SpinsLeft;
    double left = seconds;
    if (s.FreeCooldownTimer > 0.f) {
        // The free timer runs alongside the rest timer, so it is charged the whole absence and
        // nothing is taken from left.
        s.FreeCooldownTimer -= seconds;
        if (s.FreeCooldownTimer <= 0.f) {
            s.FreeCooldownTimer = 0.f;
            AddSpin();
        }
    }
    const double cooldown = _json.Common.RVCooldown;
    // Counted after the free spin was added, so the loop refills only what is still missing.
    std::int32_t missing = _json.Common.TotalSpins - s.SpinsLeft;
    // The running rest first, then whole cooldowns: at most one pass per missing spin.
    while (missing > 0 && left > 0.0) {
        // Example with 3 in total, none left, a cooldown of 100, 40 of it still running and 200 s
        // away: 40 gives the first spin and leaves 160, 100 gives the second and leaves 60, and
        // the third then has 40 to go.
        const double running = s.SpinsCooldown > 0.f ? s.SpinsCooldown : cooldown;
        // Time that exactly equals the rest earns the spin. If spins are still missing after that,
        // the timer stays at 0 and ModelTick starts the next cooldown.
        if (left < running) {
            s.SpinsCooldown = static_cast<float>(running - left);
            break;
        }
        left -= running;
        s.SpinsCooldown = 0.f;
        AddSpin();
        --missing;
    }
    // One event covers the whole absence, and there is none if the stock did not change.
    if (s.SpinsLeft != before) OnCooldown.Raise();
}

// The average of the two upgrade prices; it is the unit that soft currency slots are multiples of.
double RewardedLuckyWheelModel::GetScRewardAmount() const {
    auto& survivors = _injector.Get<SurvivorsModel>();
    return (survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceCapacity) +
            survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceGathering)) *
           0.5;
}

LuckyWheelRewardsInfo RewardedLuckyWheelModel::GetRewardsInfo() {
    LuckyWheelRewardsInfo info;
    info.Rewards.reserve(_json.Rewards.size());
    // Rounded to the nearest whole number before it is multiplied: prices of 301 and 500 give
    // 400.5, which becomes 401, so a slot with an amount of 2 pays 802.
    const double soft = std::floor(GetScRewardAmount() + 0.5);
    for (const auto& r : _json.Rewards) {
        LuckyWheelReward reward;
        reward.RewardClass = r.RewardClass;
        reward.Amount = r.Amount;
        reward.Chance = r.Weight;
        if (r.RewardClass == eRewardClass::Currency) {
            const auto item = EnumInfo<eStorageItem>::FromName(r.Type);
            if (!item || *item == eStorageItem::Undefined) {
                engine::log::Warning("Lucky wheel: the currency reward \"" + r.Type + "\" names no currency; the slot gives nothing");
                // The slot stays in the list without a class, so the others keep their configured
                // positions. It also keeps its chance, and GetReward pays nothing if it is drawn.
                reward.RewardClass = eRewardClass::Undefined;
            } else {
                reward.StorageItem = *item;
                if (*item == eStorageItem::Soft) reward.Amount = r.Amount * soft;
            }
        } else if (r.RewardClass == eRewardClass::Lootbox) {
            const auto box = EnumInfo<eLootBoxType>::FromName(r.Type);
            if (!box) {
                engine::log::Warning("Lucky wheel: the box reward \"" + r.Type + "\" names no box; the slot gives nothing");
                reward.RewardClass = eRewardClass::Undefined;
            } else {
                reward.LootBoxType = *box;
            }
        }
        info.Rewards.push_back(reward);
    }
    // Each call draws again, so the caller has to pay out from the same info that it showed.
    UpdateSelectedReward(info);
    return info;
}

void RewardedLuckyWheelModel::UpdateSelectedReward(LuckyWheelRewardsInfo& rewards) {
    std::vector<RandomUtils::Input<std::size_t>> chances;
    chances.reserve(rewards.Rewards.size());
    // Each weight travels with its slot's index, so the draw returns a position in Rewards
    // directly.
    for (std::size_t i = 0; i < rewards.Rewards.size(); ++i) chances.push_back({i, rewards.Rewards[i].Chance});
    rewards.SelectedIndex = RandomUtils::GetItemByChance(_random, chances);
}

void RewardedLuckyWheelModel::GetReward(const LuckyWheelReward& reward) {
    switch (reward.RewardClass) {
        case eRewardClass::Lootbox:
            // The box its slot shows.
            if (auto* show = _injector.TryGet<ShowGachaLootBoxSignal>()) show->Dispatch(reward.LootBoxType, eLootBoxSubtype::CommonBox);
            break;
        case eRewardClass::Currency: {
            if (reward.StorageItem == eStorageItem::Undefined) {
                engine::log::Warning("Lucky wheel: a currency reward without a currency; nothing granted");
                return;
            }
            if (auto* add = _injector.TryGet<AddCurrencySignal>()) add->Dispatch(reward.StorageItem, reward.Amount);
            auto* analytics = _injector.TryGet<AnalyticsModel>();
            // The currency has been dispatched by now; without analytics only the reporting is
            // skipped.
            if (!analytics) break;
            switch (reward.StorageItem) {
                case eStorageItem::Hard: analytics->TrackGemsGet(reward.Amount, kPlacement); break;
                case eStorageItem::Pickaxe: analytics->TrackPickaxeGet(reward.Amount, kPlacement); break;
                case eStorageItem::AdTicket: analytics->TrackAdTicketsGet(reward.Amount, kPlacement); break;
                case eStorageItem::SpeedUpToken: analytics->TrackSpeedUpTokensGet(reward.Amount, kPlacement); break;
                // Other currencies, Soft among them, are granted without a report.
                default: break;
            }
            break;
        }
        default: break;
    }
}

// Adds straight to the stock, without the cap that AddSpin applies.
void RewardedLuckyWheelModel::cheats_AddSpins(std::int32_t count) { SaveData->SpinsLeft += count; }

void RewardedLuckyWheelModel::cheats_SkipCooldown() {
    // Leaves a running rest a few seconds to go, so ModelTick still finishes it with the usual
    // spin, save and event.
    if (SaveData->SpinsCooldown > 0.f) SaveData->SpinsCooldown = 5.f;
}

void RewardedLuckyWheelModel::cheats_SetToFreeSpin() {
    // Nearly zero rather than zero: ModelTick ignores a timer at 0, and the free spin would then
    // never be added.
    if (SaveData->FreeCooldownTimer > 0.f) SaveData->FreeCooldownTimer = 0.1f;
    if (SaveData->SpinsLeft <= 0) SaveData->SpinsLeft += 1;
}

}  // namespace campfire
