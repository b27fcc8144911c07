#pragma once

#include <map>
#include <memory>

#include "units/battles/eEffectResult.h"
#include "units/core/eSpecialEffect.h"

namespace campfire {

class ABattleEffect;
class Unit;

// The three trigger points of a unit's running effects. Each walks the kinds in ascending
// order, triggers every effect in progress and disposes (and empties the slot of) each one
// that is no longer in progress afterwards.
class BattleEffects {
public:
    using Map = std::map<eSpecialEffect, std::shared_ptr<ABattleEffect>>;
    enum class Point { BeforeAttack, OnAttack, AfterAttack };

    BattleEffects() = delete;

    // FailNode when any effect answered so; every effect is visited all the same.
    static eEffectResult Trigger(Map& effects, Point point, Unit* target = nullptr, float damage = 0.f);
};

}  // namespace campfire
