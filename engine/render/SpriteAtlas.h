#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureId.h"

namespace engine::render {

class Renderer;

// One RGBA texture of sprites packed on shelves, painted on the CPU. Straight alpha, top row
// first. Upload hands the pixels to a renderer; until then sprites draw untextured.
class SpriteAtlas {
public:
    explicit SpriteAtlas(int width = 1024, int height = 1024);

    // Room for a width x height picture; nullptr (and a log line) when the atlas is full.
    // Sprites never move: the pointer stays valid for the atlas's life.
    Sprite* Add(const std::string& name, int width, int height);
    // Whether Add would find room for it (an empty atlas takes anything that fits its size).
    bool HasRoom(int width, int height) const;
    bool Empty() const { return _sprites.empty(); }
    // The pixel of a sprite's picture at (x, y) from its top-left corner.
    std::uint8_t* Pixel(const Sprite& sprite, int x, int y);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    bool Upload(Renderer& renderer);
    TextureId Texture() const { return _texture; }

private:
    static constexpr int kGap = 2;  // keeps linear filtering from bleeding between neighbours

    int _width, _height;
    std::vector<std::uint8_t> _pixels;
    std::deque<Sprite> _sprites;
    int _shelfX = kGap, _shelfY = kGap, _shelfHeight = 0;
    TextureId _texture = kNoTexture;
    Renderer* _uploadedTo = nullptr;
};

}  // namespace engine::render
