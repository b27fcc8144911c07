/*
 * Turns the enabled markers of the loaded scenes into geometry and the geometry into a mesh,
 * either at once or in three steps: collect on the main thread, build on a worker, swap on the
 * main thread. The worker gets a build object of its own, so the live mesh stays usable meanwhile.
 * The request counters have no lock, so RequestBuild belongs on the main thread, where both posted
 * steps use them too.
 */
#include "engine/nav/NavWorld.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMarkers.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine::nav {

NavWorld& NavWorld::Of(Runtime& runtime) {
    auto& root = runtime.Injection();
    // Made on first use and kept by the process root.
    if (auto* world = root.TryGet<NavWorld>()) return *world;
    auto world = std::make_shared<NavWorld>();
    // The reference is to the object, not to the pointer, so it still holds after the move below
    // empties `world`.
    NavWorld& ref = *world;
    root.BindValue<NavWorld>(ref, std::move(world));
    return ref;
}

// Background steps hold weak pointers to this cell, which expire with the world and do not prolong
// its life.
NavWorld::NavWorld() : _self(std::make_shared<NavWorld*>(this)) {}

NavGeometry NavWorld::Collect(const SceneManager& scenes) {
    NavGeometry geometry;
    for (const NavSurface* surface : scenes.FindObjectsOfType<NavSurface>()) {
        if (!surface->Enabled()) continue;
        const auto* renderer = surface->GetComponent<render::MeshRenderer>();
        if (!renderer || !renderer->GetMesh()) {
            log::Warning("NAV :: " + surface->Object().Path() + " is marked walkable but has no mesh");
            continue;
        }
        geometry.AddWalkable(*renderer->GetMesh(), surface->GetTransform().WorldMatrix(), surface->minHeight);
    }
    for (const NavObstacle* obstacle : scenes.FindObjectsOfType<NavObstacle>()) {
        if (!obstacle->Enabled()) continue;
        const glm::mat4 toWorld = obstacle->GetTransform().WorldMatrix();
        // One nonzero component is enough to choose the box: a size of (0, 2, 0) ignores the mesh.
        if (obstacle->size != glm::vec3(0.f)) {
            geometry.AddObstacleBox(obstacle->center, obstacle->size, toWorld);
        } else if (const auto* renderer = obstacle->GetComponent<render::MeshRenderer>(); renderer && renderer->GetMesh()) {
            geometry.AddObstacle(*renderer->GetMesh(), toWorld);
        } else {
            log::Warning("NAV :: obstacle " + obstacle->Object().Path() + " has neither a size nor a mesh");
        }
    }
    return geometry;
}

bool NavWorld::BuildFromScenes(const SceneManager& scenes, const NavBuildSettings& settings) {
    return _mesh.Build(Collect(scenes), settings);
}

namespace {

// One background build: what it reads and what it makes, shared by the worker and the frame.
struct BackgroundBuild {
    NavGeometry geometry;
    NavBuildSettings settings;
    NavMesh mesh;
    std::uint64_t generation = 0;
};

}  // namespace

void NavWorld::RequestBuild(Runtime& runtime, const NavBuildSettings& settings) {
    // Counted before the early return, so a request that joins a waiting collect is still covered
    // by it: three requests in a row leave 3 here and post one collect, whose build gets
    // generation 3.
    ++_requested;
    if (_collectPosted) return;
    _collectPosted = true;
    std::weak_ptr<NavWorld*> alive = _self;
    platform::MainThreadQueue& mainThread = runtime.MainThread();
    platform::ThreadPool& workers = runtime.Workers();
    mainThread.Post([alive, &runtime, &mainThread, &workers, settings] {
        auto world = alive.lock();
        if (!world) return;
        NavWorld& self = **world;
        // Reset before the markers are read, so that a later request posts a collect of its own.
        self._collectPosted = false;
        auto build = std::make_shared<BackgroundBuild>();
        build->geometry = Collect(runtime.Scenes());
        build->settings = settings;
        build->generation = self._requested;
        // The worker touches only the build; the frame swaps it in if nothing newer was asked.
        workers.Submit([build, alive, &mainThread] {
            build->mesh.Build(build->geometry, build->settings);
            build->geometry = NavGeometry{};
            mainThread.Post([build, alive] {
                // Locked a second time because the world may have gone during the build.
                auto w = alive.lock();
                if (!w) return;
                NavWorld& target = **w;
                // If build 1 is still running when a second request raises the count to 2, its
                // result is dropped here and build 2 brings the mesh.
                if (build->generation != target._requested) return;
                target._mesh.Swap(build->mesh);
                target._swapped = build->generation;
            });
        });
    });
}

}  // namespace engine::nav
