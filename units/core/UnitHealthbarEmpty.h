#pragma once

#include "units/core/UnitHealthbar.h"

namespace campfire {

// The healthbar slot of kinds that show none.
class UnitHealthbarEmpty : public UnitHealthbar {
public:
    void ShowHealth() override {}
    void HideHealth() override {}
    void PushDamageValue(double /*damage*/, eSpecialEffect /*effect*/, bool /*negative*/) override {}
};

}  // namespace campfire
