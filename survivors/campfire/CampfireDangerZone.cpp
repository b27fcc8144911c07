/*
 * Each frame measures how far the living survivor units stand from this object, takes health from
 * those beyond the current radius and tells the survivors model which side each one is on. The
 * radii, the freeze flag and the unit list are kept between frames and refreshed by events of the
 * facilities, slimes and units models. Update stays idle until the first full refresh, one frame
 * after Start.
 */
#include "survivors/campfire/CampfireDangerZone.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"

namespace campfire {

void CampfireDangerZone::Inject(engine::di::Injector& injector) {
    _units = &injector.Get<UnitsModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _survivors = &injector.Get<SurvivorsModel>();
    _slimes = &injector.Get<MapSlimesModel>();
}

void CampfireDangerZone::Start() {
    if (_units) _unitsToken = _units->OnUnitsUpdate.Subscribe([this] { OnUnitsUpdate(); });
    if (_facilities)
        _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire || type == eFacilityType::CampfireZone) OnFacilityLevelup();
        });
    if (_slimes) _debuffToken = _slimes->OnDebuffStatusChanged.Subscribe([this] { OnDebuffUpdate(); });
    OnDebuffUpdate();
    // The facilities register in their own start; read them a frame later.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        UpdateDangerZone();
    });
}

void CampfireDangerZone::OnDestroy() {
    // The callbacks capture this, so they must be gone before the object is.
    _unitsToken.Reset();
    _levelToken.Reset();
    _debuffToken.Reset();
}

void CampfireDangerZone::UpdateDangerZone() {
    if (MapFacility* campfire = _facilities ? _facilities->GetFacility(eFacilityType::CampFire) : nullptr)
        _initialZone = static_cast<float>(campfire->GetBalanceValue(eFormulaParams::Range, 1));
    OnUnitsUpdate();
    OnFacilityLevelup();
    // Set last: before this both radii may still be 0, and nearly every survivor would count as
    // outside and be hurt.
    _ready = true;
}

void CampfireDangerZone::OnUnitsUpdate() {
    _unitsOnMap = _units ? _units->GetUnitsWithType(eUnitType::Survivor) : std::vector<Unit*>{};
    // Runs parallel to _unitsOnMap, index for index, so both must be rebuilt together; null means
    // not looked up yet.
    _modules.assign(_unitsOnMap.size(), nullptr);
}

void CampfireDangerZone::OnFacilityLevelup() {
    if (MapFacility* campfire = _facilities ? _facilities->GetFacility(eFacilityType::CampFire) : nullptr)
        _safeRange = static_cast<float>(campfire->GetBalanceValue(eFormulaParams::Range, campfire->Level()));
}

void CampfireDangerZone::OnDebuffUpdate() { _debuffActive = _slimes && _slimes->IsDebuffActive(); }

void CampfireDangerZone::Update() {
    if (!_ready || _unitsOnMap.empty() || !_facilities) return;
    MapFacility* zone = _facilities->GetFacility(eFacilityType::CampfireZone);
    if (!zone) return;
    const float dt = Object().GetRuntime().Time().DeltaTime();
    const glm::vec3 here = obj_position();
    // A freeze shrinks the light to its level 1 radius, however far the campfire has been
    // upgraded.
    const float r = _debuffActive ? _initialZone : _safeRange;
    for (std::size_t i = 0; i < _unitsOnMap.size(); ++i) {
        Unit* unit = _unitsOnMap[i];
        if (!unit || unit->IsDestroyedUnit() || !unit->Info().IsAlive()) continue;
        const float d = glm::distance(unit->Position(), here);
        // A unit exactly on the edge is still inside.
        const bool outside = d > r;
        SurvivorUnitModule*& module = _modules[i];
        if (!module) module = unit->Object().GetComponent<SurvivorUnitModule>();
        if (outside) {
            auto& stats = *unit->Controllers().Stats;
            const float resist = _survivors ? _survivors->CraftUpgradeEffects.SurvivorNightZoneResist : 1.f;
            // The damage rate grows out of the zone's level and the unit's maximum health, not
            // what it has left. With 10 per second, a resist of 0.5 and a frame of 0.02 s, the hit
            // is 0.1.
            const double perSecond = zone->GetBalanceValueBySurvivorHealth(eFormulaParams::Damage, zone->Level(),
                                                                           stats.GetStat(eUnitStats::Health).Max);
            // A formula that yields NaN or infinity is skipped, as it would spoil the unit's
            // health for good.
            if (std::isfinite(perSecond)) stats.HitUnit(static_cast<float>(perSecond) * resist * dt);
        }
        // Reported for both sides on each frame, so a survivor who walks back into the light is
        // cleared as well.
        if (_survivors && module) _survivors->SetSurvivorDangerZoneStatus(module->SurvivorId(), outside);
    }
}

}  // namespace campfire
