/*
 * Runs a castaway from captive figure to survivor unit. Awake resolves the template and its unit
 * id, and Start uses that id to choose a path. An unlocked survivor waits for the campfire and
 * spawns; a locked one listens for level-ups, then passes through the unlock wait, the break-free
 * animation and the spawn wait. Both paths end in SpawnAtCampfire, and the survivors model decides
 * when the waits end.
 */
#include "survivors/locked/IdleLocledSpawner.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "units/ai/tasks/campfire/SmokePuff.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/AnimatorControllers.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/interactions/IInteractable.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

namespace {

// The unit id a template's unit carries; -1 when it has none.
std::int32_t UnitIdOf(const engine::Template& tmpl) {
    const auto& doc = tmpl.Document();
    const auto components = doc.find("components");
    if (components == doc.end() || !components->is_array()) return -1;
    for (const auto& c : *components) {
        if (!c.is_object() || c.value("type", std::string()) != "Unit") continue;
        const auto id = c.find("_unitID");
        // The first Unit component decides: if its id is absent or not an integer the result is
        // -1, and later components aren't tried.
        return id != c.end() && id->is_number_integer() ? id->get<std::int32_t>() : -1;
    }
    return -1;
}

}  // namespace

void IdleLocledSpawner::ReadFields(IdleLocledSpawner& c, const engine::ComponentFields& f) {
    f.Read("_unitToSpawn", c._unitToSpawn);
    f.ReadObject("_idleHolder", c._idleHolder);
    f.ReadObject("_lightsHolder", c._lightsHolder);
    f.ReadObject("_clickTrigger", c._clickTrigger);
    f.ReadRef("_idleAnimator", c._idleAnimator);
    f.ReadRef("_animTrigger", c._animTrigger);
    f.ReadRef("_idleParticles", c._idleParticles);
}

void IdleLocledSpawner::Inject(engine::di::Injector& injector) {
    _survivors = &injector.Get<SurvivorsModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _pool = &injector.Get<IPoolService>();
    _configs = &injector.Get<ConfigsProviderService>();
    _controllers = &injector.Get<AnimatorControllers>();
    _units = &injector.Get<UnitsModel>();
}

void IdleLocledSpawner::Awake() {
    View::Awake();
    // A template already set takes precedence over the name.
    if (!_unitTemplate && !_unitToSpawn.empty()) _unitTemplate = GetRuntime().GetAssets().LoadTemplate("Templates", _unitToSpawn);
    _unitId = _unitTemplate ? UnitIdOf(*_unitTemplate) : -1;
    // The figure is no unit: its animator gets its controller here.
    if (_controllers && _idleAnimator) _controllers->Assign(*_idleAnimator);
}

void IdleLocledSpawner::Start() {
    // Id -1 means no usable template, so the model isn't asked.
    _survivorData = _survivors && _unitId >= 0 ? _survivors->GetSurvivor(_unitId) : nullptr;
    if (!_survivorData) {
        // Nobody to free: no figure that a tap or the light could promise anything about.
        if (!_unitTemplate || _unitId < 0)
            engine::log::Warning("SURVIVORS :: the castaway '" + Object().Path() + "' has no survivor unit template ('" + _unitToSpawn +
                                 "'); it is left out");
        else
            engine::log::Warning("SURVIVORS :: the castaway '" + Object().Path() + "' names survivor " + std::to_string(_unitId) +
                                 ", which is not configured; it is left out");
        if (_idleParticles) _idleParticles->Stop();
        ShowFigure(false);
        return;
    }
    if (_survivorData->IsUnlocked())
        SetUnlockedState();
    else
        SetLockedState();
}

// Both callbacks capture this object, so they are dropped with it.
void IdleLocledSpawner::OnDestroy() {
    _levelToken.Reset();
    _breakFreeToken.Reset();
}

// Each part may be absent; those present switch together, so a hidden figure leaves no tap target
// behind.
void IdleLocledSpawner::ShowFigure(bool shown) {
    if (_idleHolder) _idleHolder->SetActive(shown);
    if (_lightsHolder) _lightsHolder->SetActive(shown);
    if (_clickTrigger) _clickTrigger->SetActive(shown);
}

void IdleLocledSpawner::SetUnlockedState() {
    if (_idleParticles) {
        // Clear removes particles already in the air, which Stop alone would let live out their
        // time.
        _idleParticles->Clear();
        _idleParticles->Stop();
    }
    ShowFigure(false);
    StartRoutine(WaitForCampfireRoutine());
}

// Looks once a frame, since the facility may not be registered yet when the spawner starts; a
// campfire already there means no wait.
engine::Routine IdleLocledSpawner::WaitForCampfireRoutine() {
    while (!_facilities || !_facilities->GetFacility(eFacilityType::CampFire)) co_await engine::NextFrame{};
    SpawnAtCampfire();
}

void IdleLocledSpawner::SetLockedState() {
    if (_idleParticles) _idleParticles->Play();
    ShowFigure(true);
    if (_facilities) _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) { CheckCampfireLevel(type); });
}

