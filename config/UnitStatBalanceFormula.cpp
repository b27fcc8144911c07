/*
 * Reads the formula fields through the base class, then the stat they apply to.
 */
#include "config/UnitStatBalanceFormula.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void UnitStatBalanceFormula::ReadFields(JsonFieldReader& r) {
    ReadFormulaFields(r);
    r.Read("Param", Param);
}

}  // namespace campfire
