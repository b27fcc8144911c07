#pragma once

#include "config/BalanceParamFormula.h"

namespace campfire {

// A crafting facility's formula for one parameter.
class CraftingBalanceFormula : public BalanceParamFormula {};

}  // namespace campfire
