/*
 * Builds and draws a horizontal bar whose visible part ends at the current progress. Drawing finds
 * the sprite, reduces it to texture coordinates and borders, picks one of three static mesh
 * generators and hands the result to the draw list. The two sliced generators emit columns of four
 * vertices from left to right and join neighbouring columns with triangles; both fall back to the
 * plain quad when there is nothing to slice.
 */
#include "ui/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace campfire {
namespace {

using engine::render::Rect;
using engine::render::Vertex;

// NaN and both infinities become 0, so a bad value empties the bar instead of spreading into the
// vertices.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

// a / b for a fill share; a share of nothing is complete once reached, so a zero border or a
// bar without a middle never divides by zero.
float Share(float a, float b) { return b > 0.f ? a / b : (a >= 0.f ? 1.f : 0.f); }

// Collects the columns of one sliced mesh. It holds the rectangle and frame by reference, so it
// must not outlive the generator call that made it.
struct Columns {
    const Rect& rect;
    const UIProgressBar::SpriteFrame& frame;
    float s;
    std::uint32_t color;
    UIProgressBar::Mesh mesh;

    // Heights bottom to top: the bar's bottom, the bottom border, the top border, its top.
    void Add(float x, float u) {
        // s scales the borders from sprite pixels to the bar's units, and the order matches b[0]
        // to b[3], so position and v stay paired.
        const float ys[4] = {rect.Bottom(), rect.Bottom() - frame.bottom * s, rect.y + frame.top * s, rect.y};
        for (int r = 0; r < 4; ++r) mesh.vertices.push_back(Vertex{x, ys[r], u, frame.b[r], color});
    }
    // Links column c to column c + 1 with three quads; both columns must have been added. For c =
    // 0 and r = 1 the corners are 1, 2, 6 and 5, giving triangles 1-2-6 and 1-6-5.
    void Join(std::uint32_t c) {
        for (std::uint32_t r = 0; r < 3; ++r) {
            const std::uint32_t a = 4 * c + r, n = 4 * (c + 1) + r;
            for (std::uint32_t i : {a, a + 1, n + 1, a, n + 1, n}) mesh.indices.push_back(i);
        }
    }
};

}  // namespace

UIProgressBar::SpriteFrame UIProgressBar::SpriteFrame::Of(const engine::render::Sprite& sprite) {
    SpriteFrame f;
    const glm::vec4 inner = sprite.InnerUv();
    f.a[0] = sprite.uv.x;
    f.a[1] = inner.x;
    f.a[2] = inner.z;
    f.a[3] = sprite.uv.Right();
    // Texture v grows downwards: the bottom edge has the larger v.
    f.b[0] = sprite.uv.Bottom();
    f.b[1] = inner.w;
    f.b[2] = inner.y;
    f.b[3] = sprite.uv.y;
    f.left = sprite.border.x;
    f.bottom = sprite.border.y;
    f.right = sprite.border.z;
    f.top = sprite.border.w;
    return f;
}

void UIProgressBar::SetProgress(float value) { _progress = Clamp01(value); }

const engine::render::Sprite* UIProgressBar::ActiveSprite(const engine::SpriteLibrary* library) const {
    // A sprite set by pointer needs no library; a name without a library yields null.
    if (imageSprite) return imageSprite;
    return library && !_image.empty() ? library->Find(_image) : nullptr;
}

bool UIProgressBar::HasBorder(const engine::SpriteLibrary* library) const {
    const auto* s = ActiveSprite(library);
    return s && SpriteFrame::Of(*s).HasBorder();
}

void UIProgressBar::SetNativeSize(const engine::SpriteLibrary* library) {
    const auto* s = ActiveSprite(library);
    auto* rt = Object().GetComponent<engine::RectTransform>();
    if (!s || !rt) return;
    // With both anchors on one point, sizeDelta is the size itself and does not depend on the
    // parent.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = s->size / s->Density();
}

