/*
 * Builds and draws an image mesh that is either one quad or a three-by-three grid, and tests
 * points against the same sprite's alpha. The override sprite, when set, takes the place of the
 * plain one in sizing, meshing and hit testing. Draw and GetLayoutSize go through Resolve first,
 * which may fill in the plain sprite from its name. Setters that affect the look mark the image
 * dirty, and a completed Draw clears the mark.
 */
#include "ui/widgets/CustomFrameImage.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace campfire {
namespace {

using engine::render::Rect;

// Positions in this file are worked out bottom-up (y up from the rectangle's bottom edge) and
// turned into canvas pixels (y down) at the end.
glm::vec2 ToCanvas(const Rect& rect, glm::vec2 local) { return {rect.x + local.x, rect.Bottom() - local.y}; }

}  // namespace

// Null, a sprite without an atlas and an atlas without pixels all count as unreadable. HitTest
// relies on this before it indexes the pixel data.
bool CustomFrameImage::Readable(const engine::render::Sprite* s) { return s && s->atlas && !s->atlas->Pixels().empty(); }

bool CustomFrameImage::SetSprite(const engine::render::Sprite* value) {
    if (value == m_Sprite) return false;
    m_Sprite = value;
    // Null is unreadable too, so removing the sprite also drops a positive threshold. The check
    // looks at the new plain sprite, even while an override is active.
    if (!Readable(value) && m_AlphaHitTestMinimumThreshold > 0.f) {
        engine::log::Warning("Sprite was changed for one not readable or compressed. Resetting the AlphaHitThreshold to 0.");
        m_AlphaHitTestMinimumThreshold = 0.f;
    }
    MarkDirty();
    return true;
}

// The override hides the plain sprite without replacing it, so setting the override back to null
// brings the plain one back.
const engine::render::Sprite* CustomFrameImage::overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

bool CustomFrameImage::SetOverrideSprite(const engine::render::Sprite* value) {
    if (value == m_OverrideSprite) return false;
    m_OverrideSprite = value;
    MarkDirty();
    return true;
}

bool CustomFrameImage::SetType(Type value) {
    if (value == m_Type) return false;
    m_Type = value;
    MarkDirty();
    return true;
}

bool CustomFrameImage::SetPreserveAspect(bool value) {
    if (value == m_PreserveAspect) return false;
    m_PreserveAspect = value;
    MarkDirty();
    return true;
}

bool CustomFrameImage::SetFillCenter(bool value) {
    if (value == m_FillCenter) return false;
    m_FillCenter = value;
    MarkDirty();
    return true;
}

bool CustomFrameImage::SetAlphaHitTestMinimumThreshold(float value) {
    // Having no active sprite is accepted, so a threshold can be set before a sprite arrives.
    if (!Readable(overrideSprite()) && overrideSprite()) {
        engine::log::Error("alphaHitTestMinimumThreshold should not be modified on a texture not readeable or compressed.");
        return false;
    }
    // NaN never equals the stored value, so it needs its own test; once stored, it would fail
    // every comparison in HitTest.
    if (value == m_AlphaHitTestMinimumThreshold || std::isnan(value)) return false;
    m_AlphaHitTestMinimumThreshold = value;
    return true;
}

void CustomFrameImage::SetPixelsPerUnitMultiplier(float value) {
    // The floor of 0.01 keeps this factor, by which the mesh divides its borders, above zero. NaN
    // and infinity fall back to 1.
    m_PixelsPerUnitMultiplier = std::isfinite(value) ? std::max(0.01f, value) : 1.f;
    MarkDirty();
}

float CustomFrameImage::pixelsPerUnit() const {
    const auto* s = overrideSprite();
    const float spritePixelsPerUnit = s ? s->pixelsPerUnit : 100.f;
    // A ratio, not a pixel count: a sprite of 200 against the reference of 100 gives 2, so 64
    // sprite pixels take 32 units.
    return spritePixelsPerUnit / m_CachedReferencePixelsPerUnit;
}

bool CustomFrameImage::hasBorder() const {
    const auto* s = overrideSprite();
    return s && s->HasBorder();
}

void CustomFrameImage::SetNativeSize() {
    const auto* s = overrideSprite();
    auto* rt = Object().GetComponent<engine::RectTransform>();
    if (!s || !rt) return;
    // With both anchors at one point there is no stretch from the parent, so sizeDelta alone gives
    // the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = s->size / pixelsPerUnit();
    MarkDirty();
}

