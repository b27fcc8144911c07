#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine::nav {

class NavGeometry;

// How the walkable surface is measured. World units and degrees.
struct NavBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 1.8f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.5f;
    float agentMaxSlope = 45.f;
    int regionMinSize = 8;    // cells (squared): smaller islands of walkable area are dropped
    int regionMergeSize = 20;
    float edgeMaxLength = 12.f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.f;
    float detailSampleMaxError = 1.f;
};

struct NavPath {
    std::vector<glm::vec3> corners;  // from the start (snapped onto the mesh) to the end
    bool complete = false;           // false: the end is not reachable; corners lead as near as it gets
};

// A navigation mesh built with Recast from walkable ground and obstacles, queried with Detour.
// Every query on a mesh that is not built answers "nothing" (no point, no path).
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. False, with the reason logged, when nothing walkable comes out.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    void Clear();
    bool Ready() const;
    int PolygonCount() const;

    // The point of the mesh nearest `p` within `radius` horizontally (and as far up or down).
    std::optional<glm::vec3> NearestPoint(const glm::vec3& p, float radius) const;
    // A path over the mesh; empty when either end is farther than `snapRadius` from it.
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to, float snapRadius = 2.f) const;
    // Whether a complete path joins the two points.
    bool Reachable(const glm::vec3& from, const glm::vec3& to, float snapRadius = 2.f) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::nav
