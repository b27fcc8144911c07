/*
 * Computes a survivor unit's stats from its survivor record and writes them into the base class's
 * stat table. Nothing is polled: Init fills the stats and then subscribes, and each signal runs
 * the updates it can affect, from a single stat for a craft upgrade to all of them for a carousel
 * bonus. Without a record the updates write no stats. Dispose ends the subscriptions, and Init
 * runs it too before making new ones.
 */
#include "survivors/unit/UnitStatsSurvivor.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/particles/ParticleSystem.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/ISurvivorStatSources.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/animation/UnitAnimate.h"
#include "units/animation/eProcessingBoost.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void UnitStatsSurvivor::ReadFields(UnitStatsSurvivor& c, const engine::ComponentFields& f) { f.ReadRef("_speedParticles", c._speedParticles); }

void UnitStatsSurvivor::Inject(engine::di::Injector& injector) {
    _survivors = &injector.Get<SurvivorsModel>();
    _carousel = injector.TryGet<ISurvivorCarouselBonuses>();  // bound by the shop, above the survivors
    _sources = injector.TryGet<ISurvivorStatSources>();       // bound by the game, above every model
}

void UnitStatsSurvivor::Init(Unit* unit) {
    UnitStats::Init(unit);
    _survivor = _survivors && unit ? _survivors->GetSurvivor(unit->ConfigID) : nullptr;
    UpdateStats();
    UpdateSpeed();
    SetStat(eUnitStats::Initiative, UnitStat(0.f, 0.f));
    // Fixed for survivors: no update method here writes the critical multiplier again.
    SetStat(eUnitStats::CritMultiplier, UnitStat(2.f, 2.f));
    // A unit taken from the pool again is initialised again: it must never listen twice.
    UnitStatsSurvivor::Dispose();
    if (_survivor) _abilityToken = _survivor->OnAbilityUpgraded.Subscribe([this] { UpdateStats(); });
    if (_sources) {
        _templeToken = _sources->OnTempleStatusUpdate.Subscribe([this] { UpdateStats(); });
        _craftToken = _sources->OnCraftUpgradeActivated.Subscribe([this](eCraftUpgradeType type) { OnPurchaseCraftUpgrade(type); });
        _gearToken = _sources->OnGearUpdated.Subscribe([this] { OnGearUpdated(); });
    }
    if (_carousel) _bonusToken = _carousel->SubscribeBonusRewardUpdate([this] { OnBonusRewardUpdate(); });
}

// Init calls this by its qualified name, so an override in a derived class would not run there.
void UnitStatsSurvivor::Dispose() {
    _abilityToken.Reset();
    _templeToken.Reset();
    _craftToken.Reset();
    _gearToken.Reset();
    _bonusToken.Reset();
}

void UnitStatsSurvivor::UpdateProcessingTime() {
    if (!_survivor) return;
    SetStat(eUnitStats::Processing, UnitStat(static_cast<float>(_survivor->GetProcessingTimeAbilityValue(0, false))));
}

void UnitStatsSurvivor::UpdateCapacity() {
    if (!_survivor) return;
    // The fraction is cut off, not rounded: 12.9 becomes 12. Gather below is treated the same way.
    SetStat(eUnitStats::Capacity, UnitStat(std::trunc(static_cast<float>(_survivor->GetResourceCapacityAbilityValue(0)))));
}

void UnitStatsSurvivor::UpdateResourceGathering() {
    if (!_survivor) return;
    SetStat(eUnitStats::Gather, UnitStat(std::trunc(static_cast<float>(_survivor->GetResourceGatheringAbilityValue(0)))));
    // The flag is passed on when false as well, so the first refresh after a bonus has run out
    // takes the boost off the animation.
    const bool boosted = _carousel && _carousel->GatherSpeedBonusTime() > 0.f;
    if (_unitModules && _unitModules->Animate) _unitModules->Animate->SetProcessingSpeed(eProcessingBoost::RvSpeedup, boosted);
}

void UnitStatsSurvivor::UpdateStats() {
    if (!_survivor) return;
    UpdateProcessingTime();
    UpdateCapacity();
    UpdateResourceGathering();
    // Damage is worked out from the health value read with false, while the new maximum below is
    // read with true. The two calls may differ, so one result must not stand in for the other.
    const float h = static_cast<float>(_survivor->GetHealthSkillValue(0, false));
    SetStat(eUnitStats::Damage, UnitStat(static_cast<float>(_survivor->GetBattleStatByHp(eUnitStats::Damage, h))));
    SetStat(eUnitStats::CritChance, UnitStat(static_cast<float>(_survivor->GetBattleStat(eUnitStats::CritChance, 0))));
    SetStat(eUnitStats::Initiative, UnitStat(static_cast<float>(_survivor->GetBattleStat(eUnitStats::Initiative, 0))));
    // An unhurt survivor stays unhurt; a wounded one keeps its share of the new maximum.
    const float newMax = static_cast<float>(_survivor->GetHealthSkillValue(0, true));
    const UnitStat old = GetStat(eUnitStats::Health);
    // With 50 of 200 and a new maximum of 300, current becomes 50 / 200 * 300 = 75; with 200 of
    // 200 it becomes 300. An old stat of 0 of 0 also counts as unhurt and starts full. The clamp
    // keeps a current value above the old maximum from passing the new one.
    float current = newMax;
    if (old.Current != old.Max) current = old.Max > 0.f ? std::clamp(old.Current / old.Max * newMax, 0.f, newMax) : 0.f;
    SetStat(eUnitStats::Health, UnitStat(current, newMax));
}

void UnitStatsSurvivor::UpdateSpeed() {
    // The bonus time decides only about the particles, with or without a record; the speed number
    // is taken as the record gives it.
    const bool boosted = _carousel && _carousel->MoveSpeedBonusTime() > 0.f;
    if (_speedParticles) boosted ? _speedParticles->Play() : _speedParticles->Stop();
    if (_survivor) SetStat(eUnitStats::Speed, UnitStat(_survivor->GetUnitMoveSpeed()));
}

// Refreshes just the stat the upgrade touches; the signal also brings other upgrade types, which
// change nothing here.
void UnitStatsSurvivor::OnPurchaseCraftUpgrade(eCraftUpgradeType type) {
    switch (type) {
        case eCraftUpgradeType::SurvivorSpeedBoost: UpdateSpeed(); break;
        case eCraftUpgradeType::SurvivorCapacityBoost: UpdateCapacity(); break;
        case eCraftUpgradeType::SurvivorCollectTimeBoost: UpdateProcessingTime(); break;
        default: break;
    }
}

// The equip event does not say which benefit moved: every gear-driven stat is read again.
void UnitStatsSurvivor::OnGearUpdated() {
    UpdateCapacity();
    UpdateResourceGathering();
    UpdateProcessingTime();
}

void UnitStatsSurvivor::OnBonusRewardUpdate() {
    // UpdateStats leaves Speed alone, so a bonus change needs both calls.
    UpdateSpeed();
    UpdateStats();
}

}  // namespace campfire