CustomFrameImage::Mesh CustomFrameImage::GenerateMesh(const Rect& rect) const {
    Mesh mesh;
    const auto* s = overrideSprite();
    const float w = rect.w, h = rect.h;
    if (!s) {
        // Without a sprite the quad still carries full frame coordinates. Texture v runs down
        // while frame y runs up, so the bottom corners have v 1 and frame y 0.
        mesh.vertices = {{ToCanvas(rect, {0, 0}), {0, 1}, {0, 0}},
                         {ToCanvas(rect, {0, h}), {0, 0}, {0, 1}},
                         {ToCanvas(rect, {w, h}), {1, 0}, {1, 1}},
                         {ToCanvas(rect, {w, 0}), {1, 1}, {1, 0}}};
        mesh.indices = {0, 1, 2, 2, 3, 0};
        return mesh;
    }
    // Sprite texture stops bottom-up: outer, inner, inner, outer.
    const glm::vec4 inner = s->InnerUv();
    const float us[4] = {s->uv.x, inner.x, inner.z, s->uv.Right()};
    const float vs[4] = {s->uv.Bottom(), inner.w, inner.y, s->uv.y};

    // A sliced image whose sprite has no border also becomes a single quad, but it fills the
    // rectangle, since the aspect is kept for Simple only.
    if (m_Type == Type::Simple || !s->HasBorder()) {
        float x = 0.f, y = 0.f, rw = w, rh = h;
        const float sw = std::nearbyint(s->size.x), sh = std::nearbyint(s->size.y);  // halves to even
        const auto* rt = Object().GetComponent<engine::RectTransform>();
        const glm::vec2 pivot = rt ? rt->pivot : glm::vec2{0.5f, 0.5f};
        if (m_PreserveAspect && m_Type == Type::Simple && sw > 0.f && sh > 0.f) {
            const float aspect = sw / sh;
            // The sprite is wider than the rectangle, so the height shrinks. A 200x100 sprite in a
            // 100x100 rectangle has aspect 2: the height becomes 50, and a pivot y of 0.5 puts y
            // at 25.
            if (aspect > rw / rh) {
                const float nh = rw / aspect;
                y += (rh - nh) * (1.f - pivot.y);  // pivot y is measured downwards on the canvas
                rh = nh;
            } else {
                const float nw = rh * aspect;
                x += (rw - nw) * pivot.x;
                rw = nw;
            }
        }
        // Frame coordinates span the quad as drawn, so after an aspect fit they cover the shrunken
        // area and not the whole rectangle.
        mesh.vertices = {{ToCanvas(rect, {x, y}), {us[0], vs[0]}, {0, 0}},
                         {ToCanvas(rect, {x, y + rh}), {us[0], vs[3]}, {0, 1}},
                         {ToCanvas(rect, {x + rw, y + rh}), {us[3], vs[3]}, {1, 1}},
                         {ToCanvas(rect, {x + rw, y}), {us[3], vs[0]}, {1, 0}}};
        mesh.indices = {0, 1, 2, 2, 3, 0};
        return mesh;
    }

    const float m = multipliedPixelsPerUnit() > 0.f ? multipliedPixelsPerUnit() : 1.f;
    // Borders in units, squeezed together when the rectangle is smaller than the pair.
    float left = s->border.x / m, bottom = s->border.y / m, right = s->border.z / m, top = s->border.w / m;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, hence 15 and 5. They meet exactly, the
    // middle column has no width, and the quads don't overlap.
    if (left + right > w && left + right > 0.f) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0.f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {0.f, left, w - right, w};
    const float ys[4] = {0.f, bottom, h - top, h};
    // Fractions of the rectangle, not of the texture, which keeps the frame gradient even across
    // slices. A zero size takes fixed values to avoid dividing by zero.
    const float fx[4] = {0.f, w > 0.f ? left / w : 0.f, w > 0.f ? (w - right) / w : 1.f, 1.f};
    const float fy[4] = {0.f, h > 0.f ? bottom / h : 0.f, h > 0.f ? (h - top) / h : 1.f, 1.f};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Leaving out the middle cell gives 8 quads instead of 9.
            if (x == 1 && y == 1 && !m_FillCenter) continue;
            // Each cell adds its own four vertices, and i is the index of the first, so skipped
            // cells leave no gap in the numbering.
            const auto i = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({ToCanvas(rect, {xs[x], ys[y]}), {us[x], vs[y]}, {fx[x], fy[y]}});
            mesh.vertices.push_back({ToCanvas(rect, {xs[x], ys[y + 1]}), {us[x], vs[y + 1]}, {fx[x], fy[y + 1]}});
            mesh.vertices.push_back({ToCanvas(rect, {xs[x + 1], ys[y + 1]}), {us[x + 1], vs[y + 1]}, {fx[x + 1], fy[y + 1]}});
            mesh.vertices.push_back({ToCanvas(rect, {xs[x + 1], ys[y]}), {us[x + 1], vs[y]}, {fx[x + 1], fy[y]}});
            for (std::uint32_t k : {i, i + 1, i + 2, i + 2, i + 3, i}) mesh.indices.push_back(k);
        }
    }
    return mesh;
}

const engine::render::Sprite* CustomFrameImage::Resolve(const engine::SpriteLibrary* library) const {
    // A sprite named in the template is looked up once a library is there.
    if (!m_Sprite && !spriteName.empty() && library && library != _library) {
        // Remembered before the search, so a name this library lacks is not searched again until
        // another library is passed.
        _library = library;
        const_cast<CustomFrameImage*>(this)->m_Sprite = library->Find(spriteName);
    }
    return overrideSprite();
}

