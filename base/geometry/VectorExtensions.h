#pragma once

#include <span>

#include <glm/glm.hpp>

namespace engine {
class Random;
}

namespace campfire {

// The game's small geometry vocabulary. The ground is the x-z plane with y up; 2D map points
// are (x, z). Rounding to whole numbers is to the nearest, halves to even; a float that does
// not fit an int (or NaN) becomes the nearest int limit (0 for NaN) instead of undefined
// behaviour. Normalising a vector of length 0.00001 or less gives the zero vector. Degrees.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    static glm::vec3 exToV3xz(const glm::vec2& v2, float y);
    static glm::vec3 exToV3xy(const glm::vec2& v2, float z);
    static glm::vec3 exToV3(const glm::ivec2& v2);
    static glm::vec2 exToV2xy(const glm::vec3& v3);
    static glm::vec2 exToV2xz(const glm::vec3& v3);
    static glm::vec2 exToV2xy(const glm::ivec3& v3);
    static glm::vec2 exToV2xz(const glm::ivec3& v3);
    static glm::ivec2 exToInt(const glm::vec2& v2);
    static glm::ivec2 exToV2xyInt(const glm::vec3& v3);
    static glm::ivec2 exToV2xzInt(const glm::vec3& v3);
    static glm::ivec2 exToV2xyInt(const glm::ivec3& v3);
    static glm::ivec2 exToV2xzInt(const glm::ivec3& v3);
    static glm::ivec3 exToInt(const glm::vec3& vec);
    static glm::vec3 exRoundToInt(const glm::vec3& vec);

    static glm::vec3 exAbs(const glm::vec3& vec);
    static glm::vec3 exMax(const glm::vec3& vec);
    static glm::vec3 exAdd(const glm::vec3& vec, float x, float y, float z);
    static glm::vec4 exAdd(const glm::vec4& vec, float x, float y, float z, float w);
    static glm::ivec2 exAdd(const glm::ivec2& vec, int x, int y);
    static glm::vec3 exDiv(const glm::vec3& vec, const glm::vec3& sec);
    static glm::vec3 exMul(const glm::vec3& vec, const glm::vec3& sec);
    static glm::vec2 exDiv(const glm::vec2& vec, const glm::vec2& sec);
    static glm::vec2 exMul(const glm::vec2& vec, const glm::vec2& sec);
    static bool exIsZero(const glm::vec3& vec);
    // No axis carries the same non-zero sign in both.
    static bool exIsOpposite(const glm::vec3& vec, const glm::vec3& cmp);
    static glm::vec3 exZero(const glm::vec3& vec, bool x, bool y, bool z);
    static glm::vec3 exMirror(const glm::vec3& vec, bool x, bool y, bool z);
    static glm::vec3 exRandom(const glm::vec3& vec, bool x, bool y, bool z);
    static glm::vec3 exSwapCoord(const glm::vec3& vec, const glm::vec3& swapper, bool x, bool y, bool z);
    // Each non-zero number replaces its component.
    static glm::vec3 exSwapCoord(const glm::vec3& vec, float x, float y, float z);
    // Each component limited to [-1, 1].
    static glm::vec3 exClamp01(const glm::vec3& vec);

    static glm::vec3 Normalise(const glm::vec3& vec);
    static glm::vec2 Normalise(const glm::vec2& vec);
    static int Nearest(float value);

    static glm::vec3 exGetForwardDirection(const glm::vec3& forwardLook);
    // The horizontal distance at which a view ray pitched down by the x angle from a height
    // meets the ground (infinite for a level view).
    static float exGetForwardDistance(const glm::vec3& worldRotationEuler, float verticalObjectDistance);
    // Heading in [0, 360) from +z towards +x (2D: from +y towards +x).
    static float exGetAngle(const glm::vec3& v3);
    static float exGetAngle(const glm::vec2& v2);
    static glm::vec3 exRndDirection(engine::Random& random, float angle, int variations, float startAngleOffset);
    static glm::vec3 exGetPerpendicular(const glm::vec3& vec);

    static glm::vec3 exGetBeizerPoint(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);
    static float exGetBeizerLengtht(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, int splits);
    // Even-odd test with a ray to +x; an empty polygon holds nothing.
    static bool exIsInsidePolygon(const glm::vec2& point, std::span<const glm::vec2> points);
    // The closest point on the closed polygon's edges; (0, 0) for no points.
    static glm::vec2 exGetClosestPointOnEdge(const glm::vec2& point, std::span<const glm::vec2> polygonPoints);
    // A segment whose ends coincide gives its start.
    static glm::vec2 exClosestPointOnLineSegment(const glm::vec2& point, const glm::vec2& start, const glm::vec2& end);
    static glm::vec3 exClosestPointOnLineSegment(const glm::vec3& point, const glm::vec3& start, const glm::vec3& end);
};

}  // namespace campfire
