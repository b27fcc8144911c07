/*
 * Reads the base formula's fields, then the level from the same reader.
 */
#include "config/FacilityBalanceFormula.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void FacilityBalanceFormula::ReadFields(JsonFieldReader& r) {
    BalanceParamFormula::ReadFields(r);
    r.Read("Level", Level);
}

}  // namespace campfire