void CustomFrameImage::Draw(engine::UiDrawContext& context, const Rect& rect, float alpha) const {
    engine::Color c = color;
    c.a *= alpha;
    // An invisible or empty image leaves before the sprite lookup and stays dirty.
    if (c.a <= 0.f || rect.IsEmpty()) return;
    const auto* s = Resolve(context.sprites);
    const Mesh mesh = GenerateMesh(rect);
    std::vector<engine::render::Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    const std::uint32_t rgba = c.ToRgba32();
    // The frame coordinates run from the frame's bottom-left corner, as the renderer reads them.
    const auto kind = s ? engine::render::VertexKind::Framed : engine::render::VertexKind::Flat;
    for (const auto& v : mesh.vertices)
        vertices.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, rgba, kind, {0, 0, 0},
                            {v.frame.x, v.frame.y, frameShading}});
    context.list.AddMesh(vertices, mesh.indices, s ? s->Texture() : engine::render::kNoTexture);
    _dirty = false;
}

bool CustomFrameImage::HitTest(glm::vec2 point, const Rect& rect) const {
    if (!rect.Contains(point.x, point.y)) return false;
    // A threshold of 0 or less accepts the whole rectangle. Above 1 nothing can hit, because alpha
    // ends at 1.
    if (m_AlphaHitTestMinimumThreshold <= 0.f) return true;
    if (m_AlphaHitTestMinimumThreshold > 1.f) return false;
    const auto* s = overrideSprite();
    if (!s) return true;
    if (!Readable(s)) {
        engine::log::Error("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
                           "The sprite has no readable atlas. Also make sure to disable sprite packing for this sprite.");
        return true;
    }
    // The point in sprite pixels from the sprite's top-left corner.
    glm::vec2 local{point.x - rect.x, point.y - rect.y};
    glm::vec2 px;
    if (m_Type == Type::Sliced && s->HasBorder()) {
        const float ppu = pixelsPerUnit() > 0.f ? pixelsPerUnit() : 1.f;
        // Index 0 is x from the left and 1 is y from the top, so near means left and top, far
        // means right and bottom. The border itself is stored as left, bottom, right, top.
        const float nearB[2] = {s->border.x / ppu, s->border.w / ppu}, farB[2] = {s->border.z / ppu, s->border.y / ppu};
        const float size[2] = {rect.w, rect.h}, spriteSize[2] = {s->size.x, s->size.y};
        const float spriteNear[2] = {s->border.x, s->border.w}, spriteFar[2] = {s->border.z, s->border.y};
        // Undoes the slicing per axis. For a 64-pixel sprite with borders of 16, ppu 1 and a size
        // of 200, 10 stays 10, 190 maps to 64 - 10 = 54, and 100 is halfway through the middle: 16
        // + 0.5 * 32 = 32.
        for (int a = 0; a < 2; ++a) {
            const float p = local[a];
            if (p <= nearB[a]) {
                px[a] = p * ppu;
            } else if (p >= size[a] - farB[a]) {
                px[a] = spriteSize[a] - (size[a] - p) * ppu;
            } else {
                const float span = size[a] - nearB[a] - farB[a];
                const float t = span > 0.f ? (p - nearB[a]) / span : 0.f;
                px[a] = spriteNear[a] + t * (spriteSize[a] - spriteNear[a] - spriteFar[a]);
            }
        }
    } else {
        px = {rect.w > 0.f ? local.x * s->size.x / rect.w : 0.f, rect.h > 0.f ? local.y * s->size.y / rect.h : 0.f};
    }
    const auto& atlas = *s->atlas;
    // The sprite's texture fraction becomes its atlas pixel origin. The clamp keeps a point on the
    // far edge from indexing past the last column or row.
    const int ax = std::clamp(static_cast<int>(s->uv.x * static_cast<float>(atlas.Width()) + px.x), 0, atlas.Width() - 1);
    const int ay = std::clamp(static_cast<int>(s->uv.y * static_cast<float>(atlas.Height()) + px.y), 0, atlas.Height() - 1);
    // Four bytes per pixel in rows from the top, with alpha as the fourth.
    const std::uint8_t a =
        atlas.Pixels()[(static_cast<std::size_t>(ay) * static_cast<std::size_t>(atlas.Width()) + static_cast<std::size_t>(ax)) * 4 + 3];
    // The limit itself counts as a hit. With 0.5, a byte of 128 (0.502) hits and 127 (0.498)
    // misses.
    return static_cast<float>(a) / 255.f >= m_AlphaHitTestMinimumThreshold;
}

void CustomFrameImage::GetLayoutSize(engine::LayoutSize& size, const engine::UiScreen& screen) const {
    const auto* s = Resolve(screen.sprites);
    if (!s) return;
    const float ppu = pixelsPerUnit() > 0.f ? pixelsPerUnit() : 1.f;
    // A sliced image prefers just the room its borders need: left and right of 16 at ppu 2 ask for
    // a width of 16.
    if (m_Type == Type::Sliced && s->HasBorder())
        size.preferred = {(s->border.x + s->border.z) / ppu, (s->border.y + s->border.w) / ppu};
    else
        size.preferred = s->size / ppu;
    size.flexible = {-1.f, -1.f};
}

}  // namespace campfire
