/*
 * Runs a two-phase cycle on one timer: a rest with no offer, then an offer drawn by weight, then a
 * rest again. The frame tick drives both that timer and the countdown of the boosts already
 * granted, while time spent away reaches only the boosts. Activating a bonus writes the boost into
 * the save or hands out the gems, then ends the offer through the same toggle that a timeout uses.
 * Listeners learn of phase changes and of reward changes through separate events. The
 * configuration must be in place before the save is loaded and checked, since it supplies the
 * limits.
 */
#include "shop/carousel/RewardedCarouselModel.h"

#include <algorithm>

#include "base/utils/RandomUtils.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialModel.h"
#include "world/selling/AddCurrencySignal.h"

namespace campfire {

RewardedCarouselModel::RewardedCarouselModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _injector(injector),
      _tutorial(injector.Get<TutorialModel>()),
      _updates(injector.Get<GameUpdateProviderService>()),
      _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()) {
    // Only the first record is used. Without one, _json keeps its defaults and the pointers taken
    // below still point at real objects.
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<RewardedCarouselJson>();
    if (list && !list->empty())
        _json = list->front();
    else
        engine::log::Warning("Carousel: no \"RewardedCarousel\" record; no offers");
    // The kinds are set after the record is copied in, because that copy overwrites the Type
    // fields, and the draw and the lookups compare by Type.
    auto& b = _json.Bonus;
    b.GatherSpeed.Type = eCarouselBonusType::GatherSpeed;
    b.MoveSpeed.Type = eCarouselBonusType::MoveSpeed;
    b.HealSpeed.Type = eCarouselBonusType::HealSpeed;
    b.HardCurrency.Type = eCarouselBonusType::HardCurrency;
    // These pointers lead into this object's own _json, so they are valid only as long as the
    // model stays where it is.
    _bonuses = {&b.GatherSpeed, &b.MoveSpeed, &b.HealSpeed, &b.HardCurrency};
    SavesLoad();
    CheckRanges();
}

RewardedCarouselModel::~RewardedCarouselModel() = default;

bool RewardedCarouselModel::IsFeatureActive() const { return _tutorial.IsTutorialCompleted(eTutorials::T8_Gacha); }

// May be called repeatedly: once the tick is active, a further call leaves the running phase
// alone.
void RewardedCarouselModel::Initialize() {
    _waitForTutorial.Reset();
    if (_tick.Active()) return;
    if (!IsFeatureActive()) {
        // The event reports any tutorial, so the handler calls Initialize again, which tests the
        // required one and waits anew if it is still open.
        _waitForTutorial = _tutorial.OnTutorialCompleted.Subscribe([this](eTutorials) { Initialize(); });
        return;
    }
    // It always begins resting.
    SetTime(GetCooldownTime());
    // The subscription doubles as the unlocked flag, so it is set before the event below and
    // listeners already see IsUnlocked return true.
    _tick = _updates.EveryFrame([this](float delta) { ModelTick(delta); });
    OnFeatureUnlocked.Raise();
}

const CarouselBonusBase* RewardedCarouselModel::GetBonusData(eCarouselBonusType bonus) const {
    const CarouselBonusBase* found = nullptr;
    for (const auto* b : _bonuses)
        if (b->Type == bonus) found = b;
    return found;
}

// Null for gems and Undefined; ActivateBonus relies on this to tell boosts from currency.
const StatMultiplierBonus* RewardedCarouselModel::GetStatBonus(eCarouselBonusType bonus) const {
    switch (bonus) {
        case eCarouselBonusType::GatherSpeed: return &_json.Bonus.GatherSpeed;
        case eCarouselBonusType::MoveSpeed: return &_json.Bonus.MoveSpeed;
        case eCarouselBonusType::HealSpeed: return &_json.Bonus.HealSpeed;
        default: return nullptr;
    }
}

void RewardedCarouselModel::ModelTick(float delta) {
    _currentTimer -= delta;
    if (_currentTimer <= 0.f) UpdateBonusType();
    TickBoosts(delta);
}

// Zero or negative time is ignored, since subtracting a negative value would lengthen the boosts.
void RewardedCarouselModel::OfflineTick(float seconds) {
    if (seconds > 0.f) TickBoosts(seconds);
}

