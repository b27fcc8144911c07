#pragma once

#include "units/core/AUnitModule.h"

namespace campfire {

// The slots whose own behaviour comes with the unit kinds that use them: the base forms do
// nothing, so a kind with no use for one fills its slot with the base (or empty) form.
class UnitObjects : public AUnitModule {};
class UnitResources : public AUnitModule {};
class UnitEmoji : public AUnitModule {};
class UnitInteractions : public AUnitModule {};
class UnitHealthbar : public AUnitModule {};
// A healthbar slot for kinds that show none.
class UnitHealthbarEmpty : public UnitHealthbar {};
class UnitAudio : public AUnitModule {};

}  // namespace campfire
