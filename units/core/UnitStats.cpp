/*
 * Keeps a unit's stats and rolls chances against them. Health is stored apart in _hp, ids 0 ... 31
 * in the flat _table and other ids in the _stats map; SetStat and GetStat hide that split from
 * callers. The hit, heal and kill methods build a new health value and pass it to SetStat, and
 * those that hurt then raise OnUnitHit, so listeners see the new health. Init wipes all stats, so
 * it must run before they are filled; UnitStatsManual does so and then applies the list ReadFields
 * has read.
 */
#include "units/core/UnitStats.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/time/FrameClock.h"

namespace campfire {
namespace {

constexpr double kHealingSeconds = 0.25;

// A broken amount must not turn health into NaN.
float Finite(float v) { return std::isfinite(v) ? v : 0.f; }

struct EffectStats {
    eUnitStats chance, resistance;
};

// Undefined in either place means there is no such stat, and the two special effect getters turn
// it into 0: Regen has a chance, but nothing resists it.
EffectStats StatsOf(eSpecialEffect effect) {
    switch (effect) {
        case eSpecialEffect::Dodge: return {eUnitStats::Dodge, eUnitStats::AntiDodge};
        case eSpecialEffect::Critical: return {eUnitStats::CritChance, eUnitStats::AntiCritChance};
        case eSpecialEffect::Stun: return {eUnitStats::Stun, eUnitStats::AntiStun};
        case eSpecialEffect::Combo: return {eUnitStats::Combo, eUnitStats::AntiCombo};
        case eSpecialEffect::Steal: return {eUnitStats::Steal, eUnitStats::AntiSteal};
        case eSpecialEffect::Posion: return {eUnitStats::Poison, eUnitStats::AntiPosion};
        case eSpecialEffect::Regen: return {eUnitStats::Regen, eUnitStats::Undefined};
        default: return {eUnitStats::Undefined, eUnitStats::Undefined};
    }
}

}  // namespace

std::string UnitStat::ToString() const {
    auto text = [](float v) {
        // std::to_string writes six decimals: 12.500000 is trimmed to 12.5, and 10.000000 first to
        // "10." and then to 10. The point stops the trimming, so the zero of 10 itself stays.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return text(Current) + "/" + text(Max);
}

void UnitStats::Init(Unit* unit) {
    AUnitModule::Init(unit);
    _effectsCache.clear();
    _hp = UnitStat(1.f, 1.f);
    // IsHealing measures from this time, so it also answers true for the first 0.25 s after Init.
    _lastHealTime = Now();
    // Virtual and called last, so health set by an override is not overwritten by the 1 / 1 above.
    PrepareStats();
}

void UnitStats::PrepareStats() {
    _stats.clear();
    _table.fill(UnitStat{});
    // Health's entry too, as ever: GetStat answers health from _hp, so it is never read.
    for (auto stat : EnumInfo<eUnitStats>::Values()) {
        const auto id = static_cast<std::int32_t>(stat);
        if (id >= 0 && id < kTableStats) {
            _table[static_cast<std::size_t>(id)] = UnitStat(0.f, 0.f);
        } else {
            _stats[id] = UnitStat(0.f, 0.f);
        }
    }
}

void UnitStats::SetStat(eUnitStats stat, UnitStat value) {
    // Health lives in _hp alone (GetStat answers it from there): a hit each frame writes no map.
    if (stat == eUnitStats::Health) {
        _hp = value;
        return;
    }
    const auto id = static_cast<std::int32_t>(stat);
    if (id >= 0 && id < kTableStats) {
        _table[static_cast<std::size_t>(id)] = value;
        return;
    }
    _stats[id] = value;
}

UnitStat UnitStats::GetStat(eUnitStats stat) const {
    if (stat == eUnitStats::Health) return _hp;
    const auto id = static_cast<std::int32_t>(stat);
    if (id >= 0 && id < kTableStats) return _table[static_cast<std::size_t>(id)];
    // find rather than [], so asking for an unset id adds no entry; the answer is then 0 / 0.
    auto it = _stats.find(id);
    return it == _stats.end() ? UnitStat{} : it->second;
}

void UnitStats::HitUnit(float value) {
    // A NaN or infinite amount counts as 0: health stays as it was, yet OnUnitHit is still raised.
    SetStat(eUnitStats::Health, UnitStat(std::max(_hp.Current - Finite(value), 0.f), _hp.Max));
    OnUnitHit.Raise();
}

void UnitStats::HealUnit(float value) {
    _lastHealTime = Now();
    SetStat(eUnitStats::Health, UnitStat(std::min(_hp.Current + Finite(value), _hp.Max), _hp.Max));
}

// Leaves _lastHealTime alone, as Heal does, so neither starts the IsHealing period.
void UnitStats::FullHealUnit() { SetStat(eUnitStats::Health, UnitStat(_hp.Max > 0.f ? _hp.Max : 0.f, _hp.Max)); }

// A tenth of the maximum: 190/200 would gain 20 but stops at 200.
void UnitStats::Heal() { SetStat(eUnitStats::Health, UnitStat(std::min(_hp.Current + 0.1f * _hp.Max, _hp.Max), _hp.Max)); }

void UnitStats::Hit() {
    SetStat(eUnitStats::Health, UnitStat(std::max(_hp.Current - 0.1f * _hp.Max, 0.f), _hp.Max));
    OnUnitHit.Raise();
}

void UnitStats::Kill() {
    // The maximum is kept, so FullHealUnit can still refill health afterwards.
    SetStat(eUnitStats::Health, UnitStat(std::min(_hp.Max, 0.f), _hp.Max));
    OnUnitHit.Raise();
}

bool UnitStats::IsHealing() const { return Now() - _lastHealTime < kHealingSeconds; }

float UnitStats::GetSpecialEffectChance(eSpecialEffect effect) const {
    const auto s = StatsOf(effect).chance;
    return s == eUnitStats::Undefined ? 0.f : GetStat(s).Current;
}

float UnitStats::GetSpecialEffectResistance(eSpecialEffect effect) const {
    const auto s = StatsOf(effect).resistance;
    return s == eUnitStats::Undefined ? 0.f : GetStat(s).Current;
}

bool UnitStats::CheckSpecialTrigger(eSpecialEffect effect, float antiEffect) const {
    // A chance of 30 against 10 triggers on draws below 20, about one in five; a chance no greater
    // than the resistance never triggers.
    return Draw() < GetSpecialEffectChance(effect) - antiEffect;
}

const std::vector<eSpecialEffect>& UnitStats::CheckEffects(const UnitStats& unitStats, const UnitStats& antiStats) {
    _effectsCache.clear();
    // Walks the ids 1 ... 7, so the enumeration must stay free of gaps with Dodge and Regen as its
    // ends. Each effect gets its own draw, so one attack may trigger several.
    for (int e = static_cast<int>(eSpecialEffect::Dodge); e <= static_cast<int>(eSpecialEffect::Regen); ++e) {
        const auto effect = static_cast<eSpecialEffect>(e);
        // A dodge is the defender's chance against the attacker's resistance; every other effect
        // is the attacker's chance against the defender's.
        const bool dodge = effect == eSpecialEffect::Dodge;
        const float resistance = dodge ? unitStats.GetSpecialEffectResistance(effect) : antiStats.GetSpecialEffectResistance(effect);
        const float chance = dodge ? antiStats.GetSpecialEffectChance(effect) : unitStats.GetSpecialEffectChance(effect);
        if (Draw() < chance - resistance) _effectsCache.push_back(effect);
    }
    return _effectsCache;
}

float UnitStats::Draw() const { return GetRuntime().GetRandom().Range(0.f, 100.f); }

double UnitStats::Now() const { return GetRuntime().Time().Time(); }

void UnitStatsManual::ReadFields(UnitStatsManual& c, const engine::ComponentFields& f) {
    c._manualStats.clear();
    auto it = f.Raw().find("_manualStats");
    if (it == f.Raw().end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        // Only entries that are not objects are dropped; an object with a missing or unknown stat
        // is kept as Undefined.
        if (!entry.is_object()) continue;
        ManualStatSet set;
        if (auto s = entry.find("Stat"); s != entry.end()) {
            if (s->is_number_integer()) set.Stat = static_cast<eUnitStats>(s->get<int>());
            else if (s->is_string()) set.Stat = EnumInfo<eUnitStats>::FromName(s->get<std::string>()).value_or(eUnitStats::Undefined);
        }
        if (auto v = entry.find("Value"); v != entry.end() && v->is_number()) set.Value = v->get<float>();
        c._manualStats.push_back(set);
    }
}

void UnitStatsManual::Init(Unit* unit) {
    UnitStats::Init(unit);
    // Applied in list order, so the later of two entries for one stat wins; a Health entry
    // replaces the 1 / 1 from the base Init.
    for (const auto& set : _manualStats) SetStat(set.Stat, UnitStat(set.Value));
}

}  // namespace campfire
