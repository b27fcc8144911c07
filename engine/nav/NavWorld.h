#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace engine {
class Runtime;
class SceneManager;
}  // namespace engine

namespace engine::nav {

// The navigation mesh of one runtime's loaded map (Of makes it on first use).
class NavWorld {
public:
    static NavWorld& Of(Runtime& runtime);

    // The ground and obstacles the active NavSurface and NavObstacle markers of every loaded
    // scene describe.
    static NavGeometry Collect(const SceneManager& scenes);
    // Collects and builds; false (logged) when nothing walkable is found.
    bool BuildFromScenes(const SceneManager& scenes, const NavBuildSettings& settings = {});

    NavMesh& Mesh() { return _mesh; }
    const NavMesh& Mesh() const { return _mesh; }

private:
    NavMesh _mesh;
};

}  // namespace engine::nav
