#include "config/FacilityBalanceFormula.h"

#include "ui/json/JsonFieldReader.h"

namespace campfire {

void FacilityBalanceFormula::ReadFields(JsonFieldReader& r) {
    BalanceParamFormula::ReadFields(r);
    r.Read("Level", Level);
}

}  // namespace campfire
