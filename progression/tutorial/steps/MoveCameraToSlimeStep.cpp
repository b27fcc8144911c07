/*
 * Gives ACameraToUnitStep a slime as its target: the units model is fetched once on injection, and
 * the slime is looked up anew at each TargetUnit call.
 */
#include "progression/tutorial/steps/MoveCameraToSlimeStep.h"

#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void MoveCameraToSlimeStep::InjectTarget(engine::di::Injector& injector) {
    _units = injector.TryGet<UnitsModel>();
}

Unit* MoveCameraToSlimeStep::TargetUnit() const { return _units ? _units->GetUnitWithType(eUnitType::Slime) : nullptr; }

std::string MoveCameraToSlimeStep::MissingTarget() const { return "no slime on the map"; }

}  // namespace campfire
