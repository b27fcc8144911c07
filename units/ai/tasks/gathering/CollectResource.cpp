/*
 * Runs gathering as a countdown that restarts after each take. OnStart binds the deposit, the
 * tools, the animation and the event subscriptions. OnUpdate counts down, takes stock through the
 * deposits model and hands it to the unit, until CollectData finds no room or no stock; then it
 * waits out the animation's end delay. Speed-up events change the timers that OnUpdate counts, and
 * OnEnd drops the subscriptions and hides the tools.
 */
#include "units/ai/tasks/gathering/CollectResource.h"

#include <cmath>

#include "base/enums/EnumInfo.h"
#include "core/audio/eSoundType.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/AnimStateLinks.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/ai/tasks/gathering/IGatheringSpeedUp.h"
#include "units/animation/UnitAnimate.h"
#include "units/animation/eProcessingBoost.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitAudio.h"
#include "units/resources/UnitResources.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void CollectResource::OnStart() {
    _status = TaskStatus::Failure;
    _started = false;
    _depositView = GatheringTargets::DepositView(*this);
    UnitControllers* modules = Controllers();
    if (!_depositView || !modules) return;
    _assignedResource = GatheringTargets::AssignedResource(*this);
    _depositData = _depositView->DepositData();
    // Returning here leaves _status at Failure and _started false, so the first update fails and
    // OnEnd has nothing to undo.
    if (!_depositData || !_depositData->HasResourcesLeft(_assignedResource)) return;
    _timeToGather = _requiredGatherTime = GatheringTargets::StatCurrent(*this, eUnitStats::Processing);
    // The token check keeps a second handler from being added while one is still held; two would
    // both react to one press.
    if (modules->Resources && !_speedUpToken)
        _speedUpToken = modules->Resources->OnSpeedUpCollection.Subscribe([this] { OnSpeedUp(); });
    _status = TaskStatus::Running;
    _started = true;
    _depositView->OnInteractedBy(GetUnit());
    // A name that matches no animation state falls back to Reset.
    _animation = EnumInfo<eAnimState>::FromName(_depositView->CollectAnimation()).value_or(eAnimState::Reset);
    _onAnimationEndDelay = AnimStateLinks::EndDelay(_animation);
    _tools = AnimStateLinks::LinkedObjects(_animation);
    if (modules->Objects)
        for (eUnitObject tool : _tools) modules->Objects->SetActive(tool, true);
    if (modules->Animate) {
        modules->Animate->SetState(_animation, true);
        _triggerToken = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnAnimationTrigger(t); });
    }
    if (modules->Resources) modules->Resources->StartProcessing();
    if (_animation == eAnimState::Fishing && modules->Audio) modules->Audio->PlaySound(eSoundType::FishingRod);
}

CollectResource::ResourceCollectData CollectResource::CollectData() const {
    ResourceCollectData data;
    data.TargetResource = _assignedResource;
    const int capacity = static_cast<int>(std::trunc(GatheringTargets::StatCurrent(*this, eUnitStats::Capacity)));
    const int gather = static_cast<int>(std::trunc(GatheringTargets::StatCurrent(*this, eUnitStats::Gather)));
    // With a capacity of 10, 8 carried and 5 gathered per loop, the unit takes min(2, 5) = 2. A
    // full unit gets 0 or less, which makes CanCollect false.
    data.NeedToCollect = std::min(capacity - GatheringTargets::CarriedCount(*this), gather);
    data.CanCollect = data.NeedToCollect > 0 && _depositData && _depositData->HasResourcesLeft(_assignedResource);
    return data;
}

bool CollectResource::BonusRuns() const {
    UnitAiContext* context = Context();
    return context && context->GatheringSpeedUp && context->GatheringSpeedUp->GatherSpeedBonusTime() > 0.f;
}

