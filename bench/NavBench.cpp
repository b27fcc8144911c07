// The island's navigation mesh: the build at map load and the queries units will make.
#include <benchmark/benchmark.h>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"
#include "world/map/IslandMesh.h"

namespace {

using namespace engine;

nav::NavGeometry IslandGeometry(int obstacles) {
    nav::NavGeometry g;
    campfire::IslandShape shape;
    shape.radius = {60.f, 50.f};
    g.AddWalkable(campfire::IslandMesh::Build(shape), glm::mat4(1.f), -0.3f);
    Random random(9);
    for (int i = 0; i < obstacles; ++i) {
        const glm::vec3 p{random.Range(-50.f, 50.f), 1.f, random.Range(-40.f, 40.f)};
        if (glm::length(glm::vec2(p.x - 3.f, p.z)) < 6.f) continue;  // the camp stays open
        g.AddObstacleBox(p, {1.2f, 2.f, 1.2f}, glm::mat4(1.f));
    }
    return g;
}

void BM_NavMeshBuild(benchmark::State& state) {
    const nav::NavGeometry geometry = IslandGeometry(static_cast<int>(state.range(0)));
    {
        nav::NavMesh check;
        if (!check.Build(geometry) || check.PolygonCount() == 0) {
            state.SkipWithError("the geometry built no navigation mesh");
            return;
        }
    }
    int polygons = 0;
    for (auto _ : state) {
        nav::NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(geometry));
        polygons = mesh.PolygonCount();
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
}
BENCHMARK(BM_NavMeshBuild)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_NavPathAcrossTheIsland(benchmark::State& state) {
    nav::NavMesh mesh;
    mesh.Build(IslandGeometry(300));
    if (mesh.FindPath({-30.f, 0.f, -20.f}, {30.f, 0.f, 20.f}).corners.empty()) {
        state.SkipWithError("no path across the island");
        return;
    }
    Random random(4);
    std::size_t corners = 0;
    for (auto _ : state) {
        const glm::vec3 from{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        const glm::vec3 to{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        corners += mesh.FindPath(from, to).corners.size();
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_NavPathAcrossTheIsland)->Unit(benchmark::kMicrosecond);

void BM_NavNearestPoint(benchmark::State& state) {
    nav::NavMesh mesh;
    mesh.Build(IslandGeometry(300));
    if (!mesh.NearestPoint({0.f, 0.f, 0.f}, 2.f)) {
        state.SkipWithError("no point of the mesh near the island's middle");
        return;
    }
    Random random(6);
    for (auto _ : state) benchmark::DoNotOptimize(mesh.NearestPoint({random.Range(-50.f, 50.f), 0.f, random.Range(-40.f, 40.f)}, 2.f));
}
BENCHMARK(BM_NavNearestPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
