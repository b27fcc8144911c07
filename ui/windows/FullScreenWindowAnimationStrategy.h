#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/IWindowAnimationStrategy.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace campfire {

// A full window: fades in while its content slides up; goes by sliding down, or only by a fade.
class FullScreenWindowAnimationStrategy : public engine::Component, public IWindowAnimationStrategy {
public:
    engine::anim::Tween ShowAnimation() override;
    engine::anim::Tween HideAnimation() override;
    void ResetToOpened() override;
    void ResetToClosed() override;

    engine::RectTransform* contentTransform = nullptr;
    bool onlyFadeOnClose = false;

protected:
    void Awake() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace campfire
