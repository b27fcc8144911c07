#include "units/animation/UnitAnimate.h"

namespace campfire {

void UnitAnimate::Init(Unit* unit) { AUnitModule::Init(unit); }

}  // namespace campfire
