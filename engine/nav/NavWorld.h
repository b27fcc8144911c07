#pragma once

#include <cstdint>
#include <memory>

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

    NavWorld();

    // The ground and obstacles the active NavSurface and NavObstacle markers of every loaded
    // scene describe.
    static NavGeometry Collect(const SceneManager& scenes);
    // Collects and builds on the calling thread; false (logged) when nothing walkable is found.
    bool BuildFromScenes(const SceneManager& scenes, const NavBuildSettings& settings = {});

    // Rebuilds without holding up the frame: at the start of the next frame (when the objects
    // switched this frame have started) the markers are collected, the build runs on the
    // runtime's workers, and the new mesh replaces the old one at the start of the frame after
    // it is done. Until then every query answers from the old mesh. Requests made before the
    // markers are collected share one build; a request made while a build runs starts another,
    // and only the newest result is swapped in.
    void RequestBuild(Runtime& runtime, const NavBuildSettings& settings = {});
    // A requested build is not swapped in yet.
    bool Building() const { return _requested != _swapped; }
    // How many background builds were swapped in so far.
    std::uint64_t SwappedBuilds() const { return _swapped; }

    NavMesh& Mesh() { return _mesh; }
    const NavMesh& Mesh() const { return _mesh; }

private:
    NavMesh _mesh;
    std::uint64_t _requested = 0;
    std::uint64_t _swapped = 0;
    bool _collectPosted = false;
    // Watched, as the services' own are, by the build work in flight (it crosses a worker
    // thread, where no subscription can be ended): it drops its result once the world is gone.
    std::shared_ptr<NavWorld*> _self;
};

}  // namespace engine::nav
