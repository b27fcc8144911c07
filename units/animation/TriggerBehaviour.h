#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/anim/StateMachineBehaviour.h"
#include "units/animation/eAnimationTrigger.h"
#include "units/animation/eTriggerTimingType.h"

namespace engine {
class ComponentFields;
}
namespace engine::anim {
class AnimatorControllerLibrary;
}

namespace campfire {

class AnimationsTrigger;

// On animation states of a unit: turns entering a state, leaving it and one moment inside it
// into events of the unit's AnimationsTrigger. The timed event fires once per loop of a
// looping state and once per pass through any other state, at the latest when it is left.
// One behaviour may serve several states; it keeps a flag per state.
class TriggerBehaviour : public engine::anim::StateMachineBehaviour {
public:
    // The behaviour as an animator controller document names it ("TriggerBehaviour", with the
    // fields below as numbers); registered once with the controllers' library.
    static std::shared_ptr<TriggerBehaviour> Read(const engine::ComponentFields& f);
    static void Register(engine::anim::AnimatorControllerLibrary& library);

    eTriggerTimingType _triggerTimingType = eTriggerTimingType::Normalized;
    eAnimationTrigger _triggerType = eAnimationTrigger::Undefined;
    float _triggerTime = 0.f;  // 0 or less: no timed event
    eAnimationTrigger _enterTrigger = eAnimationTrigger::Undefined;
    eAnimationTrigger _exitTrigger = eAnimationTrigger::Undefined;

    void OnStateEnter(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state,
                     int layer) override;

private:
    void Prepare(engine::anim::Animator& animator);
    bool HasTimedEvent() const { return _triggerType != eAnimationTrigger::Undefined && _triggerTime > 0.f; }

    AnimationsTrigger* _trigger = nullptr;
    bool _warned = false;
    std::unique_ptr<std::unordered_map<std::int32_t, bool>> _animTriggers;
};

}  // namespace campfire
