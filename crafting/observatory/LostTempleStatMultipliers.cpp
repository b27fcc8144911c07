/*
 * Passes stat questions on to LostTempleModel, whose float result widens to double. Only a
 * reference is held, so the model must outlive this object.
 */
#include "crafting/observatory/LostTempleStatMultipliers.h"

#include "crafting/observatory/LostTempleModel.h"
#include "engine/di/Injector.h"

namespace campfire {

LostTempleStatMultipliers::LostTempleStatMultipliers(engine::di::Injector& injector) : _temple(injector.Get<LostTempleModel>()) {}

double LostTempleStatMultipliers::GetMultiplierForStat(eUnitStats stat) const { return _temple.GetMultiplierForStat(stat); }

}  // namespace campfire
