// The island's navigation mesh: the build at map load and the queries units will make. The goal
// for a path is read on Map_1's own mesh, across the island, at the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/support/BenchIsland.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/random/Random.h"
#include "world/map/IslandMesh.h"

namespace {

using namespace engine;

// The fixed seed gives the same layout at each call, so results can be compared between runs. The
// count is of tries, not of boxes, since those near the camp are dropped. The first 300 tries of a
// 1000-try layout are those of the 300-try one, because both coordinates are drawn before a try
// can be dropped.
nav::NavGeometry IslandGeometry(int obstacles) {
    nav::NavGeometry g;
    campfire::IslandShape shape;
    shape.radius = {60.f, 50.f};
    g.AddWalkable(campfire::IslandMesh::Build(shape), glm::mat4(1.f), -0.3f);
    Random random(9);
    for (int i = 0; i < obstacles; ++i) {
        const glm::vec3 p{random.Range(-50.f, 50.f), 1.f, random.Range(-40.f, 40.f)};
        // The distance is measured on the ground from x = 3, z = 0. A box at x = 8, z = 3 lies
        // about 5.8 away and is dropped; one at x = 9, z = 0 lies exactly 6 away and is kept.
        if (glm::length(glm::vec2(p.x - 3.f, p.z)) < 6.f) continue;  // the camp stays open
        g.AddObstacleBox(p, {1.2f, 2.f, 1.2f}, glm::mat4(1.f));
    }
    return g;
}

void BM_NavMeshBuild(benchmark::State& state) {
    // The geometry is made once, ahead of the loop, so gathering triangles and placing boxes is
    // not part of the build time.
    const nav::NavGeometry geometry = IslandGeometry(static_cast<int>(state.range(0)));
    {
        // A trial build reports bad geometry before anything is timed. Its mesh is gone by the
        // time the loop starts.
        nav::NavMesh check;
        if (!check.Build(geometry) || check.PolygonCount() == 0) {
            state.SkipWithError("the geometry built no navigation mesh");
            return;
        }
    }
    int polygons = 0;
    for (auto _ : state) {
        // A new mesh for each iteration keeps one build from reusing what the last one left.
        // Making and destroying the object is therefore inside the measured time.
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
    // This proves one fixed way before timing. The random ends in the loop are not filtered, so a
    // query that finds no full path counts in the mean as well.
    if (mesh.FindPath({-30.f, 0.f, -20.f}, {30.f, 0.f, 20.f}).corners.empty()) {
        state.SkipWithError("no path across the island");
        return;
    }
    Random random(4);
    std::size_t corners = 0;
    for (auto _ : state) {
        // The ends are drawn inside the timed loop, so four random numbers are part of each
        // measurement. This call returns a new path each time, while the benchmarks that pass a
        // path in reuse one object.
        const glm::vec3 from{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        const glm::vec3 to{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        corners += mesh.FindPath(from, to).corners.size();
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_NavPathAcrossTheIsland)->Unit(benchmark::kMicrosecond);

// The questions haulers and waiting slimes ask: the same few paths again and again (each leg of
// eight back-and-forth ways across the island, in turn).
void BM_NavPathAskedAgain(benchmark::State& state) {
    nav::NavMesh mesh;
    mesh.Build(IslandGeometry(300));
    Random random(8);
    std::vector<std::pair<glm::vec3, glm::vec3>> legs;
    // Ways are taken when their ends are more than 30 apart and the path is complete in both
    // directions. Each adds two legs, so 16 legs are eight ways. The limit of 200 tries ends the
    // search on a mesh that offers too few, and the check below then skips the benchmark.
    for (int i = 0; i < 200 && legs.size() < 16; ++i) {
        const glm::vec3 a{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        const glm::vec3 b{random.Range(-40.f, 40.f), 0.f, random.Range(-30.f, 30.f)};
        if (glm::distance(a, b) > 30.f && mesh.FindPath(a, b).Complete() && mesh.FindPath(b, a).Complete()) {
            legs.push_back({a, b});
            legs.push_back({b, a});
        }
    }
    if (legs.size() < 16) {
        state.SkipWithError("too few complete ways across the island");
        return;
    }
    nav::NavPath path;
    std::size_t next = 0, corners = 0;
    for (auto _ : state) {
        // A way's two legs are neighbours in the list, so the walk goes a to b, then b to a, then
        // on to the next way. Leg 16 is leg 0 again, which makes each question come back after 16
        // queries.
        const auto& [from, to] = legs[next++ % legs.size()];
        mesh.FindPath(from, to, path);
        if (!path.Complete()) {
            state.SkipWithError("a way asked again came back incomplete");
            return;
        }
        corners += path.corners.size();
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_NavPathAskedAgain)->Unit(benchmark::kMicrosecond);

void BM_NavNearestPoint(benchmark::State& state) {
    nav::NavMesh mesh;
    mesh.Build(IslandGeometry(300));
    if (!mesh.NearestPoint({0.f, 0.f, 0.f}, 2.f)) {
        state.SkipWithError("no point of the mesh near the island's middle");
        return;
    }
    Random random(6);
    // The points are drawn over the whole rectangle, so some may have no mesh near them. Those
    // queries are timed like the rest.
    for (auto _ : state) benchmark::DoNotOptimize(mesh.NearestPoint({random.Range(-50.f, 50.f), 0.f, random.Range(-40.f, 40.f)}, 2.f));
}
BENCHMARK(BM_NavNearestPoint)->Unit(benchmark::kMicrosecond);

// Map_1 as the game loads it: pairs of points of the camp's walkable part far apart (at least
// 70% of its widest span found), each path timed alone; the counters give the mean and the 99th percentile.
void BM_NavPathAcrossMap1(benchmark::State& state) {
    // Declared first and so destroyed last: the game stays alive for as long as the mesh below is
    // used.
    BenchIsland island("campfire-nav-bench", 4000, 30);
    if (!island.game->Runtime().Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    const nav::NavMesh& mesh = nav::NavWorld::Of(island.game->Runtime()).Mesh();
    Random random(12);
    // The part of the island a unit at the camp can walk today (gates closed, no bridge).
    const auto camp = mesh.NearestPoint({4.5f, 0.f, -1.f}, 10.f);
    if (!camp) {
        state.SkipWithError("no mesh at the camp");
        return;
    }
    std::vector<glm::vec3> points;
    // Up to 20,000 draws over a square of 160 by 160 look for 400 points. A draw is dropped when
    // no mesh is near it or when the camp cannot reach the point, so pieces of mesh cut off from
    // the camp give no pairs.
    for (int i = 0; i < 20000 && points.size() < 400; ++i)
        if (auto p = mesh.NearestPoint({random.Range(-80.f, 80.f), 0.f, random.Range(-80.f, 80.f)}, 3.f); p && mesh.Reachable(*camp, *p))
            points.push_back(*p);
    // Comparing all points with each other takes up to 160,000 distances, paid before the timing
    // starts.
    float widest = 0.f;
    for (const auto& a : points)
        for (const auto& b : points) widest = std::max(widest, glm::distance(a, b));
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    // Stepping j by 7 limits how many pairs one start can give: with 400 points the first start
    // tries 57 partners, so filling 256 pairs takes at least five starts. A step of 1 could fill
    // the list from a single corner of the island.
    for (std::size_t i = 0; i < points.size() && pairs.size() < 256; ++i)
        for (std::size_t j = i + 1; j < points.size() && pairs.size() < 256; j += 7)
            if (glm::distance(points[i], points[j]) >= 0.7f * widest && mesh.FindPath(points[i], points[j]).Complete())
                pairs.push_back({points[i], points[j]});
    if (pairs.size() < 32) {
        state.SkipWithError("too few complete paths across the island");
        return;
    }
    std::vector<double> micros;
    // Room for 1,048,576 samples up front, so the vector does not move its contents while the loop
    // runs unless there are more iterations than that.
    micros.reserve(1 << 20);
    nav::NavPath path;
    std::size_t next = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[next++ % pairs.size()];
        // The clock is read right around the query, so storing the sample stays out of the
        // percentiles. The benchmark's own time per iteration does include it, along with both
        // clock reads.
        const auto t0 = std::chrono::steady_clock::now();
        mesh.FindPath(from, to, path);
        const auto t1 = std::chrono::steady_clock::now();
        corners += path.corners.size();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(corners);
    // The percentile and the worst value are read by position, so the samples must be sorted
    // first. With 1000 samples the 99th percentile is at index 990; with 50 it is at index 49, the
    // same as the worst.
    std::sort(micros.begin(), micros.end());
    double total = 0.0;
    for (double m : micros) total += m;
    state.counters["meanUs"] = micros.empty() ? 0.0 : total / static_cast<double>(micros.size());
    state.counters["p99Us"] = micros.empty() ? 0.0 : micros[micros.size() * 99 / 100];
    state.counters["worstUs"] = micros.empty() ? 0.0 : micros.back();
    state.counters["spanM"] = widest;
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_NavPathAcrossMap1)->Unit(benchmark::kMicrosecond);

}  // namespace
