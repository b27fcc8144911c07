#pragma once

#include "units/core/AUnitModule.h"
#include "units/core/eSpecialEffect.h"

namespace campfire {

// Through it a fight shows a unit's health, its damage numbers and effect labels; the base
// shows nothing, the kinds with a bar override what they show.
class UnitHealthbar : public AUnitModule {
public:
    virtual void ShowHealth() {}
    virtual void HideHealth() {}
    // A loss when `negative` (damage), a gain otherwise (healing), tinted by the effect.
    virtual void PushDamageValue(double /*damage*/, eSpecialEffect /*effect*/, bool /*negative*/) {}
    virtual void PushSpecial(eSpecialEffect /*effect*/) {}
    virtual void SetBoostState(bool /*boosted*/) {}
};

}  // namespace campfire
