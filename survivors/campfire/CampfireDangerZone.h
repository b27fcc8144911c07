#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <vector>

#include "ui/components/BaseObjectView.h"

namespace campfire {

class MapFacilitiesModel;
class MapSlimesModel;
class SurvivorsModel;
class Unit;
class SurvivorUnitModule;
class UnitsModel;

// The night zone beyond the campfire's light: survivors out there lose health every frame.
class CampfireDangerZone : public BaseObjectView {
public:
    void UpdateDangerZone();
    float SafeRange() const { return _safeRange; }
    float InitialZone() const { return _initialZone; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUnitsUpdate();
    void OnFacilityLevelup();
    void OnDebuffUpdate();

    UnitsModel* _units = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    SurvivorsModel* _survivors = nullptr;
    MapSlimesModel* _slimes = nullptr;
    std::vector<Unit*> _unitsOnMap;
    // Each unit's survivor module, found once (looked for again while a unit has none).
    std::vector<SurvivorUnitModule*> _modules;
    bool _debuffActive = false;
    bool _ready = false;
    float _safeRange = 0.f;
    float _initialZone = 0.f;
    engine::Subscription _unitsToken, _levelToken, _debuffToken;
};

}  // namespace campfire
