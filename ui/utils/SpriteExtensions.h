#pragma once

#include <glm/vec4.hpp>

namespace engine::render {
struct Sprite;
}

namespace campfire {

class SpriteExtensions {
public:
    // The sprite's rectangle inside its texture as (width, height, x, y), each a fraction of the
    // texture's width (width, x) or height (height, y): a shader's scale-and-offset value.
    static glm::vec4 exGetUvOffset(const engine::render::Sprite& sprite);
};

}  // namespace campfire
