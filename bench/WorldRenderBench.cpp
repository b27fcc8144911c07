// One frame of an island-sized scene: scene update, culling, batching and submission to the
// headless backend; the tap's ray cast over the island's colliders; rebuilding a merge.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera3D.h"
#include "engine/render/Light3D.h"
#include "engine/render/MeshBuilderTable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "world/map/IslandMesh.h"

namespace {

using namespace engine;
using namespace engine::render;

// The island as a map would build it: ground, water, a camp, and scenery in a 110 x 90 m area.
struct Island {
    std::unique_ptr<Runtime> rt;
    Camera3D* camera = nullptr;
    std::vector<MeshRenderer*> statics;
    int objects = 0;

    // Static scenery is merged as a map merges it; dynamic scenery is culled and drawn one by one.
    explicit Island(int sceneryCount, bool staticScenery = true) {
        rt = std::make_unique<Runtime>(RuntimeOptions{.contentRoot = std::filesystem::temp_directory_path(), .seed = 3, .workerThreads = 1});
        campfire::IslandMesh::Register(rt->Components().Extension<MeshBuilderTable>());
        auto& world = RenderWorld::Of(*rt);
        for (const char* m : {"ground", "foliage", "bark", "rock", "wood", "water", "fire"}) {
            Material mat;
            mat.name = m;
            if (std::string(m) == "water") {
                mat.renderQueue = kQueueTransparent;
                mat.blend = BlendMode::Alpha;
            }
            world.Materials().Add(mat);
        }
        Add("island", {{"radiusX", 60.f}, {"radiusZ", 50.f}}, "ground", {0, 0, 0}, true);
        Add("water", {{"width", 300.f}, {"depth", 300.f}, {"cells", 40.f}}, "water", {0, -0.25f, 0}, true);
        Random random(11);
        const char* kinds[] = {"cone", "cylinder", "icosphere", "icosphere", "box"};
        const char* materials[] = {"foliage", "bark", "rock", "foliage", "wood"};
        for (int i = 0; i < sceneryCount; ++i) {
            const int k = i % 5;
            const glm::vec3 p{random.Range(-55.f, 55.f), 0.f, random.Range(-45.f, 45.f)};
            Add(kinds[k], {{"radius", 0.8f}, {"height", 3.f}, {"sides", 7.f}, {"seed", float(i % 6)}, {"jitter", 0.2f}}, materials[k], p, staticScenery);
        }
        for (int i = 0; i < 20; ++i)  // moving things: units, the flame
            Add("capsule", {{"radius", 0.3f}, {"height", 1.6f}}, "wood", {float(i) - 10.f, 0.f, 2.f}, false);
        auto& camObject = rt->Scenes().CreateObject("Camera");
        const float pitch = glm::radians(50.f), distance = 50.f;
        camObject.GetTransform().SetLocalRotation(glm::quat(glm::vec3(pitch, 0.f, 0.f)));
        camObject.GetTransform().SetLocalPosition(glm::vec3(4.5f, 0.f, -1.f) - glm::vec3(0.f, -std::sin(pitch), std::cos(pitch)) * distance);
        camera = &camObject.AddComponent<Camera3D>();
        camera->fieldOfView = 50.f;
        camera->farClip = 200.f;
        for (int i = 0; i < 6; ++i) {
            auto& l = rt->Scenes().CreateObject("Light").AddComponent<Light3D>();
            l.GetTransform().SetLocalPosition({float(i) * 8.f, 1.f, 0.f});
        }
    }

