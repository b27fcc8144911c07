#pragma once

#include "config/BalanceFormula.h"
#include "config/eUnitStats.h"

namespace campfire {

// A formula for one unit stat (enemy, soul, slime and survivor battle stats).
class UnitStatBalanceFormula : public BalanceFormula {
public:
    eUnitStats Param = eUnitStats::Undefined;

    void ReadFields(JsonFieldReader& r);
};

}  // namespace campfire
