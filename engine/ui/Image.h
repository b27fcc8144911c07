#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace render {
struct Sprite;
}

// A sprite (or, without one, a flat rectangle) in its colour. Simple stretches the sprite over
// the rectangle (or fits it, keeping its aspect); Sliced keeps the sprite's borders at their
// size and stretches the middle; Filled shows a part of it: a horizontal or vertical share, or
// a radial sweep round a corner (90), an edge's middle (180) or the centre (360).
class Image : public Graphic, public LayoutSizeSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal 0 left, 1 right. Vertical 0 bottom, 1 top.
    // Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    // Radial180 0 bottom, 1 left, 2 top, 3 right. Radial360 0 bottom, 1 right, 2 top, 3 left.

    std::string sprite;  // by name, from the sprite library
    const render::Sprite* overrideSprite = nullptr;  // drawn instead, when set
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1.f;

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;
    void GetLayoutSize(LayoutSize& size, const UiScreen& screen) const override;

    const render::Sprite* ActiveSprite(const SpriteLibrary* library) const;

private:
    void DrawSliced(UiDrawContext& context, const render::Rect& rect, const render::Sprite& s, Color color) const;
    void DrawFilled(UiDrawContext& context, const render::Rect& rect, const render::Sprite* s, std::uint32_t color) const;

    mutable const render::Sprite* _cached = nullptr;
    mutable std::string _cachedName;
    mutable const SpriteLibrary* _cachedLibrary = nullptr;
};

}  // namespace engine
