/*
 * Asks the survivors model whether the unit's survivor is alive; without a model the answer is no.
 */
#include "survivors/SurvivorUnitInfo.h"

#include "survivors/SurvivorsModel.h"

namespace campfire {

bool SurvivorUnitInfo::IsAlive() const { return _survivors && _survivors->IsSurvivorAlive(_survivorId); }

}  // namespace campfire
