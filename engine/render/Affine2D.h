#pragma once

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine::render {

// A 2D affine map of canvas pixels: p' = (a*x + c*y + tx, b*x + d*y + ty). The identity is
// flagged so the common untransformed case costs nothing.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    bool identity = true;

    static Affine2D Linear(float a, float b, float c, float d, glm::vec2 around) {
        Affine2D m;
        m.a = a, m.b = b, m.c = c, m.d = d;
        m.tx = around.x - (a * around.x + c * around.y);
        m.ty = around.y - (b * around.x + d * around.y);
        m.identity = a == 1.f && b == 0.f && c == 0.f && d == 1.f;
        return m;
    }

    glm::vec2 Apply(glm::vec2 p) const {
        if (identity) return p;
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    float Determinant() const { return a * d - b * c; }

    // Maps nearly nothing to nothing: an element scaled to zero (or broken numbers) has no area.
    bool Degenerate() const {
        const float det = Determinant();
        return !identity && (!std::isfinite(det) || std::fabs(det) < 1e-8f || !std::isfinite(tx) || !std::isfinite(ty));
    }

    // Meaningful only when not Degenerate().
    Affine2D Inverse() const {
        if (identity) return *this;
        const float inv = 1.f / Determinant();
        Affine2D m;
        m.a = d * inv, m.b = -b * inv, m.c = -c * inv, m.d = a * inv;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.identity = false;
        return m;
    }

    // This after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D Then(const Affine2D& inner) const {
        if (inner.identity) return *this;
        if (identity) return inner;
        Affine2D m;
        m.a = a * inner.a + c * inner.b;
        m.b = b * inner.a + d * inner.b;
        m.c = a * inner.c + c * inner.d;
        m.d = b * inner.c + d * inner.d;
        m.tx = a * inner.tx + c * inner.ty + tx;
        m.ty = b * inner.tx + d * inner.ty + ty;
        m.identity = false;
        return m;
    }

    // The axis-aligned box around the mapped rectangle.
    Rect Bounds(const Rect& r) const {
        if (identity) return r;
        const glm::vec2 p[4] = {Apply({r.x, r.y}), Apply({r.Right(), r.y}), Apply({r.Right(), r.Bottom()}),
                                Apply({r.x, r.Bottom()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const glm::vec2& q : p) {
            minX = std::fmin(minX, q.x), maxX = std::fmax(maxX, q.x);
            minY = std::fmin(minY, q.y), maxY = std::fmax(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine::render
