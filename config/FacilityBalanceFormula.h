#pragma once

#include <cstdint>

#include "config/BalanceParamFormula.h"

namespace campfire {

// A facility's formula for one parameter, in force from `Level` upward.
class FacilityBalanceFormula : public BalanceParamFormula {
public:
    std::int32_t Level = 0;

    void ReadFields(JsonFieldReader& r);
};

}  // namespace campfire
