#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine::render {
struct Sprite;
}

namespace campfire {

// The game's progress bar: its sprite filled from the left edge up to Progress, drawn as its
// own mesh (the texture is clipped, not squeezed). Plain, nine-sliced with the fill clipping
// through the slices, or (the default) nine-sliced keeping the end caps whole.
class UIProgressBar : public engine::Graphic {
public:
    struct Mesh {
        std::vector<engine::render::Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // What the generators need of the sprite: its outer and inner texture coordinates (u left
    // to right a0..a3, v bottom to top b0..b3) and its borders in sprite pixels.
    struct SpriteFrame {
        float a[4] = {0.f, 0.f, 1.f, 1.f};
        float b[4] = {1.f, 1.f, 0.f, 0.f};
        float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
        bool HasBorder() const { return left * left + bottom * bottom + right * right + top * top > 0.f; }
        static SpriteFrame Of(const engine::render::Sprite& sprite);
    };

    float Progress() const { return _progress; }
    void SetProgress(float value);

    std::string _image;  // the sprite, by name
    const engine::render::Sprite* imageSprite = nullptr;  // set in code; wins over the name
    float _borderSizes = 1.f;
    bool _sliced = true;
    bool _saveCorners = true;
    engine::Color background = engine::Color::Clear();

    bool HasBorder(const engine::SpriteLibrary* library) const;
    // Both anchors at the middle, the size of the sprite (in canvas pixels); nothing without one.
    void SetNativeSize(const engine::SpriteLibrary* library);

    void Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const override;

    // The meshes, for a bar whose rectangle is `rect` (canvas pixels, y down: the bar's bottom
    // edge is rect.Bottom()). Columns are bottom-to-top vertex quadruples.
    static Mesh GenerateMesh(const engine::render::Rect& rect, const SpriteFrame& frame, float progress, std::uint32_t color);
    static Mesh GenerateMeshSliced(const engine::render::Rect& rect, const SpriteFrame& frame, float progress, float borderSizes,
                                   std::uint32_t color);
    static Mesh GenerateMeshSlicedWithEdges(const engine::render::Rect& rect, const SpriteFrame& frame, float progress,
                                            float borderSizes, std::uint32_t color);

private:
    const engine::render::Sprite* ActiveSprite(const engine::SpriteLibrary* library) const;

    float _progress = 0.5f;
};

}  // namespace campfire
