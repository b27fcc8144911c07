#pragma once

#include "ui/windows/AWindowCallbacks.h"

namespace campfire {

class IWindowAnimationStrategy;

// A window whose show and hide come from the animation strategy on its object. Without one it
// opens and closes at once.
class AWindowAnimated : public AWindowCallbacks {
public:
    engine::anim::Tween ShowAnimation() override;
    engine::anim::Tween HideAnimation() override;
    void ResetToOpened() override;
    void ResetToClosed() override;
    void CompleteHide() override;
    void KillShow() override;

    bool IsOpened() const { return _isOpened; }
    bool IsHideActive() const { return _isHideActive; }
    IWindowAnimationStrategy* Strategy() const { return _animationStrategy; }

protected:
    void Awake() override;

private:
    IWindowAnimationStrategy* _animationStrategy = nullptr;
    engine::anim::Tween _showAnimation;
    engine::anim::Tween _hideAnimation;
    bool _isOpened = false;
    bool _isHideActive = false;
    engine::Subscription _shown, _hidden;
};

}  // namespace campfire
