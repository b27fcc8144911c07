#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine::anim {

class Animator;

// Code attached to states of one animator: told when a state is entered, on every frame in
// it after the first, and when it is left. One instance may serve several states.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine::anim
