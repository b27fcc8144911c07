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

enum class NavPathStatus {
    Invalid,   // no path: an end is off the mesh, or the mesh is not built
    Partial,   // the end is not reachable; the corners lead as near to it as the mesh gets
    Complete,  // the corners join both ends
};

struct NavPath {
    std::vector<glm::vec3> corners;  // from the start (snapped onto the mesh) to the end
    NavPathStatus status = NavPathStatus::Invalid;

    bool Complete() const { return status == NavPathStatus::Complete; }
    // The sum of the straight stretches between the corners (0 for fewer than two).
    float Length() const;
    void Clear() {
        corners.clear();
        status = NavPathStatus::Invalid;
    }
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

    // Trades the built meshes: the one that was built in the background goes live at once,
    // and references to either object stay valid.
    void Swap(NavMesh& other) noexcept;

    // The point of the mesh nearest `p` within `radius` horizontally (and as far up or down),
    // over all areas.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& p, float radius) const;
    // A path over the mesh (all areas); invalid when either end is farther than `snapRadius`
    // from it. The second form refills `path`, keeping its storage.
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to, float snapRadius = 2.f) const;
    void FindPath(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snapRadius = 2.f) const;
    // Whether a complete path joins the two points.
    bool Reachable(const glm::vec3& from, const glm::vec3& to, float snapRadius = 2.f) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::nav
