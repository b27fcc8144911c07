/*
 * Follows an animator state through enter, update and exit and raises the configured triggers on
 * the unit's AnimationsTrigger. Enter clears the state's fired flag, update sets it once the timed
 * moment is reached, and exit raises the timed event if the flag is still unset. Flags are keyed
 * by the state's short name hash.
 */
#include "units/animation/TriggerBehaviour.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/animation/AnimationsTrigger.h"

namespace campfire {

std::shared_ptr<TriggerBehaviour> TriggerBehaviour::Read(const engine::ComponentFields& f) {
    auto b = std::make_shared<TriggerBehaviour>();
    f.Read("_triggerTimingType", b->_triggerTimingType);
    f.Read("_triggerType", b->_triggerType);
    f.Read("_triggerTime", b->_triggerTime);
    f.Read("_enterTrigger", b->_enterTrigger);
    f.Read("_exitTrigger", b->_exitTrigger);
    return b;
}

void TriggerBehaviour::Register(engine::anim::AnimatorControllerLibrary& library) {
    library.RegisterBehaviour("TriggerBehaviour", [](const engine::ComponentFields& f) { return Read(f); });
}

void TriggerBehaviour::Prepare(engine::anim::Animator& animator) {
    if (!_animTriggers) {
        _animTriggers = std::make_unique<std::unordered_map<std::int32_t, bool>>();
        _animTriggers->reserve(16);
    }
    // The lookup is repeated until it finds the component, so one added later is still picked up,
    // while the warning is logged once.
    if (!_trigger) {
        _trigger = animator.Object().GetComponent<AnimationsTrigger>();
        if (!_trigger && !_warned) {
            _warned = true;
            engine::log::Warning("ANIMATION :: '" + animator.Object().Name() +
                                 "' has trigger states but no AnimationsTrigger; its events are dropped");
        }
    }
}

void TriggerBehaviour::OnStateEnter(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                                    int /*layer*/) {
    Prepare(animator);
    if (_trigger) _trigger->TriggerOnEnter(_enterTrigger);
    (*_animTriggers)[state.shortNameHash] = false;
}

void TriggerBehaviour::OnStateUpdate(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                                     int /*layer*/) {
    if (!HasTimedEvent()) return;
    Prepare(animator);
    const float loops = state.normalizedTime;
    // The whole part of normalizedTime counts finished loops: 2.25 gives a fraction of 0.25, which
    // in a state 2 seconds long makes t 0.25 for Normalized timing and 0.5 for Realtime.
    const float fraction = std::isfinite(loops) ? loops - std::floor(loops) : 0.f;
    const float t = _triggerTimingType == eTriggerTimingType::Normalized ? fraction : fraction * state.length;
    bool& fired = (*_animTriggers)[state.shortNameHash];
    // In a looping state, t below the trigger time means a new loop has begun, so the event may
    // fire again.
    if (t < _triggerTime && state.loop) fired = false;
    if (t >= _triggerTime && !fired) {
        if (_trigger) _trigger->Trigger(_triggerType);
        fired = true;
    }
}

void TriggerBehaviour::OnStateExit(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                                   int /*layer*/) {
    Prepare(animator);
    if (_trigger) _trigger->TriggerOnExit(_exitTrigger);
    if (!HasTimedEvent()) return;
    auto found = _animTriggers->find(state.shortNameHash);
    // With a trigger time of 0.5, leaving at 0.3 raises the event here, while leaving at 0.7 after
    // it has fired does not.
    if (found == _animTriggers->end() || !found->second) {
        if (_trigger) _trigger->Trigger(_triggerType);
        (*_animTriggers)[state.shortNameHash] = true;
    }
}

}  // namespace campfire