    MeshRenderer& Add(const char* mesh, std::initializer_list<std::pair<const char*, float>> numbers, const char* material,
                      glm::vec3 position, bool isStatic) {
        auto& o = rt->Scenes().CreateObject(mesh);
        o.GetTransform().SetLocalPosition(position);
        o.SetActive(false);
        auto& r = o.AddComponent<MeshRenderer>();
        r.meshName = mesh;
        for (auto [k, v] : numbers) r.meshParams.numbers[k] = v;
        r.materialName = material;
        r.isStatic = isStatic;
        o.SetActive(true);
        if (isStatic) statics.push_back(&r);
        ++objects;
        return r;
    }
};

// The scenery is dynamic here: what is timed is the work per object (culling, bounds, sorting,
// submission), so twice the objects cost about twice as much. A merged island costs nothing per
// tree; BM_StaticMergeRebuild times the merges.
void BM_SyntheticSceneFrame(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)), false);
    NullWorldBackend backend;
    WorldRenderer renderer;
    auto& world = RenderWorld::Of(*island.rt);
    renderer.Render(world, backend, {540, 960}, {540, 960}, 0.f);
    const int draws = backend.LastStats().drawCalls;
    // The portrait view takes in a part of the island: a draw for each object in it.
    if (draws < island.objects / 20) {
        state.SkipWithError("the scene drew almost none of its objects");
        return;
    }
    for (auto _ : state) {
        island.rt->Tick(16667);
        renderer.Render(world, backend, {540, 960}, {540, 960}, 0.f);
        if (backend.LastStats().drawCalls != draws) {
            state.SkipWithError("a frame drew another number of objects than the first");
            break;
        }
    }
    state.counters["objects"] = island.objects;
    state.counters["drawCalls"] = backend.LastStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(backend.LastStats().triangles);
}
BENCHMARK(BM_SyntheticSceneFrame)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);

void BM_StaticMergeRebuild(benchmark::State& state) {
    Island island(3000);
    NullWorldBackend backend;
    WorldRenderer renderer;
    auto& world = RenderWorld::Of(*island.rt);
    renderer.Render(world, backend, {540, 960}, {540, 960}, 0.f);
    if (backend.LastStats().drawCalls == 0) {
        state.SkipWithError("the scene drew nothing");
        return;
    }
    // The renderers merged: each toggle takes one out of its merge or puts it back.
    const auto merged = [&] {
        std::size_t members = 0;
        for (const RenderWorld::StaticBatch* batch : world.StaticBatches()) members += batch->members;
        return members;
    };
    std::size_t before = merged();
    std::size_t i = 0;
    for (auto _ : state) {  // a deposit is used up and comes back: its merge is rebuilt each time
        auto& o = island.statics[2 + (i++ % 100)]->Object();
        o.SetActive(!o.ActiveSelf());
        renderer.Render(world, backend, {540, 960}, {540, 960}, 0.f);
        const std::size_t now = merged();
        if (now == before) {
            state.SkipWithError("a deposit came and went and no merge changed");
            break;
        }
        before = now;
    }
}
BENCHMARK(BM_StaticMergeRebuild)->Unit(benchmark::kMillisecond);

void BM_TapRaycast(benchmark::State& state) {
    Island island(0);
    Random random(5);
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = island.rt->Scenes().CreateObject("Clickable");
        o.GetTransform().SetLocalPosition({random.Range(-55.f, 55.f), 0.f, random.Range(-45.f, 45.f)});
        o.SetLayer(i % 2 ? 8 : 0);
        if (i % 3 == 0) o.AddComponent<physics::SphereCollider>().radius = 1.f;
        else if (i % 3 == 1) o.AddComponent<physics::BoxCollider>().size = {1.5f, 2.f, 1.5f};
        else o.AddComponent<physics::CapsuleCollider>();
    }
    for (int i = 0; i < 12; ++i) {  // what the tap is aimed at: a deposit among its neighbours
        auto& o = island.rt->Scenes().CreateObject("Target");
        o.GetTransform().SetLocalPosition({4.5f + float(i % 4) * 0.6f, 0.f, -1.f + float(i / 4) * 0.6f});
        o.SetLayer(8);
        o.AddComponent<physics::SphereCollider>().radius = 0.8f;
    }
    auto& physics = physics::PhysicsWorld::Of(*island.rt);
    std::array<physics::RaycastHit, physics::PhysicsWorld::kDefaultMaxHits> hits;
    int found = physics.Raycast(island.camera->ScreenPointToRay({270.f, 480.f}, {540.f, 960.f}), 120.f, (1u << 0) | (1u << 8), hits);
    if (found == 0) {
        state.SkipWithError("the tap's ray hit nothing");
        return;
    }
    for (auto _ : state) {
        const Ray ray = island.camera->ScreenPointToRay({270.f, 480.f}, {540.f, 960.f});
        found = physics.Raycast(ray, 120.f, (1u << 0) | (1u << 8), hits);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["hits"] = found;
}
BENCHMARK(BM_TapRaycast)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
