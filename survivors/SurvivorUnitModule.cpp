#include "survivors/SurvivorUnitModule.h"

#include <memory>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "survivors/UnitInfoSurvivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"

namespace campfire {

void SurvivorUnitModule::ReadFields(SurvivorUnitModule& c, const engine::ComponentFields& f) {
    int id = c._survivorId;
    f.Read("_survivorId", id);
    c._survivorId = id;
}

void SurvivorUnitModule::Inject(engine::di::Injector& injector) {
    _survivors = &injector.Get<SurvivorsModel>();
    Apply();
}

void SurvivorUnitModule::SetSurvivorId(std::int32_t id) {
    _survivorId = id;
    Apply();
}

void SurvivorUnitModule::Apply() {
    Unit* unit = Object().GetComponent<Unit>();
    if (!unit) return;
    unit->UnitType = eUnitType::Survivor;
    // The template authors the survivor's info in the unit's Info slot; a unit made in code
    // without one gets it here.
    auto* info = dynamic_cast<UnitInfoSurvivor*>(unit->_modules.Info);
    if (!info) {
        info = Object().GetComponent<UnitInfoSurvivor>();
        if (!info) info = &Object().AddComponent<UnitInfoSurvivor>();
        unit->_modules.Info = info;
    }
    info->Set(_survivors, _survivorId);
}

}  // namespace campfire
