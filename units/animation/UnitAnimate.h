#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "units/animation/eAnimState.h"
#include "units/animation/eAnimationTrigger.h"
#include "units/animation/eBattleTrigger.h"
#include "units/animation/eProcessingBoost.h"
#include "units/core/AUnitModule.h"

namespace engine {
class ComponentFields;
namespace anim {
class Animator;
}
namespace render {
class MeshRenderer;
struct Material;
}  // namespace render
}  // namespace engine

namespace campfire {

class AnimationsTrigger;
class AnimatorControllers;

// The unit's one door to its animator: the state number and the parameters it plays by, the
// animation events passed on to the unit's tasks, and the short colour flash of a hit, played
// on the unit's own copies of its materials so that no other unit flashes with it.
class UnitAnimate : public AUnitModule {
public:
    static constexpr const char* WALK_SPEED = "WalkSpeed";
    static constexpr const char* WEAPON_TYPE = "WeaponType";
    static constexpr const char* MELEE_JUMP = "MeleeJump";
    static constexpr const char* ATTACK_TYPE = "AttackType";
    static constexpr const char* PROCESSING_SPEED = "ProcessingSpeed";
    static constexpr const char* ANIMATOR_STATE = "AnimatorState";
    static constexpr const char* ANIMATOR_CHANGE_TRIGGER = "ChangeState";
    static constexpr const char* BATTLE_TRIGGER_TRIGGER = "BattleTrigger";
    static constexpr const char* TRIGGER_TRIGGER = "Trigger";
    static constexpr const char* BATTLE_STUNNED = "Stunned";

    static constexpr const char* RECOLOR_KEYWORD = "_TEXTURE_RECOLOR";
    static constexpr const char* COLOR_MOD_KEYWORD = "_TEXTURE_COLOR_MOD";
    static constexpr const char* PROGRESS_PROPERTY = "_MainTexProgress";
    static constexpr const char* COLOR_PROPERTY = "_MainTexMod";

    static constexpr float kFlashIn = 0.05f;
    static constexpr float kFlashHold = 0.1f;
    static constexpr float kFlashOut = 0.15f;
    static constexpr float kLayerWeightTime = 0.3f;

    // Template fields: "_animator" (the object with the Animator), "_trigger" (the object with
    // the AnimationsTrigger), "_unitMeshRenderers" (objects whose renderers flash),
    // "_resetProcessingSpeed".
    static void ReadFields(UnitAnimate& c, const engine::ComponentFields& f);

    engine::Event<eAnimationTrigger> OnTrigger;
    engine::Event<eAnimationTrigger> OnStateEnter;
    engine::Event<eAnimationTrigger> OnStateExit;

    engine::anim::Animator* _animator = nullptr;
    AnimationsTrigger* _trigger = nullptr;
    std::vector<engine::render::MeshRenderer*> _unitMeshRenderers;
    bool _resetProcessingSpeed = true;

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;
    virtual void UpdateCloneMaterials();

    void SetState(eAnimState state, bool changeStateTrigger = true);
    void SetWalkSpeedParam(float walkSpeed);
    void SetProcessingSpeed(eProcessingBoost boostType, bool active);
    void UpdateWeaponType();
    void SetBattleTrigger(eBattleTrigger type);
    void SetMeleeJump(bool isJump);
    void SetStunned(bool stunned);
    void SetLayerWeight(int layer, float layerWeight);
    void SetPause(bool paused);

    void TryPlayHitEffect();
    void PlayCustomHitEffect(engine::Color color);
    void StopHitRoutines();
    void ClearMaterials();
    void UpdateActiveRenderersMateirals();

    float UnitSpeed() const { return _currentSpeed; }
    eAnimState State() const { return _currentState; }
    float WalkSpeed() const { return _currentSpeed; }
    eProcessingBoost ProcessingBoost() const { return _processingBoost; }
    // The copy the renderer shows now; null when it shows its own material.
    const engine::render::Material* CopyOf(const engine::render::MeshRenderer& renderer) const;
    std::size_t CopyCount() const { return _cachedMaterials.size(); }

protected:
    void Awake() override;
    // Renderers of parts woken after this component have their materials only now.
    void Start() override;

private:
    struct RenderMaterialsSet {
        std::shared_ptr<engine::render::Material> OriginalMaterial;  // the renderer's own copy before, usually none
        std::shared_ptr<engine::render::Material> NewMaterial;
    };

    void CopyMaterials(const std::vector<engine::render::MeshRenderer*>& renderers);
    void PlayFlash(engine::Color color);
    engine::Routine FlashRoutine(std::shared_ptr<engine::render::Material> material, engine::Color color);
    void Subscribe();

    AnimatorControllers* _controllers = nullptr;
    eAnimState _currentState = eAnimState::Reset;
    float _currentSpeed = 0.f;
    std::map<engine::render::MeshRenderer*, RenderMaterialsSet> _renderersMaterials;
    std::map<const engine::render::Material*, std::shared_ptr<engine::render::Material>> _cachedMaterials;
    std::vector<engine::RoutineHandle> _hitRoutines;
    eProcessingBoost _processingBoost = eProcessingBoost::None;
    engine::anim::Tween _layerTween;
    engine::Subscription _onTrigger, _onEnter, _onExit;
};

}  // namespace campfire
