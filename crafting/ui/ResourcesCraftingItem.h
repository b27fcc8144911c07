#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// One resource cell of the crafting windows: an icon and a count, red when short.
class ResourcesCraftingItem : public engine::Component {
public:
    engine::Image* _icon = nullptr;
    engine::Label* _count = nullptr;
    engine::SceneObject* _exclamationMark = nullptr;  // optional
    engine::Color _default = engine::Color::White();
    engine::Color _notEnough{1.f, 0.f, 0.f, 1.f};

    // An empty name hides the icon.
    void SetSprite(const std::string& icon);
    void SetCount(double count);
    void SetCount(double current, double required);
    void SetNotEnoughState(bool notEnough, bool showExclamation);
};

}  // namespace campfire
