#pragma once

#include "ui/hiders/AUIHiderAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace campfire {

// Fades a canvas group; touches follow at once. The alpha tween has no tween target, so an
// earlier fade is not stopped and runs out beside the new one.
class UIHiderFadeAnimation : public AUIHiderAnimation {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;

    void Show() override { FadeTo(1.f); }
    void Hide() override { FadeTo(0.f); }

private:
    void FadeTo(float alpha);
};

}  // namespace campfire
