#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/IWindowAnimationStrategy.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace campfire {

// A panel that slides up from below while it fades in, and back down when it goes.
class BottomWindowAnimationStrategy : public engine::Component, public IWindowAnimationStrategy {
public:
    engine::anim::Tween ShowAnimation() override;
    engine::anim::Tween HideAnimation() override;
    void ResetToOpened() override;
    void ResetToClosed() override;

    engine::RectTransform* _baseTransform = nullptr;  // this object's when unset

protected:
    void Awake() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace campfire
