/*
 * Brings survivors onto the map as units by two routes: one pass over the free survivors once the
 * campfire stands, and one delayed check for each later unlock. Both end in Spawn, which first
 * looks for an existing unit, so overlapping requests for one survivor do no harm. Spawn takes an
 * object from the pool, gives it a place at the fire and hands that place to the unit's AI. The
 * units made here are kept in _spawned until OnDestroy returns them to the pool.
 */
#include "survivors/unit/SurvivorUnitsSpawner.h"

#include <algorithm>
#include <string>

#include "config/eFacilityType.h"
#include "core/pools/IPoolService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitsModel.h"
#include "world/facilities/BasicFacility.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

void SurvivorUnitsSpawner::Inject(engine::di::Injector& injector) {
    _survivors = &injector.Get<SurvivorsModel>();
    _units = &injector.Get<UnitsModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _pool = &injector.Get<IPoolService>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: no tutorial is done
}

void SurvivorUnitsSpawner::Start() {
    if (!_survivors) return;
    StartRoutine(SpawnAllWhenCampfireStands());
    _unlockToken = _survivors->OnSurvivorUnlocked.Subscribe([this](Survivor* s) {
        // Only the id goes into the routine: it waits a frame, then asks the model about the
        // survivor afresh.
        if (s) StartRoutine(SpawnIfFreeNextFrame(s->Id()));
    });
}

void SurvivorUnitsSpawner::OnDestroy() {
    // The callback captures this, so it is dropped before the units are handed back.
    _unlockToken.Reset();
    // Only units made by Spawn are in the list; one it merely found on the map was never added.
    if (_pool)
        for (Unit* unit : _spawned)
            if (unit && !unit->IsDestroyedUnit()) _pool->Store(unit);
    _spawned.clear();
}

engine::Routine SurvivorUnitsSpawner::SpawnAllWhenCampfireStands() {
    while (!_facilities || !_facilities->GetFacility(eFacilityType::CampFire)) co_await engine::NextFrame{};
    // The state is read after the wait, so a survivor unlocked while the campfire was still
    // missing is taken along here, though its own unlock routine gave up.
    for (const auto& survivor : _survivors->Survivors())
        if (_survivors->IsSurvivorAlive(survivor->Id())) Spawn(survivor->Id());
}

// An unlock by the campfire's light locks the spawn in the same call: a frame later only an
// unlock of another kind is still free to spawn here.
engine::Routine SurvivorUnitsSpawner::SpawnIfFreeNextFrame(std::int32_t survivorId) {
    co_await engine::NextFrame{};
    if (_survivors->IsSurvivorAlive(survivorId) && _facilities && _facilities->GetFacility(eFacilityType::CampFire)) Spawn(survivorId);
}

// Searches the units model and not _spawned, so a survivor unit put on the map by other code
// counts too. The match is on ConfigID, which for survivor units holds the survivor's id.
Unit* SurvivorUnitsSpawner::FindUnit(std::int32_t survivorId) const {
    if (!_units) return nullptr;
    for (Unit* unit : _units->GetUnitsWithType(eUnitType::Survivor))
        if (unit->ConfigID == survivorId) return unit;
    return nullptr;
}

Unit* SurvivorUnitsSpawner::Spawn(std::int32_t survivorId) {
    if (Unit* existing = FindUnit(survivorId)) return existing;
    if (!_pool) return nullptr;
    // Id 3 gives "Survivor_3"; a survivor without a template of that name gets a warning and no
    // unit.
    const std::string name = kTemplatePrefix + std::to_string(survivorId);
    auto tmpl = GetRuntime().GetAssets().LoadTemplate("Templates", name);
    if (!tmpl) {
        engine::log::Warning("SURVIVORS :: survivor " + std::to_string(survivorId) + " has no unit template \"" + name + "\"");
        return nullptr;
    }
    engine::SceneObject& object = _pool->GetOrCreateObject(tmpl, true);
    Unit* unit = object.GetComponent<Unit>();
    if (!unit) {
        engine::log::Warning("SURVIVORS :: the template \"" + name + "\" has no unit");
        // The object has already left the pool, so it must go back before giving up.
        _pool->Store(&object);
        return nullptr;
    }
    // A stand point round the fire; with none free, the fire's own position.
    MapFacility* campfire = _facilities ? _facilities->GetFacility(eFacilityType::CampFire) : nullptr;
    // A view that is not a BasicFacility gives null here: there are no stand points then, and the
    // unit is put at the facility's own position.
    auto* view = campfire ? dynamic_cast<BasicFacility*>(campfire->View()) : nullptr;
    InteractionPoints* points = view ? view->GetInteractionPoints() : nullptr;
    if (!points && view) points = view->Object().GetComponent<InteractionPoints>();
    std::optional<InteractionPointData> point;
    // Until the first tutorial is done a castaway takes the fire's spot kept for it, the one his
    // first walk to work starts from; else a random free one.
    engine::SceneObject* kept = points ? points->TutorialSpawnPoint() : nullptr;
    const bool firstTutorialDone = _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment);
    if (points && kept && !firstTutorialDone)
        point = points->RequestInteractionPoint(kept->GetTransform().Position());
    else if (points)
        point = points->RequestInteractionPoint();
    // Falls back in steps: the requested point, the campfire's position, the world origin if Spawn
    // is called with no campfire.
    glm::vec3 at = point ? point->InteractPoint : (campfire ? campfire->Position() : glm::vec3{0.f});
    // Placed before InitUnit, so whatever the initialisation reads from the transform is already
    // the final spot.
    object.GetTransform().SetPosition(at);
    unit->InitUnit();
    // The requested point passes to the AI together with the facility it belongs to. A unit
    // without AI variables has nobody to give it back later, so it is released at once and does
    // not stay taken.
    if (UnitAiVariables* vars = unit->AiVariables()) {
        vars->TargetInteractable = view;
        vars->TargetInteractionPointData = point;
    } else if (point) {
        point->Release();
    }
    if (campfire && unit->Controllers().Move) unit->Controllers().Move->LookAt(campfire->Position());
    _spawned.push_back(unit);
    return unit;
}

}  // namespace campfire
