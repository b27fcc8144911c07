/*
 * Gives ACameraToUnitStep the unit of a survivor in the danger zone, combining the survivors
 * model, which knows the id, with the units model.
 */
#include "progression/tutorial/steps/MoveToDangerZoneSurvivorStep.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void MoveToDangerZoneSurvivorStep::InjectTarget(engine::di::Injector& injector) {
    _units = injector.TryGet<UnitsModel>();
    _survivors = injector.TryGet<SurvivorsModel>();
}

// The id is asked for only after the check that someone is in the zone.
Unit* MoveToDangerZoneSurvivorStep::TargetUnit() const { return _units && _survivors && _survivors->HasSurvivorsInDangerZone() ? _units->GetUnitBySurvivorID(_survivors->GetSurvivorInDangerZone()) : nullptr; }

std::string MoveToDangerZoneSurvivorStep::MissingTarget() const { return "no survivor in the dark"; }

}  // namespace campfire
