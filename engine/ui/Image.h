#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle in its colour.
class Image : public Graphic {
public:
    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;
};

}  // namespace engine