// Both times shortened alike keep the bar's progress where it is.
void CollectResource::OnSpeedUp() {
    // A second press within the run (a bonus arriving after a tap) must not shorten it twice.
    if (_isSpeedUpActive) return;
    _isSpeedUpActive = true;
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) modules->Animate->SetProcessingSpeed(eProcessingBoost::ManualSpeedup, true);
    // While the bonus runs, a press changes just the flag and the animation speed; the times stay
    // as they are, as in StartLoop.
    if (BonusRuns()) return;
    UnitAiContext* context = Context();
    const float k = context && context->GatheringSpeedUp ? context->GatheringSpeedUp->SpeedUpCoefficient() : 1.f;
    // With 4 s left of 10 and a factor of 0.5, the times become 2 and 5, and the progress stays at
    // 0.6.
    _timeToGather *= k;
    _requiredGatherTime *= k;
}

// Reads the processing stat afresh, so a changed stat counts from the next loop and the factor
// does not pile up: 10 s at 0.5 gives 5 s in each loop, not 5 and then 2.5.
void CollectResource::StartLoop() {
    _timeToGather = _requiredGatherTime = GatheringTargets::StatCurrent(*this, eUnitStats::Processing);
    if (_isSpeedUpActive && !BonusRuns()) {
        UnitAiContext* context = Context();
        const float k = context && context->GatheringSpeedUp ? context->GatheringSpeedUp->SpeedUpCoefficient() : 1.f;
        _timeToGather *= k;
        _requiredGatherTime *= k;
    }
}

TaskStatus CollectResource::OnUpdate() {
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    UnitControllers* modules = Controllers();
    UnitResources* resources = modules ? modules->Resources : nullptr;
    const ResourceCollectData data = CollectData();
    if (data.CanCollect) {
        _timeToGather -= GatheringTargets::DeltaTime(*this);
        // A required time of 0 shows a full bar instead of dividing by zero.
        if (resources) resources->UpdateProcessing(_requiredGatherTime > 0.f ? 1.f - _timeToGather / _requiredGatherTime : 1.f);
        if (_timeToGather <= 0.f) {
            UnitAiContext* context = Context();
            const int taken = context && context->MapDepositesModel
                                  ? context->MapDepositesModel->CollectFromDeposit(_depositData->DepositType, _depositData->DepositUniqId(),
                                                                                   _assignedResource, data.NeedToCollect)
                                  : 0;
            // The unit receives what the model reports as taken, which need not be the amount
            // asked for; with 0 the loop still ends and restarts.
            if (resources && taken > 0) resources->AddResource(_assignedResource, taken);
            _depositView->OnResourceCollected();
            StartLoop();
            // CollectData is asked again because the take has changed the load and the stock; true
            // marks the last loop.
            if (resources) resources->ProcessingLoopFinish(!CollectData().CanCollect);
        }
        return TaskStatus::Running;
    }
    // This part runs on every update until the end delay is used up; a delay of 0 succeeds in the
    // first one.
    if (resources) resources->EndProcessing();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Reset, true);
    _onAnimationEndDelay -= GatheringTargets::DeltaTime(*this);
    if (_onAnimationEndDelay <= 0.f) _status = TaskStatus::Success;
    return _status;
}

void CollectResource::OnAnimationTrigger(eAnimationTrigger trigger) {
    // Hits count only while the task is running, so one that comes after Success neither shakes
    // the deposit nor plays a sound.
    if (trigger != eAnimationTrigger::Hit || _status != TaskStatus::Running || !_depositView) return;
    _depositView->OnAnimationHitBy(GetUnit());
    if (UnitControllers* modules = Controllers(); modules && modules->Audio) modules->Audio->PlayResourceCollectSound(_assignedResource);
}

void CollectResource::OnEnd() {
    if (!_started) return;
    _started = false;
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) modules->Animate->SetProcessingSpeed(eProcessingBoost::ManualSpeedup, false);
    _isSpeedUpActive = false;
    // Both callbacks capture this task, so they are dropped with the run; the next OnStart
    // subscribes again.
    _triggerToken.Reset();
    _speedUpToken.Reset();
    if (modules && modules->Objects) modules->Objects->HideAllObjects();
    if (modules && modules->Resources) modules->Resources->EndProcessing();
}

}  // namespace campfire
