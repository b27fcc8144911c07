#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "config/eUnitStats.h"
#include "engine/core/Event.h"
#include "units/core/AUnitModule.h"
#include "units/core/UnitStat.h"
#include "units/core/eSpecialEffect.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

// A unit's numbers and the one place its health changes. Init resets every stat to 0 / 0 and
// health to 1 / 1; the unit kinds' variants fill them in their Init.
class UnitStats : public AUnitModule {
public:
    void Init(Unit* unit) override;
    virtual void PrepareStats();

    void SetStat(eUnitStats stat, UnitStat value);
    void OverrideStat(eUnitStats stat, UnitStat value) { SetStat(stat, value); }
    UnitStat GetStat(eUnitStats stat) const;

    // Health down by `value`, never below 0; then OnUnitHit.
    void HitUnit(float value);
    // Health up by `value`, never above the maximum; IsHealing for the next 0.25 s.
    void HealUnit(float value);
    void FullHealUnit();
    void Heal();
    void Hit();
    void Kill();

    float GetSpecialEffectChance(eSpecialEffect effect) const;
    float GetSpecialEffectResistance(eSpecialEffect effect) const;
    bool CheckSpecialTrigger(eSpecialEffect effect, float antiEffect) const;
    // The effects one attack by the owner of `unitStats` on the owner of `antiStats` triggers.
    // The list is this module's own, valid until its next call.
    const std::vector<eSpecialEffect>& CheckEffects(const UnitStats& unitStats, const UnitStats& antiStats);

    bool HasHealth() const { return _hp.Current > 0.f; }
    bool HasMaxHealth() const { return _hp.Current == _hp.Max; }
    float HealthProgression() const { return _hp.Current / _hp.Max; }
    bool IsHealing() const;
    float HpCurrent() const { return _hp.Current; }
    float HpMax() const { return _hp.Max; }

    engine::Event<> OnUnitHit;

protected:
    // A uniform draw in 0 ... 100.
    float Draw() const;
    double Now() const;

    // The enumeration's ids index a flat table (read every frame by the moves); any other id
    // a configuration names goes to the map. An entry never set reads as an absent one would.
    static constexpr std::int32_t kTableStats = 32;
    std::array<UnitStat, kTableStats> _table{};
    std::map<std::int32_t, UnitStat> _stats;
    UnitStat _hp{1.f, 1.f};
    double _lastHealTime = -1e9;
    std::vector<eSpecialEffect> _effectsCache;
};

// Stats authored on the template, each as both its current value and its maximum.
class UnitStatsManual : public UnitStats {
public:
    struct ManualStatSet {
        eUnitStats Stat = eUnitStats::Undefined;
        float Value = 0.f;
    };
    static void ReadFields(UnitStatsManual& c, const engine::ComponentFields& f);

    void Init(Unit* unit) override;

    std::vector<ManualStatSet> _manualStats;
};

}  // namespace campfire
