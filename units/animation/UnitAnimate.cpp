/*
 * Drives a unit's Animator, passes animation events on through its own events, and flashes the
 * unit by animating cloned materials. Inject assigns the controller, Awake and Start make the
 * clones, and Init subscribes and fills in clones that are missing. Dispose ends the subscriptions
 * and gives the renderers back their earlier material instances. _cachedMaterials holds one clone
 * per source material and is what a flash works on, while _renderersMaterials records what each
 * renderer had before and shows now.
 */
#include "units/animation/UnitAnimate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/AnimatorControllers.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

using engine::render::Material;
using engine::render::MeshRenderer;

void UnitAnimate::ReadFields(UnitAnimate& c, const engine::ComponentFields& f) {
    f.ReadRef("_animator", c._animator);
    f.ReadRef("_trigger", c._trigger);
    f.ReadRefs("_unitMeshRenderers", c._unitMeshRenderers);
    f.Read("_resetProcessingSpeed", c._resetProcessingSpeed);
}

void UnitAnimate::Inject(engine::di::Injector& injector) {
    // A figure with an animator needs the game's controllers; a unit made in code has none to give.
    _controllers = _animator ? &injector.Get<AnimatorControllers>() : nullptr;
    if (_controllers) _controllers->Assign(*_animator);
}

void UnitAnimate::Awake() { UpdateCloneMaterials(); }

void UnitAnimate::Start() {
    // The count falls short when a renderer was null or had no material on the last pass.
    // Repeating the pass adds only what is missing, because CopyMaterials skips renderers already
    // recorded.
    if (_renderersMaterials.size() < _unitMeshRenderers.size()) UpdateCloneMaterials();
}

void UnitAnimate::UpdateCloneMaterials() { CopyMaterials(_unitMeshRenderers); }

void UnitAnimate::Init(Unit* unit) {
    AUnitModule::Init(unit);
    Subscribe();
    // A unit back from the pool had its copies given up when it was stored: without new ones its
    // hit flash would no longer show.
    if (_renderersMaterials.size() < _unitMeshRenderers.size()) UpdateCloneMaterials();
    if (_resetProcessingSpeed) SetProcessingSpeed(eProcessingBoost::None, true);
}

void UnitAnimate::Subscribe() {
    if (!_trigger) return;
    // Assigning over a held subscription ends it: a reused unit never listens twice.
    _onTrigger = _trigger->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnTrigger.Raise(t); });
    _onExit = _trigger->OnExitState.Subscribe([this](eAnimationTrigger t) { OnStateExit.Raise(t); });
    _onEnter = _trigger->OnEnterState.Subscribe([this](eAnimationTrigger t) { OnStateEnter.Raise(t); });
}

void UnitAnimate::Dispose() {
    _onTrigger.Reset();
    _onExit.Reset();
    _onEnter.Reset();
    ClearMaterials();
}

void UnitAnimate::SetState(eAnimState state, bool changeStateTrigger) {
    _currentState = state;
    if (!_animator) return;
    _animator->SetInteger(ANIMATOR_STATE, static_cast<int>(state));
    if (changeStateTrigger) _animator->SetTrigger(ANIMATOR_CHANGE_TRIGGER);
}

void UnitAnimate::SetWalkSpeedParam(float walkSpeed) {
    _currentSpeed = walkSpeed;
    if (_animator) _animator->SetFloat(WALK_SPEED, walkSpeed);
}

void UnitAnimate::SetProcessingSpeed(eProcessingBoost boostType, bool active) {
    // None starts from an empty set, so passing it clears every boost; other values add or remove
    // only their own bits.
    eProcessingBoost flags = boostType == eProcessingBoost::None ? eProcessingBoost::None : _processingBoost;
    flags = active ? (flags | boostType) : (flags & ~boostType);
    _processingBoost = flags;
    // The boosts do not add up, RvSpeedup wins: with both set the speed is 1.75, and taking
    // RvSpeedup away leaves ManualSpeedup and 1.5.
    const float speed = HasBoost(flags, eProcessingBoost::RvSpeedup)       ? 1.75f
                        : HasBoost(flags, eProcessingBoost::ManualSpeedup) ? 1.5f
                                                                           : 1.f;
    if (_animator) _animator->SetFloat(PROCESSING_SPEED, speed);
}

void UnitAnimate::UpdateWeaponType() {
    if (!_animator) return;
    const UnitObjects* objects = _unitModules ? _unitModules->Objects : nullptr;
    // Without UnitObjects both parameters are still written, with Undefined as the weapon, so
    // values from an earlier weapon do not linger.
    const eUnitObject weapon = objects ? objects->GetActiveWeaponObject() : eUnitObject::Undefined;
    _animator->SetInteger(ATTACK_TYPE, IsRangedWeapon(weapon) ? 0 : 1);
    _animator->SetInteger(WEAPON_TYPE, static_cast<int>(weapon));
}

void UnitAnimate::SetBattleTrigger(eBattleTrigger /*type*/) {
    if (_animator) _animator->SetTrigger(BATTLE_TRIGGER_TRIGGER);
    // The flash does not depend on the animator, so a unit without one still shows the hit.
    TryPlayHitEffect();
}

void UnitAnimate::SetMeleeJump(bool isJump) {
    if (_animator) _animator->SetBool(MELEE_JUMP, isJump);
}

void UnitAnimate::SetStunned(bool stunned) {
    if (_animator) _animator->SetBool(BATTLE_STUNNED, stunned);
}

