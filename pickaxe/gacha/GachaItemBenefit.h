#pragma once

#include <string>

#include "base/enums/eGachaItemBenefit.h"

namespace campfire {

// One benefit of a piece of gacha gear: its kind, its value in percent and how it reads.
struct GachaItemBenefit {
    eGachaItemBenefit Type = eGachaItemBenefit::SalesRevenues;
    float Value = 0.f;
    std::string Name;
    bool IsBase = false;
    bool IsIncrease = true;
};

}  // namespace campfire
