#pragma once

#include "engine/anim/Tween.h"

namespace campfire {

// How a window comes in and goes out; a component on the window's own object. The tween
// returned is the one whose completion ends the step.
class IWindowAnimationStrategy {
public:
    virtual ~IWindowAnimationStrategy() = default;
    virtual engine::anim::Tween ShowAnimation() = 0;
    virtual engine::anim::Tween HideAnimation() = 0;
    virtual void ResetToOpened() = 0;
    virtual void ResetToClosed() = 0;
};

}  // namespace campfire
