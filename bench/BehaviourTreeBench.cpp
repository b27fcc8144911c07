// One frame of 1,000 behaviour trees of 21 nodes each (the goal is under 1 ms): repeat, selector
// with a lower-priority abort, a self-aborting sequence, a parallel and decorators over cheap
// game-like tasks. Trees are ticked directly so that the figure is the run time's own cost.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::bt::TaskStatus;

// Runs for `ticks` updates, then succeeds; counts its updates.
struct Work : engine::bt::Action {
    int ticks = 0;
    int left = 0;
    long updates = 0;
    void OnStart() override { left = ticks; }
    TaskStatus OnUpdate() override {
        ++updates;
        return left-- > 0 ? TaskStatus::Running : TaskStatus::Success;
    }
    static void Read(Work& w, engine::bt::TaskFields& f) { f.Optional("ticks", w.ticks); }
};

// Asks a bool variable of the blackboard.
struct Check : engine::bt::Conditional {
    std::string var;
    TaskStatus OnUpdate() override {
        return Owner().Variables().Get<bool>(var) ? TaskStatus::Success : TaskStatus::Failure;
    }
    static void Read(Check& c, engine::bt::TaskFields& f) { f.Required("var", c.var); }
};

constexpr const char* kTree = R"({"name": "Bench", "restartWhenComplete": true,
  "variables": [{"name": "alarm", "type": "Bool"}, {"name": "ok", "type": "Bool", "value": true}],
  "root": {"type": "Repeat", "children": [{"type": "Selector", "children": [
    {"type": "Sequence", "abort": "LowerPriority", "children": [{"type": "Check", "var": "alarm"}, {"type": "Work", "ticks": 3}]},
    {"type": "Sequence", "abort": "Self", "children": [
      {"type": "Check", "var": "ok"},
      {"type": "Inverter", "children": [{"type": "Check", "var": "alarm"}]},
      {"type": "Work"},
      {"type": "Parallel", "children": [{"type": "Work", "ticks": 2}, {"type": "Work", "ticks": 4}]},
      {"type": "ForceSuccess", "children": [{"type": "Work", "ticks": 1}]},
      {"type": "Repeat", "count": 2, "children": [{"type": "Work", "ticks": 1}]},
      {"type": "Work", "ticks": 5}, {"type": "Check", "var": "ok"}, {"type": "Work"}]},
    {"type": "Work", "ticks": 2}]}]}})";

void Fail(const char* what) {
    std::fprintf(stderr, "BehaviourTreeBench: %s\n", what);
    std::abort();
}

// The trees of one frame, built, spread over their cycle and checked once to run.
struct Crowd {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    engine::bt::TaskRegistry registry;
    std::vector<engine::bt::BehaviourTree*> trees;

    explicit Crowd(long count) {
        registry.Register<Work>("Work", &Work::Read);
        registry.Register<Check>("Check", &Check::Read);
        engine::bt::TreeLibrary library(registry);
        auto asset = library.Parse(kTree, "Bench");
        if (!asset) Fail("the tree was refused");
        if (asset->nodes.size() < 20) Fail("the tree is smaller than it should be");
        for (long i = 0; i < count; ++i) {
            auto& tree = rt.Scenes().CreateObject("unit").AddComponent<engine::bt::BehaviourTree>();
            tree.SetTree(asset);
            trees.push_back(&tree);
        }
        // Spread the trees over their cycle, so the frame is not the same node in every tree.
        for (std::size_t i = 0; i < trees.size(); ++i)
            for (std::size_t k = 0; k < i % 17; ++k) trees[i]->Tick();
        Verify();
    }
    long Updates() const {
        long n = 0;
        for (auto* t : trees)
            for (int i = 0; i < t->NodeCount(); ++i)
                if (auto* w = dynamic_cast<Work*>(t->TaskAt(i))) n += w->updates;
        return n;
    }
    // Every tree runs and its tasks are updated, including an abort.
    void Verify() {
        const long before = Updates();
        for (int f = 0; f < 30; ++f)
            for (auto* t : trees) t->Tick();
        for (auto* t : trees)
            if (!t->IsRunning()) Fail("a tree stopped running");
        if (Updates() - before < 30L * static_cast<long>(trees.size())) Fail("the trees' tasks are not updated each tick");
        auto* first = trees.front();
        auto* flee = dynamic_cast<Work*>(first->TaskAt(4));  // the lower-priority branch's work
        if (!flee) Fail("node 4 is not the abort branch's task");
        const long fled = flee->updates;
        first->Variables().Set<bool>("alarm", true);
        first->Tick();
        if (flee->updates != fled + 1) Fail("the lower-priority abort did not cut in");
        first->Variables().Set<bool>("alarm", false);
    }
};

void BM_TreesFrame(benchmark::State& state) {
    Crowd crowd(state.range(0));
    for (auto _ : state)
        for (auto* t : crowd.trees) t->Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TreesFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with the caches emptied before it, as on a busy island, where everything else
// a frame touches has pushed the trees' lines out: the figure counts the lines a tick reads.
void BM_TreesFrameFromMemory(benchmark::State& state) {
    Crowd crowd(state.range(0));
    std::vector<unsigned char> flood(48u << 20, 1);
    unsigned sum = 0;
    const long before = crowd.Updates();
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < flood.size(); i += 64) sum += flood[i]++;
        state.ResumeTiming();
        for (auto* t : crowd.trees) t->Tick();
    }
    benchmark::DoNotOptimize(sum);
    if (crowd.Updates() - before < state.iterations() * state.range(0)) Fail("the trees' tasks are not updated each tick");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TreesFrameFromMemory)->Arg(100)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
