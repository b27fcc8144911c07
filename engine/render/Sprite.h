#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect.h"
#include "engine/render/TextureId.h"

namespace engine::render {

class SpriteAtlas;

// A picture in an atlas. uv is its outer rectangle in texture coordinates (0..1, y down);
// border is the part nine-slicing keeps unstretched, in sprite pixels: left, bottom, right,
// top. pixelsPerUnit / 100 sprite pixels make one canvas pixel (sprites are painted at twice
// the reference size so that they stay crisp on a 1080-wide screen).
struct Sprite {
    std::string name;
    const SpriteAtlas* atlas = nullptr;
    Rect uv{0.f, 0.f, 1.f, 1.f};
    glm::vec2 size{0.f, 0.f};            // sprite pixels
    glm::vec4 border{0.f, 0.f, 0.f, 0.f};  // left, bottom, right, top
    float pixelsPerUnit = 100.f;

    TextureId Texture() const;
    bool HasBorder() const { return border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f; }
    // Sprite pixels per canvas pixel.
    float Density() const { return pixelsPerUnit > 0.f ? pixelsPerUnit / 100.f : 1.f; }
    // Texture coordinates of the inner (border-free) rectangle's edges: u left, v top, u right, v bottom.
    glm::vec4 InnerUv() const;
};

}  // namespace engine::render
