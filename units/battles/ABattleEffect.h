#pragma once

#include "units/battles/eEffectResult.h"

namespace campfire {

class Unit;

// A special effect left on a unit by a blow, acting on that unit's later turns for a number of
// ticks. The trigger caller disposes it once it is no longer in progress.
class ABattleEffect {
public:
    explicit ABattleEffect(Unit* owner) : _owner(owner) {}
    virtual ~ABattleEffect() = default;

    Unit* Owner() const { return _owner; }

    virtual bool InProgress() const = 0;
    virtual void InProgress(bool value) = 0;
    virtual eEffectResult TriggerBeforeAttack() { return eEffectResult::None; }
    virtual eEffectResult TriggerOnAttack(Unit* /*target*/, float /*damage*/) { return eEffectResult::None; }
    virtual eEffectResult TriggerAfterAttack() { return eEffectResult::None; }
    // Another trigger of the same kind: the initial ticks are added again.
    virtual void Restore() {}
    virtual void Dispose() {}

private:
    Unit* _owner;
};

}  // namespace campfire
