#pragma once

#include "engine/scene/Component.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

// A tap on a soul takes more than its whole health: the soul is gone.
class UnitSoulTap : public engine::Component, public IClickableObject {
public:
    static constexpr int kPriority = 13;
    int Priority() const override { return kPriority; }
    void Clicked() override;
};

}  // namespace campfire