// The phase and its timer are both set before the event, so listeners read matching values. Any
// overshoot is dropped: a timer at -0.2 is replaced by the new length, not added to it.
void RewardedCarouselModel::UpdateBonusType() {
    SetTime(ToggleOffer());
    OnBonusOfferChanged.Raise();
}

float RewardedCarouselModel::ToggleOffer() {
    // An open offer closes here, and its kind is remembered so that the next draw leaves it out.
    if (_currentBonus != eCarouselBonusType::Undefined) {
        _lastBonus = _currentBonus;
        _currentBonus = eCarouselBonusType::Undefined;
        return GetCooldownTime();
    }
    const CarouselBonusBase* bonus = GetCarouselBonus();
    // When the draw yields null and no kind is queued, the current bonus stays Undefined, the
    // phase lasts one second and the following toggle draws again.
    _currentBonus = bonus ? bonus->Type : eCarouselBonusType::Undefined;
    // A queued kind overrides the draw, even if it was the last one offered, and is used up by
    // this one offer.
    if (_nextBonus != eCarouselBonusType::Undefined) {
        _currentBonus = _nextBonus;
        _nextBonus = eCarouselBonusType::Undefined;
    }
    const float availability = bonus ? bonus->Availability : 0.f;
    // A zero-length phase would rotate every frame; a rest then follows at once anyway.
    return std::max(availability, 1.f);
}

float RewardedCarouselModel::GetCooldownTime() {
    std::vector<RandomUtils::Input<float>> rests;
    rests.reserve(_json.Cooldown.size());
    for (const auto& c : _json.Cooldown) rests.push_back({c.Time, c.Weight});
    const float rest = RandomUtils::GetItemByChance(_random, rests);
    return std::max(rest, 1.f);
}

// Before the first offer has ended _lastBonus is Undefined, so all four kinds take part; after
// that, three remain.
const CarouselBonusBase* RewardedCarouselModel::GetCarouselBonus() {
    std::vector<RandomUtils::Input<const CarouselBonusBase*>> candidates;
    candidates.reserve(_bonuses.size());
    for (const auto* b : _bonuses)
        if (b->Type != _lastBonus) candidates.push_back({b, b->Weight});
    return RandomUtils::GetItemByChance(_random, candidates);
}

// Counts down the three boosts independently, and saves and notifies once even if several end
// together. With 10 and 30 seconds left, a delta of 12 leaves 0 and 18 and raises one event.
void RewardedCarouselModel::TickBoosts(float delta) {
    auto& stats = SaveData->StatBonuses;
    bool ended = false;
    for (float* time : {&stats.GatherSpeedBonusTime, &stats.MoveSpeedBonusTime, &stats.HealSpeedBonusTime}) {
        // Without this skip, a boost that had already ended would count as ending again on each
        // frame and trigger a save every time.
        if (*time <= 0.f) continue;
        *time -= delta;
        if (*time <= 0.f) {
            *time = 0.f;
            ended = true;
        }
    }
    // Plain progress is not saved from here; only the end of a boost is.
    if (!ended) return;
    SavesUpdate();
    OnBonusRewardUpdate.Raise();
}

