/*
 * Teleports living survivors to spots around the fire once at Start, then listens for campfire
 * level-ups and unlocks those not yet alive who stand within the new range. Both passes walk the
 * same list of survivor units and split it by IsAlive. The castaway check does not run at Start,
 * only on a level-up.
 */
#include "survivors/campfire/CampfireSurvivors.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "core/tutorial/ITutorialProgress.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

void CampfireSurvivors::ReadFields(CampfireSurvivors& c, const engine::ComponentFields& f) { f.ReadRef("_interactionPoints", c._interactionPoints); }

void CampfireSurvivors::Inject(engine::di::Injector& injector) {
    _units = &injector.Get<UnitsModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _survivors = &injector.Get<SurvivorsModel>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: no tutorial is done
}

void CampfireSurvivors::Start() {
    MoveUnlockedUnits();
    // The token is kept because the handler captures this; OnDestroy resets it so that no signal
    // reaches a destroyed view.
    if (_facilities)
        _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire) CheckUnlockedUnits();
        });
}

void CampfireSurvivors::OnDestroy() {
    _levelToken.Reset();
}

bool CampfireSurvivors::IsBaseTutorialCompleted() const { return _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment); }

void CampfireSurvivors::MoveUnlockedUnits() {
    if (!_units || !_interactionPoints) return;
    std::vector<glm::vec3> spots;
    // Before the first tutorial is done there is at most one spot, so only the first living
    // survivor in the list is moved.
    if (IsBaseTutorialCompleted()) {
        for (auto* p : _interactionPoints->PointsPreview())
            if (p) spots.push_back(p->GetTransform().Position());
    } else if (auto* spawn = _interactionPoints->TutorialSpawnPoint()) {
        spots.push_back(spawn->GetTransform().Position());
    }
    auto& random = Object().GetRuntime().GetRandom();
    const glm::vec3 centre = _interactionPoints->Object().GetTransform().Position();
    for (Unit* unit : _units->GetUnitsWithType(eUnitType::Survivor)) {
        if (spots.empty()) break;
        if (!unit->Info().IsAlive()) continue;
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(spots.size())));
        const glm::vec3 spot = spots[pick];
        // A used spot is removed so that no two survivors share it. With 5 spots and 7 living
        // survivors, the loop ends after five and the last two stay where they are.
        spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(pick));
        unit->Controllers().Move->TeleportTo(spot);
        unit->Controllers().Move->LookAt(centre);
    }
}

void CampfireSurvivors::CheckUnlockedUnits() {
    if (!_units || !_survivors || !_facilities) return;
    MapFacility* campfire = _facilities->GetFacility(eFacilityType::CampFire);
    if (!campfire) return;
    // Uses the real level even while the fire is frozen, unlike the light's size, which then falls
    // back to level 1.
    const double r = campfire->GetBalanceValue(eFormulaParams::Range, campfire->Level());
    const glm::vec3 here = obj_position();
    for (Unit* unit : _units->GetUnitsWithType(eUnitType::Survivor)) {
        if (unit->Info().IsAlive()) continue;
        auto* module = unit->Object().GetComponent<SurvivorUnitModule>();
        if (!module) continue;
        // Range is compared as a radius from this object's position, edge included: with a range
        // of 6, a castaway at exactly 6 is unlocked and one at 6.1 keeps waiting.
        if (glm::distance(unit->Position(), here) <= r) _survivors->UnlockSurvivor(module->SurvivorId(), true);
    }
}

}  // namespace campfire
