/*
 * Reads the shared formula fields through the base class, then Param.
 */
#include "config/BalanceParamFormula.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void BalanceParamFormula::ReadFields(JsonFieldReader& r) {
    ReadFormulaFields(r);
    r.Read("Param", Param);
}

}  // namespace campfire
