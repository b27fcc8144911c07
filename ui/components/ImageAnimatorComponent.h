#pragma once

#include "ui/components/SpriteFrameAnimator.h"

namespace engine {
class Image;
}

namespace campfire {

// Frame-by-frame animation of a UI image's sprite (the image on its own object when no
// target is set).
class ImageAnimatorComponent : public SpriteFrameAnimator {
public:
    enum class AnimType { Sequence = 0 };

    engine::Image* Target = nullptr;
    AnimType Type = AnimType::Sequence;

protected:
    void OnEnable() override;
    void ShowFrame(const std::string& sprite) override;
};

}  // namespace campfire
