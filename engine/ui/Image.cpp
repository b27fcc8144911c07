/*
 * Draws a sprite, or a plain colour without one, into a rectangle: stretched whole, as a nine-part
 * grid with fixed borders, or cut down to a fill amount. Draw finds the sprite and picks the path;
 * the filled path builds an outline and sends it as a triangle fan. GetLayoutSize finds the sprite
 * the same way and derives the preferred size from its density. Both share the lookup cached in
 * the image.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {
namespace {

using render::Rect;
using render::Vertex;

// The sprite's uv at a point of the rectangle it is stretched over.
struct UvMap {
    Rect rect, uv;
    glm::vec2 operator()(glm::vec2 p) const {
        // A rectangle without width maps to the left edge of the uv instead of dividing by zero.
        const float fx = rect.w > 0.f ? (p.x - rect.x) / rect.w : 0.f;
        const float fy = rect.h > 0.f ? (p.y - rect.y) / rect.h : 0.f;
        return {uv.x + uv.w * fx, uv.y + uv.h * fy};
    }
};

// Where a ray from `c` (inside or on the edge of r) leaves r.
glm::vec2 RayExit(glm::vec2 c, float angle, const Rect& r) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    // The nearest edge ahead wins: from (50, 50) in a 100 by 100 rectangle at the origin, angle 0
    // gives t = 50 and the point (100, 50). The 1e-6 limits skip an axis the ray runs along; from
    // a point on the left edge, a cosine just below zero would give t = 0 and end the ray where it
    // starts.
    if (d.x > 1e-6f) t = std::min(t, (r.Right() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.Bottom() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(0.f, t);
}

}  // namespace

const render::Sprite* Image::ActiveSprite(const SpriteLibrary* library) const {
    if (overrideSprite) return overrideSprite;
    if (sprite.empty() || !library) return nullptr;
    // Looks up again only when the name or the library pointer changes; whatever Find returned is
    // reused until then.
    if (_cachedLibrary != library || _cachedName != sprite) {
        _cached = library->Find(sprite);
        _cachedName = sprite;
        _cachedLibrary = library;
    }
    return _cached;
}

void Image::Draw(UiDrawContext& context, const Rect& rect, float alpha) const {
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f || rect.IsEmpty()) return;
    const render::Sprite* s = ActiveSprite(context.sprites);
    const std::uint32_t rgba = c.ToRgba32();
    // Handled before the test for a missing sprite, since a fill also works in plain colour.
    if (type == Type::Filled) {
        DrawFilled(context, rect, s, rgba);
        return;
    }
    if (!s) {
        context.list.AddRect(rect, c);
        return;
    }
    if (type == Type::Sliced && s->HasBorder()) {
        DrawSliced(context, rect, *s, c);
        return;
    }
    Rect r = rect;
    // Fits the sprite inside the rectangle, centred: a 200 by 100 sprite in 300 by 100 has aspect
    // 2 against 3, so it becomes 200 wide and moves right by 50.
    if (preserveAspect && s->size.x > 0.f && s->size.y > 0.f) {
        const float aspect = s->size.x / s->size.y;
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    context.list.AddImage(r, s->uv, s->Texture(), c);
}

void Image::DrawSliced(UiDrawContext& context, const Rect& rect, const render::Sprite& s, Color c) const {
    // The lower limit keeps a zero or negative multiplier from reaching the divisions below. A
    // higher density makes thinner borders.
    const float density = s.Density() * std::max(0.01f, pixelsPerUnitMultiplier);
    // Borders in canvas pixels; squeezed together when the rectangle is smaller than both.
    float left = s.border.x / density, right = s.border.z / density;
    // The border is stored as left, bottom, right, top, so w is the top one.
    float top = s.border.w / density, bottom = s.border.y / density;
    if (left + right > rect.w && left + right > 0.f) {
        // Both borders shrink by one factor and keep their ratio: 30 and 10 in a width of 20
        // become 15 and 5, leaving no middle column.
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.h && top + bottom > 0.f) {
        const float k = rect.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const glm::vec4 inner = s.InnerUv();
    const float xs[4] = {rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    const float ys[4] = {rect.y, rect.y + top, rect.Bottom() - bottom, rect.Bottom()};
    const float us[4] = {s.uv.x, inner.x, inner.z, s.uv.Right()};
    const float vs[4] = {s.uv.y, inner.y, inner.w, s.uv.Bottom()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            const Rect quad{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            if (quad.IsEmpty()) continue;
            context.list.AddImage(quad, {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, s.Texture(), c);
        }
    }
}

void Image::DrawFilled(UiDrawContext& context, const Rect& rect, const render::Sprite* s, std::uint32_t rgba) const {
    // A fill amount that is not finite counts as empty; clamp alone would let NaN through.
    const float amount = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.f, 1.f) : 0.f;
    if (amount <= 0.f) return;
    // Maps over the whole rectangle, not the filled part, so a partial fill reveals a part of the
    // sprite instead of squeezing all of it in.
    const UvMap map{rect, s ? s->uv : Rect{0.f, 0.f, 1.f, 1.f}};
    const render::TextureId texture = s ? s->Texture() : render::kNoTexture;
    std::vector<glm::vec2> outline;  // a fan round outline[0]

    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect r = rect;
        if (fillMethod == FillMethod::Horizontal) {
            r.w = rect.w * amount;
            if (fillOrigin == 1) r.x = rect.Right() - r.w;
        } else {
            r.h = rect.h * amount;
            if (fillOrigin == 0) r.y = rect.Bottom() - r.h;  // from the bottom up
        }
        outline = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
    } else {
        // Angles in canvas space (y down), so a growing angle turns clockwise on the screen.
        constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
        const int origin = std::clamp(fillOrigin, 0, 3);
        glm::vec2 center{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        float start = 0.f, total = 360.f;
        if (fillMethod == FillMethod::Radial90) {
            // Origins run bottom left, top left, top right, bottom right. Each start angle points
            // along an edge, so that 90 degrees clockwise cover the rectangle: from the bottom
            // left, 270 (up) to 360 (right).
            const glm::vec2 corners[4] = {{rect.x, rect.Bottom()}, {rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}};
            constexpr float starts[4] = {270.f, 0.f, 90.f, 180.f};
            center = corners[origin];
            start = starts[origin];
            total = 90.f;
        } else if (fillMethod == FillMethod::Radial180) {
            // The centre is the middle of the bottom, left, top or right edge, and the half turn
            // starts along that edge.
            const glm::vec2 edges[4] = {{center.x, rect.Bottom()}, {rect.x, center.y}, {center.x, rect.y}, {rect.Right(), center.y}};
            constexpr float starts[4] = {180.f, 270.f, 0.f, 90.f};
            center = edges[origin];
            start = starts[origin];
            total = 180.f;
        } else {
            // Origins start the full turn at the bottom, right, top or left.
            constexpr float starts[4] = {90.f, 0.f, 270.f, 180.f};
            start = starts[origin];
        }
        float sweep = total * amount;
        // Starts at the far end and turns back: a quarter from 270 at amount 0.5 runs from 360 to
        // 315.
        if (!fillClockwise) {
            start += total;
            sweep = -sweep;
        }
        outline.push_back(center);
        outline.push_back(RayExit(center, start * kDeg, rect));
        // Corners the sweep passes, in the order it passes them.
        std::vector<std::pair<float, glm::vec2>> passed;
        const glm::vec2 corners[4] = {{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}};
        for (const glm::vec2& corner : corners) {
            const glm::vec2 d = corner - center;
            // For a quarter fill the centre is itself a corner, which has no direction from there.
            if (glm::length(d) < 1e-4f) continue;
            float a = std::atan2(d.y, d.x) / kDeg;
            // Degrees from the start in the direction of the sweep, brought into 0 to 360 because
            // fmod keeps the sign. For a square filled clockwise from the top (270) by half, the
            // top right corner at -45 gives -315, then 45, and the bottom right gives 135; both
            // lie within the sweep of 180, while the bottom left at 225 does not.
            float progress = std::fmod((a - start) * (sweep >= 0.f ? 1.f : -1.f), 360.f);
            if (progress < 0.f) progress += 360.f;
            // The margins leave out corners at either end of the sweep, where RayExit already
            // gives the point.
            if (progress > 1e-3f && progress < std::abs(sweep) - 1e-3f) passed.push_back({progress, corner});
        }
        std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& p : passed) outline.push_back(p.second);
        outline.push_back(RayExit(center, (start + sweep) * kDeg, rect));
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const glm::vec2& p : outline) {
        const glm::vec2 uv = map(p);
        vertices.push_back({p.x, p.y, uv.x, uv.y, rgba});
    }
    // Triangles share point 0, so four points give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.list.AddMesh(vertices, indices, texture);
}

void Image::GetLayoutSize(LayoutSize& size, const UiScreen& screen) const {
    const render::Sprite* s = ActiveSprite(screen.sprites);
    // Without a sprite the caller's size stays as it was.
    if (!s) return;
    const float density = s->Density() * std::max(0.01f, pixelsPerUnitMultiplier);
    // A sliced image asks only for room for its borders, as its middle can stretch from nothing:
    // borders of 20 and 20 at density 2 prefer a width of 20.
    if (type == Type::Sliced && s->HasBorder())
        size.preferred = {(s->border.x + s->border.z) / density, (s->border.y + s->border.w) / density};
    else
        size.preferred = s->size / density;
}

}  // namespace engine