void IdleLocledSpawner::CheckCampfireLevel(eFacilityType type) {
    if (type != eFacilityType::CampFire || !_facilities || !_survivors) return;
    const MapFacility* campfire = _facilities->GetFacility(eFacilityType::CampFire);
    if (!campfire) return;
    const float range = static_cast<float>(campfire->GetBalanceValue(eFormulaParams::Range, campfire->Level()));
    const float d = glm::distance(GetTransform().Position(), campfire->Position());
    if (d > range) return;  // a later level
    // Dropped before the unlock, so further level-ups can't unlock the survivor or start the
    // animation again.
    _levelToken.Reset();
    _survivors->UnlockSurvivor(_unitId, true);
    StartRoutine(UnlockAnimationRoutine());
}

// Holds the animation until the model permits it for this survivor, then starts it; the rest
// follows from the animator's state exit.
engine::Routine IdleLocledSpawner::UnlockAnimationRoutine() {
    while (_survivors->CantUnlockSurvivorByAnimation(_unitId)) co_await engine::NextFrame{};
    if (_idleParticles) _idleParticles->Stop();
    if (!_animTrigger || !_idleAnimator) {
        // A figure without its animator cannot play the break-free: it is free at once.
        OnBreakFreeTrigger();
        co_return;
    }
    // Subscribed before the trigger is set, so the exit it causes can't be missed.
    _breakFreeToken = _animTrigger->OnExitState.Subscribe([this](eAnimationTrigger) { OnBreakFreeTrigger(); });
    _idleAnimator->SetTrigger(UnitAnimate::ANIMATOR_CHANGE_TRIGGER);
}

void IdleLocledSpawner::OnBreakFreeTrigger() {
    if (_breakingFree) return;  // the first state exit only
    // The subscription lives on until BreakFreeRoutine has finished waiting, so more exits can
    // arrive; without this flag each would start another routine.
    _breakingFree = true;
    // Reported before the spawn wait begins, so the model knows the animation is over while it
    // decides when spawning may go on.
    _survivors->SetSurvivorFinishedUnlockAnimation(_unitId);
    StartRoutine(BreakFreeRoutine());
}

engine::Routine IdleLocledSpawner::BreakFreeRoutine() {
    while (_survivors->CantSpawnSurvivor()) co_await engine::NextFrame{};
    _breakFreeToken.Reset();
    Smoke(GetTransform().Position());
    ShowFigure(false);
    // The second puff needs a unit made or held by this spawner; null, as when another unit
    // already stands for the survivor, leaves only the puff at the figure.
    if (Unit* unit = SpawnAtCampfire()) Smoke(unit->Position());
}

// Returns the unit of an earlier call if there is one, and otherwise builds it from the template.
// Null means the survivor already has a unit elsewhere or the template gave none.
Unit* IdleLocledSpawner::SpawnAtCampfire() {
    if (_spawned) return _spawned;
    // Whoever spawned this survivor first keeps it: one unit per survivor.
    if (_units)
        for (Unit* unit : _units->GetUnitsWithType(eUnitType::Survivor)) {
            const auto* module = unit->Object().GetComponent<SurvivorUnitModule>();
            if (module && module->SurvivorId() == _unitId) return nullptr;
        }
    if (!_unitTemplate) {
        engine::log::Warning("SURVIVORS :: the castaway '" + Object().Path() + "' has no unit template '" + _unitToSpawn + "'");
        return nullptr;
    }
    const MapFacility* campfire = _facilities ? _facilities->GetFacility(eFacilityType::CampFire) : nullptr;
    auto* view = campfire ? dynamic_cast<IInteractable*>(campfire->View()) : nullptr;
    InteractionPoints* points = view ? view->GetInteractionPoints() : nullptr;
    // A requested point has to end up somewhere: it is passed to the unit's AI variables, or
    // released when there is no unit or no variables. Without a campfire view or a free point it
    // stays empty.
    std::optional<InteractionPointData> point = points ? points->RequestInteractionPoint() : std::nullopt;

    // The unit becomes a sibling of the castaway; the scene is passed only when there is no parent
    // to hold it.
    engine::SceneObject* object = engine::TemplateLoader::Instantiate(GetRuntime(), *_unitTemplate, Object().Parent(),
                                                                      Object().Parent() ? nullptr : Object().GetScene());
    Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
    if (!unit) {
        engine::log::Warning("SURVIVORS :: the template '" + _unitToSpawn + "' of the castaway '" + Object().Path() + "' has no unit");
        if (point) point->Release();
        return nullptr;
    }
    object->SetActive(true);
    // Falls back in steps: the interaction point, then the campfire's own position, then the place
    // of the castaway.
    object->GetTransform().SetPosition(point ? point->InteractPoint : campfire ? campfire->Position() : GetTransform().Position());
    if (!unit->IsInitialized()) unit->InitUnit();
    // The survivor's tree starts as one standing at the campfire.
    if (UnitAiVariables* vars = unit->AiVariables()) {
        // From here the unit's AI holds the point, so it isn't released in this method.
        vars->TargetInteractionPointData = point;
        vars->TargetInteractable = view;
    } else if (point) {
        point->Release();
    }
    // Set only on success, so IsSpawned stays false after a failed attempt.
    _spawned = unit;
    return unit;
}

void IdleLocledSpawner::Smoke(const glm::vec3& at) { SmokePuff::Play(_pool, _configs, GetRuntime(), at); }

}  // namespace campfire
