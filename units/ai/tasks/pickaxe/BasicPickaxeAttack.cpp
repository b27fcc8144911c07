/*
 * Shared start and end of the expedition's attacks. Begin reads the battle target from the unit's
 * AI variables, plays the attack state and routes three kinds of animation event into OnAnimation,
 * where the concrete attack decides when its blow lands. The derived OnUpdate then reports
 * _status, and OnEnd drops the subscriptions.
 */
#include "units/ai/tasks/pickaxe/BasicPickaxeAttack.h"

#include "base/enums/EnumExtensions.h"
#include "core/audio/eSoundType.h"
#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/presentation/UnitAudio.h"

namespace campfire {

IBattleWithQueue* BasicPickaxeAttack::BattleQueueController() { return BattleDataOf(Data()); }

Unit* BasicPickaxeAttack::Target() const {
    const UnitAiVariables* vars = Variables();
    return vars ? vars->BattleTarget : nullptr;
}

UnitObjects* BasicPickaxeAttack::Objects() const {
    const UnitControllers* modules = Controllers();
    return modules ? modules->Objects : nullptr;
}

// The target is checked before any subscription is made, so a failed start leaves nothing to undo.
// Without an animator the attack still counts as Running, but no event will ever reach
// OnAnimation.
bool BasicPickaxeAttack::Begin() {
    UnitControllers* modules = Controllers();
    if (!Target() || !modules) {
        _status = engine::bt::TaskStatus::Failure;
        return false;
    }
    if (modules->Animate) {
        modules->Animate->SetState(_attackAnimation);
        _triggers = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnAnimation(t); });
        _enters = modules->Animate->OnStateEnter.Subscribe([this](eAnimationTrigger t) { OnAnimation(t); });
        _exits = modules->Animate->OnStateExit.Subscribe([this](eAnimationTrigger t) { OnAnimation(t); });
    }
    _status = engine::bt::TaskStatus::Running;
    return true;
}

void BasicPickaxeAttack::PlayWeaponSound() {
    UnitControllers* modules = Controllers();
    if (!modules || !modules->Audio || !modules->Objects) return;
    const std::int32_t sound = EnumExtensions::exGetItemSound(modules->Objects->GetActiveWeaponObject());
    // A negative value means the weapon has no sound, so it must not be cast to eSoundType.
    if (sound >= 0) modules->Audio->PlaySound(static_cast<eSoundType>(sound));
}

void BasicPickaxeAttack::StopListening() {
    // The handlers capture this, so they must not outlive the attack.
    _triggers.Reset();
    _enters.Reset();
    _exits.Reset();
}

void BasicPickaxeAttack::OnEnd() { StopListening(); }

}  // namespace campfire
