/*
 * Packs sprites into one RGBA8 image, left to right on shelves stacked downwards, and hands the
 * image to a renderer. Add reserves a place, Pixel gives access for painting it, and Upload sends
 * the whole image, so it has to be called again after later painting.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine::render {

TextureId Sprite::Texture() const { return atlas ? atlas->Texture() : kNoTexture; }

glm::vec4 Sprite::InnerUv() const {
    if (size.x <= 0.f || size.y <= 0.f) return {uv.x, uv.y, uv.Right(), uv.Bottom()};
    const float du = uv.w / size.x, dv = uv.h / size.y;
    // Borders run left, bottom, right, top while v runs down, so the top border (w) moves the
    // upper edge. For a 100x50 sprite with uv 0..1 and border (10, 5, 20, 10) this gives (0.1,
    // 0.2, 0.8, 0.9).
    return {uv.x + border.x * du, uv.y + border.w * dv, uv.Right() - border.z * du, uv.Bottom() - border.y * dv};
}

SpriteAtlas::SpriteAtlas(int width, int height)
    : _width(std::max(16, width)), _height(std::max(16, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {}

Sprite* SpriteAtlas::Add(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0 || width > _width - 2 * kGap || height > _height - 2 * kGap) {
        log::Error("SPRITES :: sprite \"" + name + "\" of " + std::to_string(width) + "x" + std::to_string(height) +
                   " does not fit an atlas");
        return nullptr;
    }
    // A sprite too wide for the rest of the shelf starts a new one below the tallest sprite of the
    // current shelf.
    if (_shelfX + width + kGap > _width) {
        _shelfX = kGap;
        _shelfY += _shelfHeight + kGap;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kGap > _height) {
        log::Error("SPRITES :: the atlas is full; sprite \"" + name + "\" is left out");
        return nullptr;
    }
    Sprite& s = _sprites.emplace_back();
    s.name = name;
    s.atlas = this;
    s.size = {static_cast<float>(width), static_cast<float>(height)};
    s.uv = {static_cast<float>(_shelfX) / static_cast<float>(_width), static_cast<float>(_shelfY) / static_cast<float>(_height),
            static_cast<float>(width) / static_cast<float>(_width), static_cast<float>(height) / static_cast<float>(_height)};
    _shelfX += width + kGap;
    _shelfHeight = std::max(_shelfHeight, height);
    return &s;
}

// Repeats the placement rules of Add without moving the cursor; the two must change together.
bool SpriteAtlas::HasRoom(int width, int height) const {
    if (width <= 0 || height <= 0 || width > _width - 2 * kGap || height > _height - 2 * kGap) return false;
    const bool newShelf = _shelfX + width + kGap > _width;
    const int top = newShelf ? _shelfY + _shelfHeight + kGap : _shelfY;
    return top + height + kGap <= _height;
}

std::uint8_t* SpriteAtlas::Pixel(const Sprite& sprite, int x, int y) {
    // Adding 0.5 rounds to the nearest pixel, since a position stored as a fraction may come back
    // slightly below its whole number. x and y are not checked here.
    const int px = static_cast<int>(sprite.uv.x * static_cast<float>(_width) + 0.5f) + x;
    const int py = static_cast<int>(sprite.uv.y * static_cast<float>(_height) + 0.5f) + y;
    return &_pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(px)) * 4];
}

bool SpriteAtlas::Upload(Renderer& renderer) {
    // The same renderer keeps its texture id; a different one, or an earlier failed creation,
    // leads to a new texture.
    if (_texture != kNoTexture && _uploadedTo == &renderer)
        return renderer.UpdateTexture(_texture, _width, _height, _pixels.data());
    _texture = renderer.CreateTexture(_width, _height, _pixels.data());
    _uploadedTo = &renderer;
    return _texture != kNoTexture;
}

}  // namespace engine::render
