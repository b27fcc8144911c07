#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine::render {
class Mesh;
}

namespace engine::nav {

// The triangles a navigation mesh is built from, in world space: walkable ground (kept where
// it is flat enough) and obstacles (solid, never walked on, cut out of the ground beneath).
class NavGeometry {
public:
    // An obstacle's solid: its outline seen from above (convex, world x/z) between two heights.
    // Rasterised triangles only give an obstacle's surfaces; a box taller than a walker would
    // otherwise leave the ground inside it walkable.
    struct Volume {
        std::vector<glm::vec2> outline;
        float minY = 0.f, maxY = 0.f;
    };

    // Ground triangles whose corners all lie below `minHeight` are left out (the sea floor).
    void AddWalkable(const render::Mesh& mesh, const glm::mat4& toWorld, float minHeight = -1e30f);
    void AddObstacle(const render::Mesh& mesh, const glm::mat4& toWorld);
    // A solid box (centre and full size in the box's space) placed by `toWorld`.
    void AddObstacleBox(const glm::vec3& center, const glm::vec3& size, const glm::mat4& toWorld);
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable);

    const std::vector<float>& Vertices() const { return _vertices; }  // x, y, z per vertex
    const std::vector<int>& Triangles() const { return _triangles; }  // three vertex indices each
    const std::vector<std::uint8_t>& Walkable() const { return _walkable; }  // per triangle
    std::size_t TriangleCount() const { return _walkable.size(); }
    const render::Bounds& GetBounds() const { return _bounds; }
    bool Empty() const { return _walkable.empty(); }
    const std::vector<Volume>& Volumes() const { return _volumes; }

private:
    void AddVolume(const std::vector<glm::vec3>& points);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<std::uint8_t> _walkable;
    std::vector<Volume> _volumes;
    render::Bounds _bounds;
};

}  // namespace engine::nav
