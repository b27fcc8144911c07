#pragma once

#include "config/BalanceParamFormula.h"

namespace campfire {

// A deposit's formula for one parameter (no document uses it yet).
class DepositBalanceFormula : public BalanceParamFormula {};

}  // namespace campfire
