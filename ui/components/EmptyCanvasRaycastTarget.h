#pragma once

#include "engine/ui/Graphic.h"

namespace campfire {

// Draws nothing but takes touches over its rectangle: an invisible touch catcher.
class EmptyCanvasRaycastTarget : public engine::Graphic {
public:
    void Draw(engine::UiDrawContext& /*context*/, const engine::render::Rect& /*rect*/,
              float /*alpha*/) const override {}
};

}  // namespace campfire
