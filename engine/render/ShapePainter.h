#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"

namespace engine::render {

class SpriteAtlas;
struct Sprite;

// Paints anti-aliased shapes into one sprite of an atlas, in the sprite's pixels (origin
// top-left, y down), each over what is there. With erasing on, shapes cut holes instead.
class ShapePainter {
public:
    ShapePainter(SpriteAtlas& atlas, const Sprite& sprite);

    void SetErase(bool erase) { _erase = erase; }

    void RoundRect(const Rect& r, float radius, Color color);
    void RoundRectOutline(const Rect& r, float radius, float width, Color color);
    void Circle(glm::vec2 center, float radius, Color color);
    void Ring(glm::vec2 center, float radius, float width, Color color);
    void Line(glm::vec2 a, glm::vec2 b, float width, Color color);  // round caps
    void Polygon(const std::vector<glm::vec2>& points, Color color);  // any simple outline, even-odd

private:
    template <class Distance>
    void Fill(Rect bounds, Distance distance, Color color);

    SpriteAtlas& _atlas;
    const Sprite& _sprite;
    bool _erase = false;
};

}  // namespace engine::render