UIProgressBar::Mesh UIProgressBar::GenerateMesh(const Rect& rect, const SpriteFrame& f, float progress, std::uint32_t color) {
    const float p = Clamp01(progress);
    const float x0 = rect.x, xFill = rect.x + rect.w * p;
    // u is cut at the same share as the width, so at progress 0.5 the left half of the texture
    // covers the left half of the bar.
    const float uF = f.a[0] + (f.a[3] - f.a[0]) * p;
    Mesh m;
    m.vertices = {Vertex{x0, rect.Bottom(), f.a[0], f.b[0], color}, Vertex{x0, rect.y, f.a[0], f.b[3], color},
                  Vertex{xFill, rect.y, uF, f.b[3], color}, Vertex{xFill, rect.Bottom(), uF, f.b[0], color}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

UIProgressBar::Mesh UIProgressBar::GenerateMeshSliced(const Rect& rect, const SpriteFrame& f, float progress, float s,
                                                      std::uint32_t color) {
    // The width check also protects the divisions by W below.
    if (!f.HasBorder() || rect.w <= 0.f) return GenerateMesh(rect, f, progress, color);
    const float p = Clamp01(progress);
    const float W = rect.w, x0 = rect.x, xEnd = rect.x + W, xFill = x0 + W * p;
    const float fL = f.left * s / W, fR = f.right * s / W;
    // Progress is re-expressed per slice. With both borders a tenth of the width, progress 0.5
    // gives (0.5 - 0.1) / 0.8 = 0.5 of the middle, and dR stays negative until progress passes
    // 0.9.
    const float dM = Share(p - fL, 1.f - fL - fR);
    const float dR = Share(p - (1.f - fR), fR);
    Columns c{rect, f, s, color, {}};
    c.Add(std::min(x0, xFill), f.a[0]);
    c.Add(std::min(x0 + f.left * s, xFill), f.a[0] + (f.a[1] - f.a[0]) * Clamp01(Share(p, fL)));
    c.Join(0);
    // Columns are added only for slices the fill has reached. The right slice is nested because
    // Join(2) needs the middle's column to exist.
    if (dM > 0.f) {
        c.Add(std::min(xEnd - f.right * s, xFill), f.a[1] + (f.a[2] - f.a[1]) * Clamp01(dM));
        c.Join(1);
        if (dR > 0.f) {
            c.Add(std::min(xEnd, xFill), f.a[2] + (f.a[3] - f.a[2]) * Clamp01(dR));
            c.Join(2);
        }
    }
    // The mesh is a member of a local, which a plain return would copy.
    return std::move(c.mesh);
}

UIProgressBar::Mesh UIProgressBar::GenerateMeshSlicedWithEdges(const Rect& rect, const SpriteFrame& f, float progress, float s,
                                                               std::uint32_t color) {
    if (!f.HasBorder() || rect.w <= 0.f) return GenerateMesh(rect, f, progress, color);
    const float p = Clamp01(progress);
    const float W = rect.w, x0 = rect.x, xFill = x0 + W * p;
    const float fL = f.left * s / W, fR = f.right * s / W;
    Columns c{rect, f, s, color, {}};
    c.Add(std::min(x0, xFill), f.a[0]);
    const float x1 = std::min(x0 + f.left * s, xFill);
    c.Add(x1, f.a[0] + (f.a[1] - f.a[0]) * Clamp01(Share(p, fL)));
    c.Join(0);
    // The right cap grows straight after the left one, and only then does the middle open between
    // them. With both borders a tenth of the width, progress 0.15 gives kR = 0.5 and kM = 0;
    // progress 0.6 gives kR = 1 and kM = 0.5, so on a bar 100 wide the cap spans 50 to 60.
    const float kR = Clamp01(Share(p - fL, fR));
    const float kM = Clamp01(Share(p - fL - fR, 1.f - fL - fR));
    if (kR > 0.f) {
        const float x2 = x1 + (W - f.right * s - f.left * s) * kM;
        // The middle spans its full u range, a[1] to a[2], whatever its width; at kM = 0 it has no
        // width at all.
        c.Add(x2, f.a[2]);
        c.Add(x2 + f.right * s * kR, f.a[2] + (f.a[3] - f.a[2]) * kR);
        c.Join(1);
        c.Join(2);
    }
    return std::move(c.mesh);
}

void UIProgressBar::Draw(engine::UiDrawContext& context, const Rect& rect, float alpha) const {
    engine::Color bg = background;
    bg.a *= alpha;
    // Added before the sprite lookup, so the background shows even when no sprite is found.
    if (bg.a > 0.f) context.list.AddRect(rect, bg);
    const auto* sprite = ActiveSprite(context.sprites);
    if (!sprite) return;  // a bar without a sprite draws nothing
    engine::Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f) return;
    const SpriteFrame frame = SpriteFrame::Of(*sprite);
    // Borders are sprite pixels; the sprite's density turns them into canvas pixels.
    const float s = _borderSizes / sprite->Density();
    const std::uint32_t rgba = c.ToRgba32();
    // _saveCorners has an effect only while _sliced is set.
    Mesh mesh = !_sliced       ? GenerateMesh(rect, frame, _progress, rgba)
                : _saveCorners ? GenerateMeshSlicedWithEdges(rect, frame, _progress, s, rgba)
                               : GenerateMeshSliced(rect, frame, _progress, s, rgba);
    context.list.AddMesh(mesh.vertices, mesh.indices, sprite->Texture());
}

}  // namespace campfire
