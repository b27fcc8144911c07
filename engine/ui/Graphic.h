#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

namespace render {
class DrawList;
class Font;
}  // namespace render
class SpriteLibrary;

// What a graphic needs to draw itself.
struct UiDrawContext {
    render::DrawList& list;
    const render::Font* font = nullptr;
    const SpriteLibrary* sprites = nullptr;
    const render::Font* boldFont = nullptr;  // "Headline-Bold" runs; the regular face without one
};

// Anything the canvas draws on an element (graphics, UI particles), in its rectangle.
class ICanvasDrawable {
public:
    virtual ~ICanvasDrawable() = default;
    virtual void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const = 0;
};

// A UI element that draws into its rectangle. A raycast target takes touches inside its
// rectangle (and stops them from reaching what lies below).
class Graphic : public Component, public ICanvasDrawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override = 0;
    // A point (canvas pixels) inside `rect` that hits this graphic.
    virtual bool HitTest(glm::vec2 point, const render::Rect& rect) const { return rect.Contains(point.x, point.y); }
};

}  // namespace engine
