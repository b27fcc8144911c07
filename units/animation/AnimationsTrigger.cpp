/*
 * Forwards each call to the matching event with the trigger value unchanged, and skips the raise
 * when nobody has subscribed.
 */
#include "units/animation/AnimationsTrigger.h"

namespace campfire {

void AnimationsTrigger::TriggerOnEnter(eAnimationTrigger triggerType) {
    if (OnEnterState.HasSubscribers()) OnEnterState.Raise(triggerType);
}

void AnimationsTrigger::Trigger(eAnimationTrigger triggerType) {
    if (OnTrigger.HasSubscribers()) OnTrigger.Raise(triggerType);
}

void AnimationsTrigger::TriggerOnExit(eAnimationTrigger triggerType) {
    if (OnExitState.HasSubscribers()) OnExitState.Raise(triggerType);
}

}  // namespace campfire
