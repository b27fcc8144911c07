// The scene's update and late update over a synthetic tree: 1,000 objects of which 100 carry a
// component that updates (the rest carry components that only hold data), against the 100
// alone. The step should cost the 100 either way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#ifndef CAMPFIRE_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define CAMPFIRE_CONTENT_DIR "content"
#endif

namespace {

// The counters let SceneUpdate prove that both passes reach each component.
struct Ticking : engine::Component {
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

struct Holding : engine::Component {
    float value = 0.f;
};

// `updating` must be above zero and divide `objects`. With 1000 and 100 the step is 10, so objects
// 0, 10, ... 990 tick. With 250 and 100 it would be 2, giving 125 ticking objects, which the count
// check refuses.
void SceneUpdate(benchmark::State& state, int objects, int updating) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR, .seed = 1, .workerThreads = 1}};
    auto& scenes = rt.Scenes();
    std::vector<Ticking*> ticking;
    auto& root = scenes.CreateObject("Root");
    const int step = objects / updating;
    for (int i = 0; i < objects; ++i) {
        auto& o = scenes.CreateObject("Object" + std::to_string(i), &root);
        // Ticking objects carry the two data components as well, so both benchmarks have the same
        // make-up per object.
        o.AddComponent<Holding>();
        o.AddComponent<Holding>();
        if (i % step == 0) ticking.push_back(&o.AddComponent<Ticking>());
    }
    // Start and one full frame run before timing, so first-frame work is not measured and each
    // counter must stand at exactly 1.
    scenes.RunStart();
    scenes.RunUpdate();
    scenes.RunLateUpdate();
    for (const Ticking* t : ticking)
        if (t->updates != 1 || t->lateUpdates != 1) {
            state.SkipWithError("an updating component was not updated exactly once");
            return;
        }
    if (static_cast<int>(ticking.size()) != updating) {
        state.SkipWithError("wrong count of updating components");
        return;
    }
    for (auto _ : state) {
        scenes.RunUpdate();
        scenes.RunLateUpdate();
    }
    state.counters["objects"] = objects;
    state.counters["updating"] = static_cast<double>(ticking.size());
}

// Both tick 100 components, so a gap between the two times is the cost of the 900 objects that do
// not update.
void BM_SceneUpdate1000ObjectsOf100Updating(benchmark::State& state) { SceneUpdate(state, 1000, 100); }
void BM_SceneUpdate100ObjectsAllUpdating(benchmark::State& state) { SceneUpdate(state, 100, 100); }
BENCHMARK(BM_SceneUpdate1000ObjectsOf100Updating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneUpdate100ObjectsAllUpdating)->Unit(benchmark::kMicrosecond);

}  // namespace
