#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::render {
struct Sprite;
}

namespace campfire {

// An image whose vertices also carry "frame" coordinates running 0..1 over the whole frame,
// so the frame can be shaded as one piece while its sprite is nine-sliced. Answers hit tests
// by the sprite's alpha when given a threshold. Setters store only a change and report it.
class CustomFrameImage : public engine::Graphic, public engine::LayoutSizeSource {
public:
    enum class Type { Simple = 0, Sliced = 1 };

    // One generated vertex: position in canvas pixels, sprite uv, frame coordinate.
    struct FrameVertex {
        glm::vec2 position{0.f, 0.f};
        glm::vec2 uv{0.f, 0.f};
        glm::vec2 frame{0.f, 0.f};
    };
    struct Mesh {
        std::vector<FrameVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    static constexpr float kDefaultReferencePixelsPerUnit = 100.f;

    std::string spriteName;  // "m_Sprite" (or the older "m_Frame") in templates, from the sprite library
    // How strongly the frame is shaded top to bottom as one piece from its frame coordinates
    // (0: drawn as the sprite is). "frameShading" in templates.
    float frameShading = 0.f;

    const engine::render::Sprite* sprite() const { return m_Sprite; }
    bool SetSprite(const engine::render::Sprite* value);
    const engine::render::Sprite* overrideSprite() const;  // the active sprite
    bool SetOverrideSprite(const engine::render::Sprite* value);
    Type type() const { return m_Type; }
    bool SetType(Type value);
    bool preserveAspect() const { return m_PreserveAspect; }
    bool SetPreserveAspect(bool value);
    bool fillCenter() const { return m_FillCenter; }
    bool SetFillCenter(bool value);
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    bool SetAlphaHitTestMinimumThreshold(float value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    float pixelsPerUnit() const;
    float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }
    bool hasBorder() const;
    void SetNativeSize();
    bool VerticesDirty() const { return _dirty; }

    // The mesh for a rectangle (canvas pixels, y down).
    Mesh GenerateMesh(const engine::render::Rect& rect) const;

    void Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const override;
    bool HitTest(glm::vec2 point, const engine::render::Rect& rect) const override;
    void GetLayoutSize(engine::LayoutSize& size, const engine::UiScreen& screen) const override;

private:
    const engine::render::Sprite* Resolve(const engine::SpriteLibrary* library) const;
    static bool Readable(const engine::render::Sprite* s);
    void MarkDirty() { _dirty = true; }

    const engine::render::Sprite* m_Sprite = nullptr;
    const engine::render::Sprite* m_OverrideSprite = nullptr;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    float m_AlphaHitTestMinimumThreshold = 0.f;
    float m_PixelsPerUnitMultiplier = 1.f;
    float m_CachedReferencePixelsPerUnit = kDefaultReferencePixelsPerUnit;
    mutable bool _dirty = true;
    mutable const engine::SpriteLibrary* _library = nullptr;
};

}  // namespace campfire
