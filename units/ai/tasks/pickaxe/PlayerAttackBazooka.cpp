/*
 * Fires one rocket on the animation's Hit event, moves it in a straight line on each update and
 * deals the damage when it arrives. Flight and animation run independently, and the attack
 * succeeds only once the rocket has hit and the sequence has ended, in either order. The visible
 * rocket is borrowed from the pool and goes back on impact or when the attack ends.
 */
#include "units/ai/tasks/pickaxe/PlayerAttackBazooka.h"

#include <algorithm>

#include "core/audio/eSoundType.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/components/PooledEffect.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/objects/UnitObjectsConfig.h"
#include "units/presentation/UnitAudio.h"

namespace campfire {

namespace {

// Null when the context or its config service is missing; callers then leave out the rocket and
// the hit effect but keep the blow.
const UnitObjectsConfig* ObjectsConfig(const IUnitData& task) {
    const UnitAiContext* context = task.Context();
    return context && context->ConfigsProviderService ? context->ConfigsProviderService->Get<UnitObjectsConfig>() : nullptr;
}

}  // namespace

void PlayerAttackBazooka::OnStart() {
    // The flight state is cleared before Begin, which starts the animation whose events change it.
    _projectileCurrent = 0.f;
    _flying = false;
    _targetHit = false;
    _sequenceEnd = false;
    Begin();
}

engine::bt::TaskStatus PlayerAttackBazooka::OnUpdate() {
    if (_status == engine::bt::TaskStatus::Failure || !Target()) return engine::bt::TaskStatus::Failure;
    if (_flying) {
        _projectileCurrent += BattleUnits::DeltaTime(Data());
        // With a flight time of 0.4 s and 0.1 s flown, p is 0.25, a quarter of the way. The clamp
        // stops a long frame from overshooting, and a flight time of 0 lands on the first update
        // after firing.
        const float p = _projectileTime > 0.f ? std::clamp(_projectileCurrent / _projectileTime, 0.f, 1.f) : 1.f;
        if (_projectile) _projectile->GetTransform().SetPosition(_projectileStart + (_projectileEnd - _projectileStart) * p);
        if (p >= 1.f) OnProjectileHit();
    }
    return _status;
}

void PlayerAttackBazooka::OnAnimation(eAnimationTrigger trigger) {
    switch (trigger) {
        case eAnimationTrigger::Hit: OnProjectileFired(); break;
        case eAnimationTrigger::SequenceExit:
            _sequenceEnd = true;
            // If the rocket is still in the air, OnProjectileHit sets the success later.
            if (_targetHit) _status = engine::bt::TaskStatus::Success;
            break;
        case eAnimationTrigger::LoadStart:
            // The missile shown while loading is an object of the unit itself, separate from the
            // pooled one that flies.
            if (UnitObjects* objects = Objects()) objects->SetActive(eUnitObject::Weapon_RocketMissile, true);
            break;
        case eAnimationTrigger::LoadEnd:
            if (UnitObjects* objects = Objects()) objects->SetActive(eUnitObject::Weapon_RocketMissile, false);
            break;
        default: break;
    }
}

void PlayerAttackBazooka::OnProjectileFired() {
    Unit* target = Target();
    Unit* unit = GetUnit();
    // One rocket per attack.
    if (!target || !unit || _flying || _targetHit) return;
    UnitObjects* objects = Objects();
    const eUnitObject weapon = objects ? objects->GetActiveWeaponObject() : eUnitObject::Undefined;
    if (objects) objects->PlayObjectParticles(weapon);
    engine::SceneObject* barrel = objects ? objects->GetBarrelPoint(weapon) : nullptr;
    // Without a barrel point the rocket starts above the unit's own position, at the height it
    // aims for.
    _projectileStart = barrel ? barrel->GetTransform().Position() : unit->Position() + glm::vec3(0.f, kAimHeight, 0.f);
    // Fixed at firing: a target that moves afterwards does not bend the flight, though it still
    // takes the damage.
    _projectileEnd = target->Position() + glm::vec3(0.f, kAimHeight, 0.f);
    const UnitAiContext* context = Context();
    const UnitObjectsConfig* config = ObjectsConfig(Data());
    // Without its template the rocket flies unseen: the blow still lands on time.
    if (const std::string* name = config ? config->Projectile.GetObject(weapon) : nullptr; name && context && context->Pool) {
        if (auto tmpl = unit->GetRuntime().GetAssets().LoadTemplate("Templates", *name)) {
            // Borrowed from the pool, so it must go back through ReturnProjectile.
            _projectile = &context->Pool->GetOrCreateObject(tmpl, true);
            _projectile->GetTransform().SetPosition(_projectileStart);
            _projectile->SetActive(true);
        }
    }
    _projectileCurrent = 0.f;
    // Set even when no rocket object was made, since the flight timer alone decides when the blow
    // lands.
    _flying = true;
    PlayWeaponSound();
}

void PlayerAttackBazooka::OnProjectileHit() {
    // Cleared first, so the next update does not count the same flight as a second hit.
    _flying = false;
    ReturnProjectile();
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    const UnitObjectsConfig* config = ObjectsConfig(Data());
    UnitObjects* objects = Objects();
    // The weapon is read again on impact, so the effect belongs to whatever is in hand now, not at
    // the time of firing.
    const eUnitObject weapon = objects ? objects->GetActiveWeaponObject() : eUnitObject::Undefined;
    if (const std::string* name = config ? config->ProjectileHitVfx.GetObject(weapon) : nullptr; name && unit && context)
        PooledEffect::Play(context->Pool, unit->GetRuntime(), *name, _projectileEnd, kHitEffectLifetime);
    if (Unit* target = Target()) DoDamageToTarget(target);
    if (UnitControllers* modules = Controllers(); modules && modules->Audio) modules->Audio->PlaySound(eSoundType::PickaxeBazookaHit);
    _targetHit = true;
    // If the animation is still playing, its SequenceExit sets the success instead.
    if (_sequenceEnd) _status = engine::bt::TaskStatus::Success;
}

void PlayerAttackBazooka::ReturnProjectile() {
    const UnitAiContext* context = Context();
    if (_projectile && context && context->Pool) context->Pool->Store(_projectile);
    // Forgetting the pointer makes a second call harmless: after a normal hit OnEnd calls this
    // again and nothing is stored twice.
    _projectile = nullptr;
}

void PlayerAttackBazooka::OnEnd() {
    // A rocket still in the air when the attack is cut goes back unseen.
    ReturnProjectile();
    _flying = false;
    _targetHit = false;
    _sequenceEnd = false;
    // The base class drops the animation subscriptions, so no later Hit can launch a rocket.
    BasicPickaxeAttack::OnEnd();
}

}  // namespace campfire
