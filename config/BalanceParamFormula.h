#pragma once

#include "config/BalanceFormula.h"
#include "config/eFormulaParams.h"

namespace campfire {

// The parameter a formula of a list stands for.
class BalanceParamFormula : public BalanceFormula {
public:
    eFormulaParams Param = eFormulaParams::Undefined;

    void ReadFields(JsonFieldReader& r);
};

}  // namespace campfire
