/*
 * Converts, rounds and combines vectors and answers ground-plane questions such as headings, view
 * distances, curve points and polygon tests. The functions hold no state; a random direction draws
 * from the generator passed in. Nearest carries the range handling for the float-to-int
 * conversions, and one length threshold decides both when Normalise gives zero and when a segment
 * counts as a point. The polygon edge search projects onto one segment after another and keeps the
 * nearest result.
 */
#include "base/geometry/VectorExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random/Random.h"

namespace campfire {

namespace {
constexpr float kNormaliseMin = 0.00001f;
float Sign(float v) { return v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f); }

template <class V>
V ClosestOnSegment(const V& point, const V& start, const V& end) {
    const V span = end - start;
    const float len = glm::length(span);
    // Written as a negated greater-than so that a NaN length also returns the start.
    if (!(len > kNormaliseMin)) return start;  // no direction to project on
    const V d = span / len;
    // t is the share of the segment covered. From (0, 0) to (10, 0), the point (3, 4) gives 0.3
    // and so (3, 0); (-2, 4) gives -0.2, which is clamped to 0 and yields the start.
    const float t = std::clamp(glm::dot(point - start, d) / len, 0.f, 1.f);
    return start + d * (len * t);
}
}  // namespace

int VectorExtensions::Nearest(float value) {
    if (std::isnan(value)) return 0;
    const float r = std::nearbyint(value);
    // 2^31 is exact as a float while the largest int is not, so this limit uses >=; the lower
    // limit fits an int and uses <.
    if (r >= 2147483648.f) return std::numeric_limits<int>::max();
    if (r < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

glm::vec3 VectorExtensions::Normalise(const glm::vec3& vec) {
    const float len = glm::length(vec);
    return len > kNormaliseMin ? vec / len : glm::vec3(0.f);
}

glm::vec2 VectorExtensions::Normalise(const glm::vec2& vec) {
    const float len = glm::length(vec);
    return len > kNormaliseMin ? vec / len : glm::vec2(0.f);
}

glm::vec3 VectorExtensions::exToV3xz(const glm::vec2& v2, float y) { return {v2.x, y, v2.y}; }
glm::vec3 VectorExtensions::exToV3xy(const glm::vec2& v2, float z) { return {v2.x, v2.y, z}; }
glm::vec3 VectorExtensions::exToV3(const glm::ivec2& v2) {
    return {static_cast<float>(v2.x), 0.f, static_cast<float>(v2.y)};
}
glm::vec2 VectorExtensions::exToV2xy(const glm::vec3& v3) { return {v3.x, v3.y}; }
glm::vec2 VectorExtensions::exToV2xz(const glm::vec3& v3) { return {v3.x, v3.z}; }
glm::vec2 VectorExtensions::exToV2xy(const glm::ivec3& v3) { return {static_cast<float>(v3.x), static_cast<float>(v3.y)}; }
glm::vec2 VectorExtensions::exToV2xz(const glm::ivec3& v3) { return {static_cast<float>(v3.x), static_cast<float>(v3.z)}; }
glm::ivec2 VectorExtensions::exToInt(const glm::vec2& v2) { return {Nearest(v2.x), Nearest(v2.y)}; }
glm::ivec2 VectorExtensions::exToV2xyInt(const glm::vec3& v3) { return {Nearest(v3.x), Nearest(v3.y)}; }
glm::ivec2 VectorExtensions::exToV2xzInt(const glm::vec3& v3) { return {Nearest(v3.x), Nearest(v3.z)}; }
glm::ivec2 VectorExtensions::exToV2xyInt(const glm::ivec3& v3) { return {v3.x, v3.y}; }
glm::ivec2 VectorExtensions::exToV2xzInt(const glm::ivec3& v3) { return {v3.x, v3.z}; }
glm::ivec3 VectorExtensions::exToInt(const glm::vec3& vec) { return {Nearest(vec.x), Nearest(vec.y), Nearest(vec.z)}; }
glm::vec3 VectorExtensions::exRoundToInt(const glm::vec3& vec) {
    return {std::nearbyint(vec.x), std::nearbyint(vec.y), std::nearbyint(vec.z)};
}

glm::vec3 VectorExtensions::exAbs(const glm::vec3& vec) { return glm::abs(vec); }
glm::vec3 VectorExtensions::exMax(const glm::vec3& vec) { return glm::vec3(std::max({vec.x, vec.y, vec.z})); }
glm::vec3 VectorExtensions::exAdd(const glm::vec3& vec, float x, float y, float z) { return vec + glm::vec3(x, y, z); }
glm::vec4 VectorExtensions::exAdd(const glm::vec4& vec, float x, float y, float z, float w) {
    return vec + glm::vec4(x, y, z, w);
}
glm::ivec2 VectorExtensions::exAdd(const glm::ivec2& vec, int x, int y) { return vec + glm::ivec2(x, y); }
glm::vec3 VectorExtensions::exDiv(const glm::vec3& vec, const glm::vec3& sec) { return vec / sec; }
glm::vec3 VectorExtensions::exMul(const glm::vec3& vec, const glm::vec3& sec) { return vec * sec; }
glm::vec2 VectorExtensions::exDiv(const glm::vec2& vec, const glm::vec2& sec) { return vec / sec; }
glm::vec2 VectorExtensions::exMul(const glm::vec2& vec, const glm::vec2& sec) { return vec * sec; }
bool VectorExtensions::exIsZero(const glm::vec3& vec) { return vec.x == 0.f && vec.y == 0.f && vec.z == 0.f; }

// A zero on either side never decides against: (1, 0, 0) and (0, 1, 0) count as opposite, while
// (1, 2, 0) and (-1, 2, 0) don't, because y agrees.
bool VectorExtensions::exIsOpposite(const glm::vec3& vec, const glm::vec3& cmp) {
    for (int i = 0; i < 3; ++i) {
        const float a = Sign(vec[i]), b = Sign(cmp[i]);
        if (a != 0.f && a == b) return false;
    }
    return true;
}

glm::vec3 VectorExtensions::exZero(const glm::vec3& vec, bool x, bool y, bool z) {
    return {x ? 0.f : vec.x, y ? 0.f : vec.y, z ? 0.f : vec.z};
}
glm::vec3 VectorExtensions::exMirror(const glm::vec3& vec, bool x, bool y, bool z) {
    return {x ? -vec.x : vec.x, y ? -vec.y : vec.y, z ? -vec.z : vec.z};
}
// Draws nothing: the flagged axes are negated, so equal arguments give equal results.
glm::vec3 VectorExtensions::exRandom(const glm::vec3& vec, bool x, bool y, bool z) { return exMirror(vec, x, y, z); }
glm::vec3 VectorExtensions::exSwapCoord(const glm::vec3& vec, const glm::vec3& swapper, bool x, bool y, bool z) {
    return {x ? swapper.x : vec.x, y ? swapper.y : vec.y, z ? swapper.z : vec.z};
}
// Since 0 means keep, this overload can't set a component to zero; exZero can.
glm::vec3 VectorExtensions::exSwapCoord(const glm::vec3& vec, float x, float y, float z) {
    return {x != 0.f ? x : vec.x, y != 0.f ? y : vec.y, z != 0.f ? z : vec.z};
}
glm::vec3 VectorExtensions::exClamp01(const glm::vec3& vec) { return glm::clamp(vec, glm::vec3(-1.f), glm::vec3(1.f)); }

// Height is dropped before normalising, so a steep view still gives length 1: (0, -0.8, 0.6)
// becomes (0, 0, 1). A vertical view has no heading and gives the zero vector.
glm::vec3 VectorExtensions::exGetForwardDirection(const glm::vec3& forwardLook) {
    return Normalise(glm::vec3(forwardLook.x, 0.f, forwardLook.z));
}

float VectorExtensions::exGetForwardDistance(const glm::vec3& worldRotationEuler, float verticalObjectDistance) {
    const float a = worldRotationEuler.x;
    const float s = std::sin(glm::radians(a));
    // A level view never meets the ground: say so with infinity instead of dividing by zero.
    if (s == 0.f)
        return verticalObjectDistance == 0.f ? 0.f : std::copysign(std::numeric_limits<float>::infinity(), verticalObjectDistance);
    // The first quotient is the ray's length and sin(90 - a), the cosine of a, its horizontal
    // share: height 10 at 30 degrees gives 20 * 0.866 = 17.3. An upward pitch such as 330 gives a
    // negative distance for a positive height.
    return verticalObjectDistance / s * std::sin(glm::radians(90.f - a));
}

float VectorExtensions::exGetAngle(const glm::vec3& v3) {
    // x comes first in atan2 so that 0 lies on +z: (1, 0, 0) gives 90, and (-1, 0, 0) gives -90,
    // moved up to 270.
    const float deg = glm::degrees(std::atan2(v3.x, v3.z));
    return deg < 0.f ? deg + 360.f : deg;
}

float VectorExtensions::exGetAngle(const glm::vec2& v2) {
    const float deg = glm::degrees(std::atan2(v2.x, v2.y));
    return deg < 0.f ? deg + 360.f : deg;
}

glm::vec3 VectorExtensions::exRndDirection(engine::Random& random, float angle, int variations, float startAngleOffset) {
    const int k = random.Range(1, variations);
    const float h = glm::radians(static_cast<float>(k) * angle + startAngleOffset);
    return {std::sin(h), 0.f, std::cos(h)};
}

glm::vec3 VectorExtensions::exGetPerpendicular(const glm::vec3& vec) {
    const glm::vec3 p = Normalise(glm::cross(vec, glm::vec3(0.f, 1.f, 0.f)));
    const float sq = glm::dot(p, p);
    // A vertical input is parallel to the y axis, so the first cross product is zero and the x
    // axis supplies the perpendicular instead. A zero vector gives zero from both.
    if (sq < 1e-10f) return Normalise(glm::cross(vec, glm::vec3(1.f, 0.f, 0.f)));
    return p;
}

glm::vec3 VectorExtensions::exGetBeizerPoint(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    t = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
    const glm::vec3 a = glm::mix(p1, p2, t);
    const glm::vec3 b = glm::mix(p2, p3, t);
    return glm::mix(a, b, t);
}

float VectorExtensions::exGetBeizerLengtht(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, int splits) {
    if (splits < 1) return 0.f;
    float length = 0.f;
    glm::vec3 last = exGetBeizerPoint(p1, p2, p3, 0.f);
    for (int i = 1; i <= splits; ++i) {
        // Chords cut corners, so the sum approaches the curve's length from below as splits grow;
        // one split is just the distance from p1 to p3. Dividing i afresh makes the last step land
        // on t = 1 exactly.
        const glm::vec3 next = exGetBeizerPoint(p1, p2, p3, static_cast<float>(i) / static_cast<float>(splits));
        length += glm::distance(last, next);
        last = next;
    }
    return length;
}

bool VectorExtensions::exIsInsidePolygon(const glm::vec2& point, std::span<const glm::vec2> points) {
    bool inside = false;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % n];
        // The two y tests differ only when the edge spans the point's height, so a horizontal edge
        // is skipped and the division never sees zero. In the square from (0, 0) to (4, 4), the
        // point (1, 2) has only the side x = 4 to its right: one flip, so it is inside.
        if ((point.y < a.y) != (point.y < b.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

glm::vec2 VectorExtensions::exGetClosestPointOnEdge(const glm::vec2& point, std::span<const glm::vec2> polygonPoints) {
    glm::vec2 best(0.f);
    float bestDistance = std::numeric_limits<float>::max();
    const std::size_t n = polygonPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo joins the last point to the first; a single point forms an edge with itself
        // and is returned.
        const glm::vec2 p = exClosestPointOnLineSegment(point, polygonPoints[i], polygonPoints[(i + 1) % n]);
        const float d = glm::distance(p, point);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

glm::vec2 VectorExtensions::exClosestPointOnLineSegment(const glm::vec2& point, const glm::vec2& start, const glm::vec2& end) {
    return ClosestOnSegment(point, start, end);
}

glm::vec3 VectorExtensions::exClosestPointOnLineSegment(const glm::vec3& point, const glm::vec3& start, const glm::vec3& end) {
    return ClosestOnSegment(point, start, end);
}

}  // namespace campfire
