/*
 * Loads one survivor ability from its JSON record and hands out its curves by formula parameter.
 */
#include "config/SurvivorAbilityJson.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void SurvivorAbilityJson::ReadFields(JsonFieldReader& r) {
    r.Read("Type", Type);
    r.Read("MaxLevel", MaxLevel);
    r.Read("ValueFormula", ValueFormula);
    r.Read("PriceFormula", PriceFormula);
    r.Read("ExperienceFormula", ExperienceFormula);
}

// The pointer aims into this object, so it is good only while the record stays in place.
// Parameters such as Speed give null, which callers must check.
const BalanceParamFormula* SurvivorAbilityJson::GetFormula(eFormulaParams param) const {
    switch (param) {
        case eFormulaParams::Ability: return &ValueFormula;
        case eFormulaParams::Price: return &PriceFormula;
        case eFormulaParams::Experience: return &ExperienceFormula;
        default: return nullptr;
    }
}

}  // namespace campfire
