/*
 * Gives ACameraToUnitStep a survivor unit taken from the map battles at each TargetUnit call, or
 * null when the battles model is missing.
 */
#include "progression/tutorial/steps/MoveToFightSurvivorStep.h"

#include "engine/di/Injector.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"

namespace campfire {

void MoveToFightSurvivorStep::InjectTarget(engine::di::Injector& injector) {
    _battles = injector.TryGet<MapBattlesModel>();
}

Unit* MoveToFightSurvivorStep::TargetUnit() const { return _battles ? _battles->GetAnyBattleSurvivorUnit() : nullptr; }

std::string MoveToFightSurvivorStep::MissingTarget() const { return "no survivor in a battle"; }

}  // namespace campfire
