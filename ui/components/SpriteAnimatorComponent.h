#pragma once

#include "ui/components/SpriteFrameAnimator.h"

namespace engine {
class Image;
}

namespace campfire {

// Frame-by-frame animation of a world sprite: the image of its own object, drawn on a world
// canvas where the object stands (taken from the object each time the component is enabled).
class SpriteAnimatorComponent : public SpriteFrameAnimator {
public:
    enum class AnimType { Default = 0 };

    engine::Image* sRenderer = nullptr;
    AnimType Type = AnimType::Default;

protected:
    void OnEnable() override;
    void ShowFrame(const std::string& sprite) override;
};

}  // namespace campfire
