#pragma once

#include "units/animation/eAnimState.h"
#include "units/core/AUnitModule.h"

namespace campfire {

// The unit's door to its animator: the state it plays and the walk speed it plays it at.
class UnitAnimate : public AUnitModule {
public:
    void Init(Unit* unit) override;

    virtual void SetState(eAnimState state) { _state = state; }
    virtual void SetWalkSpeedParam(float speed) { _walkSpeed = speed; }

    eAnimState State() const { return _state; }
    float WalkSpeed() const { return _walkSpeed; }

private:
    eAnimState _state = eAnimState::Reset;
    float _walkSpeed = 0.f;
};

}  // namespace campfire
