/*
 * Paints shapes from signed distances: negative inside, zero on the edge, positive outside. Each
 * public method passes Fill a bounding box and a distance function; Fill turns the distance at
 * each pixel centre into coverage, then blends the colour in or, when erasing, lowers the alpha.
 * Pixels are changed in the atlas's memory, so a texture shows them only after the atlas is
 * uploaded.
 */
#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/SpriteAtlas.h"

namespace engine::render {
namespace {

// Shrinks the rectangle by the radius, measures to that core and takes the radius off again. For a
// 100x40 rectangle at the origin with radius 10, the point (100, 20) gives q = (10, -10) and
// distance 0; the centre gives -20.
float RoundRectDistance(glm::vec2 p, const Rect& r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    const glm::vec2 center{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const glm::vec2 half{r.w * 0.5f - radius, r.h * 0.5f - radius};
    const glm::vec2 q = glm::abs(p - center) - half;
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping to the ends is what makes line caps round. A segment of zero length uses t = 0,
    // which avoids dividing by zero and leaves a dot.
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

// Both arguments are kept as references and must outlive the painter.
ShapePainter::ShapePainter(SpriteAtlas& atlas, const Sprite& sprite) : _atlas(atlas), _sprite(sprite) {}

template <class Distance>
void ShapePainter::Fill(Rect bounds, Distance distance, Color color) {
    const int w = static_cast<int>(_sprite.size.x), h = static_cast<int>(_sprite.size.y);
    // The box grows by a pixel for the soft edge and is clipped to the sprite, so a shape reaching
    // outside cannot paint over its neighbours in the atlas.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1.f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1.f)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(bounds.Right() + 1.f)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(bounds.Bottom() + 1.f)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Coverage of the pixel from the distance at its centre: one pixel of soft edge.
            const float d = distance(glm::vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // A distance of 0 gives half coverage, -0.5 or less gives full, 0.5 or more none.
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            std::uint8_t* px = _atlas.Pixel(_sprite, x, y);
            const float da = static_cast<float>(px[3]) / 255.f;
            // Erasing scales alpha only and ignores `color`: alpha 255 at half coverage becomes
            // 128.
            if (_erase) {
                px[3] = static_cast<std::uint8_t>(std::lround(da * (1.f - coverage) * 255.f));
                continue;
            }
            // Source-over with straight alpha, hence the division by `oa` below. Opaque white at
            // half coverage on an empty pixel gives alpha 128 but keeps full white, so edges do
            // not darken.
            const float sa = color.a * coverage;
            const float oa = sa + da * (1.f - sa);
            if (oa <= 0.f) continue;
            const float src[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c) {
                const float dc = static_cast<float>(px[c]) / 255.f;
                const float oc = (src[c] * sa + dc * da * (1.f - sa)) / oa;
                px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(oc, 0.f, 1.f) * 255.f));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.f, 1.f) * 255.f));
        }
    }
}

void ShapePainter::RoundRect(const Rect& r, float radius, Color color) {
    Fill(r, [&](glm::vec2 p) { return RoundRectDistance(p, r, radius); }, color);
}

// The band lies wholly inside the rectangle: with width 4 the distance is 0 at the edge and 4
// pixels in, and -2 midway.
void ShapePainter::RoundRectOutline(const Rect& r, float radius, float width, Color color) {
    Fill(r, [&](glm::vec2 p) { return std::abs(RoundRectDistance(p, r, radius) + width * 0.5f) - width * 0.5f; }, color);
}

void ShapePainter::Circle(glm::vec2 center, float radius, Color color) {
    Fill({center.x - radius, center.y - radius, radius * 2.f, radius * 2.f},
         [&](glm::vec2 p) { return glm::length(p - center) - radius; }, color);
}

// Unlike the rectangle's outline, the band is centred on the radius: radius 20 and width 4 cover
// 18 to 22.
void ShapePainter::Ring(glm::vec2 center, float radius, float width, Color color) {
    Fill({center.x - radius - width, center.y - radius - width, (radius + width) * 2.f, (radius + width) * 2.f},
         [&](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - width * 0.5f; }, color);
}

void ShapePainter::Line(glm::vec2 a, glm::vec2 b, float width, Color color) {
    const glm::vec2 lo = glm::min(a, b) - glm::vec2(width), hi = glm::max(a, b) + glm::vec2(width);
    Fill({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, [&](glm::vec2 p) { return SegmentDistance(p, a, b) - width * 0.5f; }, color);
}

void ShapePainter::Polygon(const std::vector<glm::vec2>& points, Color color) {
    if (points.size() < 3) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Fill({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y},
         [&](glm::vec2 p) {
             float d = 1e9f;
             bool inside = false;
             // `j` trails `i` and starts at the last point, so the closing edge is included.
             for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                 const glm::vec2 a = points[j], b = points[i];
                 d = std::min(d, SegmentDistance(p, a, b));
                 // Counts the edges crossed to the right of the point; an odd count means inside.
                 // The first test also rules out level edges, so the division never has a zero
                 // divisor.
                 if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
             }
             return inside ? -d : d;
         },
         color);
}

}  // namespace engine::render
