#pragma once

#include <span>

#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimState.h"
#include "units/animation/eAnimationTrigger.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

class MobileResourceDeposit;

// Strikes a roaming animal down before it is gathered: the unit faces it and plays the animal's
// pacifying animation for at most 2 s; the first hit pacifies it and leaves 0.4 s. A run that
// ends without a hit still pacifies it.
class PacifyMobileResource : public AUnitAction {
public:
    static constexpr float kAttackTime = 2.f;
    static constexpr float kAfterHitTime = 0.4f;
    static constexpr float kTurnSpeed = 10.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnAnimationTrigger(eAnimationTrigger trigger);

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    MobileResourceDeposit* _depositView = nullptr;
    eAnimState _animation = eAnimState::Reset;
    float _attackTimeLimit = 0.f;
    std::span<const eUnitObject> _tools;
    bool _isPacified = false;
    engine::Subscription _triggerToken;
};

}  // namespace campfire