void RewardedCarouselModel::ActivateBonus(eCarouselBonusType bonusType) {
    const CarouselBonusBase* bonus = GetBonusData(bonusType);
    if (!bonus) {
        engine::log::Warning("Carousel: no bonus of kind " + std::to_string(static_cast<int>(bonusType)) + "; nothing activated");
        return;
    }
    auto& stats = SaveData->StatBonuses;
    // A non-null result means gather, move or heal, which is why the last branch of the choices
    // below can stand for heal without a test.
    if (const StatMultiplierBonus* stat = GetStatBonus(bonusType)) {
        // A boost replaces what was left of it: no stacking.
        float* time = bonusType == eCarouselBonusType::GatherSpeed ? &stats.GatherSpeedBonusTime
                      : bonusType == eCarouselBonusType::MoveSpeed ? &stats.MoveSpeedBonusTime
                                                                    : &stats.HealSpeedBonusTime;
        float* multiplier = bonusType == eCarouselBonusType::GatherSpeed ? &stats.GatherSpeedMultiplier
                            : bonusType == eCarouselBonusType::MoveSpeed ? &stats.MoveSpeedMultiplier
                                                                          : &stats.HealSpeedMultiplier;
        *time = stat->BoostTime;
        *multiplier = stat->Multiplier;
        SavesUpdate();
        OnBonusRewardUpdate.Raise();
    } else if (bonusType == eCarouselBonusType::HardCurrency) {
        const double amount = _json.Bonus.HardCurrency.RewardAmount;
        // The currency and the analytics are looked up separately, so a missing one does not hold
        // back the other. No save is requested here, as this branch changes nothing in this
        // model's record.
        if (auto* add = _injector.TryGet<AddCurrencySignal>()) add->Dispatch(eStorageItem::Hard, amount);
        if (auto* analytics = _injector.TryGet<AnalyticsModel>()) analytics->TrackGemsGet(amount, eGetGemsPlacement::reward_carousel);
        OnBonusRewardUpdate.Raise();
    }
    // The carousel may have moved on while the video played. Setting the kind first makes the
    // toggle take its closing branch, so a rest always follows and this kind is left out of the
    // next draw.
    _currentBonus = bonusType;
    UpdateBonusType();
}

void RewardedCarouselModel::cheats_RemoveMoveSpeed() {
    // The time is cut to 0.1 rather than 0 so that TickBoosts still sees a running boost and ends
    // it with the usual save and event.
    if (SaveData->StatBonuses.MoveSpeedBonusTime > 0.f) SaveData->StatBonuses.MoveSpeedBonusTime = 0.1f;
}
void RewardedCarouselModel::cheats_RemoveGatherSpeed() {
    if (SaveData->StatBonuses.GatherSpeedBonusTime > 0.f) SaveData->StatBonuses.GatherSpeedBonusTime = 0.1f;
}
void RewardedCarouselModel::cheats_RemoveHealSpeed() {
    if (SaveData->StatBonuses.HealSpeedBonusTime > 0.f) SaveData->StatBonuses.HealSpeedBonusTime = 0.1f;
}
void RewardedCarouselModel::cheats_SkipTriggerTime(eCarouselBonusType bonus) {
    // The queued kind waits for the next toggle that opens an offer; if one is open now, the
    // shortened timer first closes it and a rest comes in between.
    _nextBonus = bonus;
    if (_currentTimer > 0.f) _currentTimer = 0.1f;
}

// Boost times are finite, not negative and no longer than the configured boost (a grant sets
// the time, it never adds); a multiplier is never negative nor above the configured one. The
// record's own "fresh" flag is no proof of anything: a record made here holds only zeros, which
// pass, so the checks run whatever the flag says.
void RewardedCarouselModel::CheckRanges() {
    // Must run after both the configuration and the save are loaded.
    SaveRangeCheck check("RewardedCarouselModelSave");
    auto& b = SaveData->StatBonuses;
    const auto boost = [&check](const char* timeKey, float& time, const char* multiplierKey, float& multiplier,
                                const StatMultiplierBonus& json) {
        // A configured value of zero or less cannot serve as an upper limit, so the check without
        // one is used. With a BoostTime of 600, the limit passed for the saved time is 600.
        if (json.BoostTime > 0.f)
            check.Time(timeKey, time, json.BoostTime);
        else
            check.Time(timeKey, time);
        if (json.Multiplier > 0.f)
            check.Amount(multiplierKey, multiplier, json.Multiplier);
        else
            check.Amount(multiplierKey, multiplier);
    };
    boost("GatherSpeedBonusTime", b.GatherSpeedBonusTime, "GatherSpeedMultiplier", b.GatherSpeedMultiplier, _json.Bonus.GatherSpeed);
    boost("MoveSpeedBonusTime", b.MoveSpeedBonusTime, "MoveSpeedMultiplier", b.MoveSpeedMultiplier, _json.Bonus.MoveSpeed);
    boost("HealSpeedBonusTime", b.HealSpeedBonusTime, "HealSpeedMultiplier", b.HealSpeedMultiplier, _json.Bonus.HealSpeed);
    // The record is written back only when the check reports something.
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
