/*
 * Reads the inherited formula fields, then the resource, from the same JSON object.
 */
#include "config/ResourceBalanceFormula.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void ResourceBalanceFormula::ReadFields(JsonFieldReader& r) {
    ReadFormulaFields(r);
    r.Read("Resource", Resource);
}

}  // namespace campfire
