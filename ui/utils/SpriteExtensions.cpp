#include "ui/utils/SpriteExtensions.h"

#include "engine/render/Sprite.h"

namespace campfire {

// The atlas keeps the rectangle in texture fractions already.
glm::vec4 SpriteExtensions::exGetUvOffset(const engine::render::Sprite& sprite) {
    return {sprite.uv.w, sprite.uv.h, sprite.uv.x, sprite.uv.y};
}

}  // namespace campfire
