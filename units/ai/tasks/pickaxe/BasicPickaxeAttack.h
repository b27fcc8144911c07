#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/TaskEnumFields.h"
#include "units/ai/tasks/battle/BasicAttack.h"
#include "units/animation/eAnimState.h"
#include "units/animation/eAnimationTrigger.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

class UnitObjects;

// A blow of the expedition's duel: the queue for stuns and combos is the boss fight. Every such
// attack fails without a target, before it starts and at any update after, and lets go of the
// animation when it ends.
class BasicPickaxeAttack : public BasicAttack {
public:
    template <class T>
    static void ReadFields(T& t, engine::bt::TaskFields& f) {
        ReadEnumField(f, "_attackAnimation", t._attackAnimation, false);
    }

    IBattleWithQueue* BattleQueueController() override;
    void OnEnd() override;

    eAnimState _attackAnimation = eAnimState::Battle_Attack;

protected:
    Unit* Target() const;
    UnitObjects* Objects() const;
    // Plays the state and routes the animation's timed, entering and leaving events to
    // OnAnimation; false (status Failure) without a target.
    bool Begin();
    virtual void OnAnimation(eAnimationTrigger trigger) = 0;
    // The sound of the weapon in hand, when it has one.
    void PlayWeaponSound();
    void StopListening();

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;

private:
    engine::Subscription _triggers, _enters, _exits;
};

}  // namespace campfire
