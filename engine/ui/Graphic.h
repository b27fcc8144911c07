#pragma once

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

namespace render {
class DrawList;
class Font;
}  // namespace render

// What a graphic needs to draw itself.
struct UiDrawContext {
    render::DrawList& list;
    const render::Font* font = nullptr;
};

// A UI element that draws into its rectangle.
class Graphic : public Component {
public:
    Color color = Color::White();
    virtual void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const = 0;
};

}  // namespace engine