void UnitAnimate::SetLayerWeight(int layer, float layerWeight) {
    if (!_animator) return;
    // One handle serves all layers, so a new blend ends the previous one even if that was on
    // another layer.
    if (_layerTween.Valid()) _layerTween.Kill();
    engine::anim::Animator* animator = _animator;
    _layerTween = GetRuntime().Tweens().To<float>([animator, layer] { return animator->GetLayerWeight(layer); },
                                                  [animator, layer](const float& w) { animator->SetLayerWeight(layer, w); },
                                                  layerWeight, kLayerWeightTime);
    // Both lambdas hold a raw animator pointer, so the tween is tied to the life of the animator's
    // object.
    _layerTween.SetLifeObject(&_animator->Object());
}

void UnitAnimate::SetPause(bool paused) {
    if (_animator) _animator->SetEnabled(!paused);
}

void UnitAnimate::TryPlayHitEffect() { PlayFlash(engine::Color(1.f, 0.3f, 0.f, 1.f)); }

void UnitAnimate::PlayCustomHitEffect(engine::Color color) { PlayFlash(color); }

void UnitAnimate::PlayFlash(engine::Color color) {
    if (_cachedMaterials.empty()) return;
    // Ends a flash still in progress, so that two routines do not write the progress of the same
    // material.
    StopHitRoutines();
    _hitRoutines.clear();
    // One routine runs per clone, not per renderer, so renderers sharing a clone flash together.
    for (const auto& [source, copy] : _cachedMaterials) {
        (void)source;
        if (auto handle = StartRoutine([this, copy, color] { return FlashRoutine(copy, color); })) _hitRoutines.push_back(handle);
    }
}

// The material is taken as a shared_ptr by value, which keeps the clone alive across the waits
// even if the cache drops it. Progress climbs to full, holds and falls back, about 0.3 seconds in
// all.
engine::Routine UnitAnimate::FlashRoutine(std::shared_ptr<Material> material, engine::Color color) {
    material->EnableKeyword(RECOLOR_KEYWORD);
    material->EnableKeyword(COLOR_MOD_KEYWORD);
    material->properties.SetFloat(PROGRESS_PROPERTY, 0.f);
    material->properties.SetColor(COLOR_PROPERTY, color);
    const auto& clock = GetRuntime().Time();
    // Not clamped: the last frame of a phase may overshoot a little.
    for (float elapsed = 0.f; elapsed < kFlashIn;) {
        elapsed += clock.DeltaTime();
        // At 0.02 seconds a frame the progress written is 0.4, 0.8 and then 1.2, after which the
        // loop ends.
        material->properties.SetFloat(PROGRESS_PROPERTY, elapsed / kFlashIn);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kFlashHold};
    for (float elapsed = 0.f; elapsed < kFlashOut;) {
        elapsed += clock.DeltaTime();
        material->properties.SetFloat(PROGRESS_PROPERTY, 1.f - elapsed / kFlashOut);
        co_await engine::NextFrame{};
    }
    material->DisableKeyword(RECOLOR_KEYWORD);
    material->DisableKeyword(COLOR_MOD_KEYWORD);
}

void UnitAnimate::StopHitRoutines() {
    for (auto& handle : _hitRoutines) StopRoutine(handle);
    // A routine stopped midway does not reach the lines that switch its keywords off, so that is
    // done here for every clone. The handles stay in the list; PlayFlash and ClearMaterials empty
    // it after this call.
    for (auto& [source, copy] : _cachedMaterials) {
        (void)source;
        copy->DisableKeyword(RECOLOR_KEYWORD);
        copy->DisableKeyword(COLOR_MOD_KEYWORD);
    }
}

void UnitAnimate::CopyMaterials(const std::vector<MeshRenderer*>& renderers) {
    for (MeshRenderer* renderer : renderers) {
        // Recording a renderer twice would save our own clone as its original, and ClearMaterials
        // would then restore the wrong material.
        if (!renderer || _renderersMaterials.contains(renderer)) continue;
        const Material* source = renderer->GetMaterial();
        if (!source) continue;
        // Three renderers with the same source material make one cache entry and three renderer
        // records.
        auto& copy = _cachedMaterials[source];
        if (!copy) copy = std::make_shared<Material>(*source);
        // The present instance has to be saved before SetMaterialInstance replaces it.
        _renderersMaterials[renderer] = RenderMaterialsSet{renderer->MaterialInstance(), copy};
        renderer->SetMaterialInstance(copy);
    }
}

void UnitAnimate::ClearMaterials() {
    // Must come before the cache is cleared, since it walks _cachedMaterials to switch the
    // keywords off.
    StopHitRoutines();
    _hitRoutines.clear();
    _cachedMaterials.clear();
    for (auto& [renderer, set] : _renderersMaterials) renderer->SetMaterialInstance(set.OriginalMaterial);
    _renderersMaterials.clear();
}

void UnitAnimate::UpdateActiveRenderersMateirals() {
    // Starting from nothing lets renderers that are now disabled lose their clones. Without an
    // animator the unit is left with none.
    ClearMaterials();
    if (!_animator) return;
    std::vector<MeshRenderer*> renderers;
    _animator->Object().GetComponentsInChildren(renderers);
    std::erase_if(renderers, [](const MeshRenderer* r) { return !r->Enabled(); });
    CopyMaterials(renderers);
}

const Material* UnitAnimate::CopyOf(const MeshRenderer& renderer) const {
    // The map's keys are non-const pointers, so the cast serves the lookup only and nothing is
    // written through it.
    auto it = _renderersMaterials.find(const_cast<MeshRenderer*>(&renderer));
    return it == _renderersMaterials.end() ? nullptr : it->second.NewMaterial.get();
}

}  // namespace campfire
