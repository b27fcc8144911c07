#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "config/eFacilityType.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "engine/routines/Routine.h"

namespace engine {
class ComponentFields;
class SceneObject;
class Template;
namespace anim {
class Animator;
}
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

class AnimationsTrigger;
class AnimatorControllers;
class ConfigsProviderService;
class IPoolService;
class MapFacilitiesModel;
class Survivor;
class SurvivorsModel;
class Unit;
class UnitsModel;

// A castaway tied up on the map until the campfire's light reaches it: then it breaks free once
// its unlock dialog allows, vanishes in a puff of smoke and turns up as a survivor unit at the
// campfire. A survivor already unlocked turns up there as soon as the map has its campfire.
class IdleLocledSpawner : public engine::di::View {
public:
    static void ReadFields(IdleLocledSpawner& c, const engine::ComponentFields& f);

    // Authored: the survivor unit's template (under "Templates"), the tied-up figure, its lights,
    // its tap target, the figure's animator and its state events, the idle effect (may be absent).
    std::string _unitToSpawn;
    engine::SceneObject* _idleHolder = nullptr;
    engine::SceneObject* _lightsHolder = nullptr;
    engine::SceneObject* _clickTrigger = nullptr;
    engine::anim::Animator* _idleAnimator = nullptr;
    AnimationsTrigger* _animTrigger = nullptr;
    engine::particles::ParticleSystem* _idleParticles = nullptr;
    // The template itself; loaded from _unitToSpawn when not given.
    std::shared_ptr<const engine::Template> _unitTemplate;

    // The survivor's id: the unit id of the template's unit; -1 without a usable template.
    std::int32_t UnitID() const { return _unitId; }
    Survivor* SurvivorData() const { return _survivorData; }
    bool IsSpawned() const { return _spawned != nullptr; }
    Unit* SpawnedUnit() const { return _spawned; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUnlockedState();
    void SetLockedState();
    void ShowFigure(bool shown);
    void CheckCampfireLevel(eFacilityType type);
    void OnBreakFreeTrigger();
    engine::Routine WaitForCampfireRoutine();
    engine::Routine UnlockAnimationRoutine();
    engine::Routine BreakFreeRoutine();
    Unit* SpawnAtCampfire();
    void Smoke(const glm::vec3& at);

    SurvivorsModel* _survivors = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    IPoolService* _pool = nullptr;
    ConfigsProviderService* _configs = nullptr;
    AnimatorControllers* _controllers = nullptr;
    UnitsModel* _units = nullptr;
    Survivor* _survivorData = nullptr;
    Unit* _spawned = nullptr;
    std::int32_t _unitId = -1;
    bool _breakingFree = false;
    engine::Subscription _levelToken, _breakFreeToken;
};

}  // namespace campfire
