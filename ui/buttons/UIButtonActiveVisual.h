#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class UIButtonAnimator;
class UIButtonComponent;

// An active or inactive button in one call: interactability, press animation, picture, colours.
class UIButtonActiveVisual : public engine::Component {
public:
    UIButtonComponent* button = nullptr;
    UIButtonAnimator* buttonAnimator = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Label* buttonText = nullptr;
    engine::Image* additionalImage = nullptr;
    std::string activeButtonSprite;
    std::string inactiveButtonSprite;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = engine::Color::White();

    void SetButtonState(bool isActive);
};

}  // namespace campfire
