/*
 * Collects world-space triangles in flat arrays, and for obstacles also a solid volume, as input
 * for the navigation mesh build. Meshes and boxes are moved by their matrix first, then go through
 * AddTriangle, which keeps vertices, indices, walkable flags and bounds in step. Obstacles pass
 * their points through AddVolume as well, which flattens them to an outline and a height range.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine::nav {

namespace {
// Twice the signed area of o, a, b: positive for a left turn, zero when they lie on one line.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull (monotone chain), counter-clockwise, without repeated points.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> p) {
    std::sort(p.begin(), p.end(), [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Sorting has put equal points side by side, as unique needs.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<glm::vec2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0.f) --k;
        h[k++] = p[i];
    }
    // The way back along the other side; t keeps the first chain's last point from being popped.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0.f) --k;
        h[k++] = p[i - 1];
    }
    // The last point repeats the first and is dropped: a unit square ends with k = 5 and four
    // corners.
    h.resize(k - 1);
    return h;
}
}  // namespace

void NavGeometry::AddVolume(const std::vector<glm::vec3>& points) {
    if (points.empty()) return;
    Volume v;
    v.minY = v.maxY = points.front().y;
    std::vector<glm::vec2> flat;
    flat.reserve(points.size());
    for (const auto& p : points) {
        v.minY = std::min(v.minY, p.y);
        v.maxY = std::max(v.maxY, p.y);
        flat.emplace_back(p.x, p.z);
    }
    v.outline = Hull(std::move(flat));
    // An outline without area, such as that of an upright flat wall, gives no volume; the callers
    // still add its triangles.
    if (v.outline.size() >= 3) _volumes.push_back(std::move(v));
}

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable) {
    // Corners are not shared between triangles: after two triangles there are 18 floats, so base
    // is 6 and the indices are 6, 7, 8.
    const int base = static_cast<int>(_vertices.size() / 3);
    for (const glm::vec3& p : {a, b, c}) {
        _vertices.insert(_vertices.end(), {p.x, p.y, p.z});
        _bounds.Encapsulate(p);
    }
    _triangles.insert(_triangles.end(), {base, base + 1, base + 2});
    _walkable.push_back(walkable ? 1 : 0);
}

void NavGeometry::AddWalkable(const render::Mesh& mesh, const glm::mat4& toWorld, float minHeight) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 a = glm::vec3(toWorld * glm::vec4(v[idx[t]].position, 1.f));
        const glm::vec3 b = glm::vec3(toWorld * glm::vec4(v[idx[t + 1]].position, 1.f));
        const glm::vec3 c = glm::vec3(toWorld * glm::vec4(v[idx[t + 2]].position, 1.f));
        // One corner at or above minHeight keeps the whole triangle; nothing is clipped.
        if (a.y < minHeight && b.y < minHeight && c.y < minHeight) continue;
        AddTriangle(a, b, c, true);
    }
}

void NavGeometry::AddObstacle(const render::Mesh& mesh, const glm::mat4& toWorld) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    std::vector<glm::vec3> points;
    points.reserve(v.size());
    for (const auto& vertex : v) points.emplace_back(toWorld * glm::vec4(vertex.position, 1.f));
    AddVolume(points);
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        AddTriangle(glm::vec3(toWorld * glm::vec4(v[idx[t]].position, 1.f)), glm::vec3(toWorld * glm::vec4(v[idx[t + 1]].position, 1.f)),
                    glm::vec3(toWorld * glm::vec4(v[idx[t + 2]].position, 1.f)), false);
    }
}

void NavGeometry::AddObstacleBox(const glm::vec3& center, const glm::vec3& size, const glm::mat4& toWorld) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    auto corner = [&](int i) {
        // Each bit of i picks a side: 5 (binary 101) is +x, -y, +z.
        const glm::vec3 local = center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        return glm::vec3(toWorld * glm::vec4(local, 1.f));
    };
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) corners.push_back(corner(i));
    AddVolume(corners);
    constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        AddTriangle(corner(f[0]), corner(f[1]), corner(f[2]), false);
        AddTriangle(corner(f[0]), corner(f[2]), corner(f[3]), false);
    }
}

}  // namespace engine::nav
