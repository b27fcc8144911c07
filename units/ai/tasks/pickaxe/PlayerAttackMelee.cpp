/*
 * A small state machine carries the hero to the boss and back. Animation triggers start each
 * flight, OnUpdate advances it by the battle's delta time, and arrival puts the state in Attack,
 * where the next JumpStart begins the way back. Damage hangs on the Hit trigger and not on the
 * flight. OnMoveToUnit has to come before either flight, because it records both end points.
 */
#include "units/ai/tasks/pickaxe/PlayerAttackMelee.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"
#include "ui/tweens/Ease.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {

void PlayerAttackMelee::OnStart() {
    // The last attack leaves the state at End, where JumpStart does nothing, so it must be rewound
    // for the next one to leave the ground.
    _state = eAttackState::Start;
    Begin();
}

engine::bt::TaskStatus PlayerAttackMelee::OnUpdate() {
    if (_status == engine::bt::TaskStatus::Failure || !Target()) return engine::bt::TaskStatus::Failure;
    const float dt = BattleUnits::DeltaTime(Data());
    if (_state == eAttackState::MoveToEnemy) FlyToEnemy(dt);
    else if (_state == eAttackState::MoveBack) FlyBack(dt);
    return _status;
}

void PlayerAttackMelee::OnAnimation(eAnimationTrigger trigger) {
    switch (trigger) {
        case eAnimationTrigger::JumpStart:
            if (_state == eAttackState::Start) OnMoveToUnit();
            else if (_state == eAttackState::Attack) OnMoveFromUnit();
            break;
        case eAnimationTrigger::Hit: OnDamageTarget(); break;
        // The end of the sequence finishes the attack whatever the flight is doing; in End neither
        // flight runs any more.
        case eAnimationTrigger::SequenceExit:
            _status = engine::bt::TaskStatus::Success;
            _state = eAttackState::End;
            break;
        default: break;
    }
}

// The landing spot is in front of the boss, as near as its closest stand point is to it.
void PlayerAttackMelee::OnMoveToUnit() {
    Unit* target = Target();
    Unit* unit = GetUnit();
    if (!target || !unit) return;
    const glm::vec3 t = target->Position();
    const UnitInteractions* spots = target->Controllers().Interactions;
    const glm::vec3 c = spots ? spots->GetClosestPosition(t) : t;
    const glm::vec3 towards = t - unit->Position();
    const float length = glm::length(towards);
    // The zero check keeps a hero standing exactly on the target from dividing by zero.
    const float dz = length > 0.f ? towards.z / length : 0.f;
    _attackPoint = t;
    // Only z is shifted, away from the boss on the hero's side. With the boss at z 10, the hero
    // straight in front at z 4 and the closest spot 1.5 away, dz is 1 and the landing z is 8.5.
    // Without spots, c equals t and the shift is zero.
    _attackPoint.z -= glm::length(t - c) * dz;
    _startPoint = unit->Position();
    _initialDistance = glm::distance(_startPoint, _attackPoint);
    if (UnitObjects* objects = Objects()) objects->PlayObjectParticles(objects->GetActiveWeaponObject());
    _state = eAttackState::MoveToEnemy;
}

void PlayerAttackMelee::OnDamageTarget() {
    Unit* target = Target();
    if (!target) return;
    PlayWeaponSound();
    DoDamageToTarget(target);
}

void PlayerAttackMelee::OnMoveFromUnit() {
    _state = eAttackState::MoveBack;
    if (UnitObjects* objects = Objects()) objects->StopObjectParticles(objects->GetActiveWeaponObject());
}

void PlayerAttackMelee::FlyToEnemy(float dt) {
    Unit* unit = GetUnit();
    if (!unit) return;
    SetJump(true);
    glm::vec3 at = unit->Position();
    const glm::vec2 gap(_attackPoint.x - at.x, _attackPoint.z - at.z);
    const float d = glm::length(gap);
    if (d > kArrived) {
        const float step = _flySpeed * dt;
        // Rises from 0 at take-off to 1 halfway and falls back to 0. With 4 to cover and 1 left,
        // 0.75 of the way is done, which gives 0.5.
        const float half = _initialDistance > 0.f ? 1.f - std::abs((1.f - d / _initialDistance) - 0.5f) * 2.f : 0.f;
        // A step longer than the gap snaps to the point instead of overshooting; the landing below
        // then follows on the next update.
        if (d < step) {
            at.x = _attackPoint.x;
            at.z = _attackPoint.z;
        } else {
            at.x += gap.x / d * step;
            at.z += gap.y / d * step;
        }
        at.y = Ease::Do(half, EaseType::easeInOut_x2) * kArcHeight;
        unit->GetTransform().SetPosition(at);
        return;
    }
    at.y = 0.f;
    unit->GetTransform().SetPosition(at);
    SetJump(false);
    _state = eAttackState::Attack;
}

void PlayerAttackMelee::FlyBack(float dt) {
    Unit* unit = GetUnit();
    if (!unit) return;
    SetJump(true);
    const glm::vec3 at = unit->Position();
    const float d = glm::distance(at, _startPoint);
    if (d > kArrived) {
        const float step = _flySpeed * dt;
        // The way back is a straight line without an arc, and d is above kArrived here, so the
        // division is sound.
        unit->GetTransform().SetPosition(d < step ? _startPoint : at + (_startPoint - at) / d * step);
        return;
    }
    unit->GetTransform().SetPosition(_startPoint);
    SetJump(false);
    _state = eAttackState::Attack;
}

void PlayerAttackMelee::SetJump(bool jump) {
    if (UnitControllers* modules = Controllers(); modules && modules->Animate) modules->Animate->SetMeleeJump(jump);
}

}  // namespace campfire
