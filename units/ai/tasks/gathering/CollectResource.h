#pragma once

#include <span>

#include "base/enums/eResourceItem.h"
#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimState.h"
#include "units/animation/eAnimationTrigger.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

class BasicResourceDeposit;
class MapDeposit;

// Gathers the assigned resource at the target deposit in timed loops of the unit's processing
// time, each taking what the unit gathers per loop, until it is full or the deposit is empty.
// A tap on the processing bar shortens the running loop and every later one of the run.
class CollectResource : public AUnitAction {
public:
    struct ResourceCollectData {
        eResourceItem TargetResource = eResourceItem::Undefined;
        int NeedToCollect = 0;
        bool CanCollect = false;
    };

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    ResourceCollectData CollectData() const;
    float TimeToGather() const { return _timeToGather; }
    float RequiredGatherTime() const { return _requiredGatherTime; }
    bool IsSpeedUpActive() const { return _isSpeedUpActive; }

private:
    void OnSpeedUp();
    void OnAnimationTrigger(eAnimationTrigger trigger);
    void StartLoop();
    bool BonusRuns() const;

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    BasicResourceDeposit* _depositView = nullptr;
    MapDeposit* _depositData = nullptr;
    eResourceItem _assignedResource = eResourceItem::Undefined;
    float _timeToGather = 0.f;
    float _requiredGatherTime = 0.f;
    eAnimState _animation = eAnimState::Reset;
    float _onAnimationEndDelay = 0.f;
    std::span<const eUnitObject> _tools;
    bool _isSpeedUpActive = false;
    bool _started = false;
    engine::Subscription _speedUpToken;
    engine::Subscription _triggerToken;
};

}  // namespace campfire
