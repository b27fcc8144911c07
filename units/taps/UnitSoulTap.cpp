/*
 * Turns a tap into a hit of the current health plus 1, so a soul with 1 health takes 2. A tap on
 * an object without a Unit does nothing.
 */
#include "units/taps/UnitSoulTap.h"

#include "engine/scene/SceneObject.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {

void UnitSoulTap::Clicked() {
    Unit* unit = Object().GetComponent<Unit>();
    if (!unit) return;
    auto& stats = *unit->Controllers().Stats;
    stats.HitUnit(stats.GetStat(eUnitStats::Health).Current + 1.f);
}

}  // namespace campfire
