#pragma once

#include <optional>

#include "config/BalanceParamFormula.h"
#include "config/eFormulaParams.h"
#include "config/eSurvivorAbility.h"

namespace campfire {

class JsonFieldReader;

// One ability of a survivor: its highest level and its value, price and experience curves.
struct SurvivorAbilityJson {
    eSurvivorAbility Type = eSurvivorAbility::ProcessingTime;
    int MaxLevel = 0;
    BalanceParamFormula ValueFormula;
    BalanceParamFormula PriceFormula;
    BalanceParamFormula ExperienceFormula;

    void ReadFields(JsonFieldReader& r);

    // Value for Ability, price for Price, experience for Experience; nothing for the rest.
    const BalanceParamFormula* GetFormula(eFormulaParams param) const;
};

}  // namespace campfire
