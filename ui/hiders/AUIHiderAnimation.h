#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// How a hider shows and hides its element.
class AUIHiderAnimation : public engine::Component {
public:
    static constexpr float kDuration = 0.1f;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace campfire
