#pragma once

#include "ui/hiders/AUIHiderAnimation.h"

namespace engine {
class RectTransform;
}

namespace campfire {

// Slides a rectangle right by its own width to hide it, back to its place to show it.
class UIHiderRollAnimation : public AUIHiderAnimation {
public:
    engine::RectTransform* _target = nullptr;

    void Show() override;
    void Hide() override;
};

}  // namespace campfire
