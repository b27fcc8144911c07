#pragma once

#include "ui/hiders/AUIHiderAnimation.h"

namespace campfire {

// Scales its own object to 1 to show and to 0 to hide.
class UIHiderScaleAnimation : public AUIHiderAnimation {
public:
    void Show() override { ScaleTo(1.f); }
    void Hide() override { ScaleTo(0.f); }

private:
    void ScaleTo(float scale);
};

}  // namespace campfire
