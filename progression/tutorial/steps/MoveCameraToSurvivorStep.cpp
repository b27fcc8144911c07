/*
 * Gives ACameraToUnitStep the unit of one survivor, or null without a units model; for id 7 the
 * missing-target text is "no unit of survivor 7".
 */
#include "progression/tutorial/steps/MoveCameraToSurvivorStep.h"

#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void MoveCameraToSurvivorStep::InjectTarget(engine::di::Injector& injector) {
    _units = injector.TryGet<UnitsModel>();
}

Unit* MoveCameraToSurvivorStep::TargetUnit() const { return _units ? _units->GetUnitBySurvivorID(_survivorId) : nullptr; }

std::string MoveCameraToSurvivorStep::MissingTarget() const { return "no unit of survivor " + std::to_string(_survivorId); }

}  // namespace campfire
