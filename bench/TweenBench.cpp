// Cost of ticking running UI motion: N scene objects, each with a scale tween and a sequence
// of moves, advanced one 60 Hz frame at a time.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto& tweens = rt.Tweens();
    std::vector<engine::Transform*> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(&rt.Scenes().CreateObject("o").GetTransform());
    for (auto* tr : objects) {
        tweens.Scale(*tr, 2.f, 1.f).SetLoops(-1, engine::anim::LoopType::Yoyo).SetEase(engine::anim::EaseCurve::InOutSine);
        auto seq = tweens.NewSequence();
        seq.Append(tweens.LocalMove(*tr, {1.f, 0.f, 0.f}, 0.5f)).Append(tweens.LocalMove(*tr, {0.f, 1.f, 0.f}, 0.5f));
    }
    // One step first: every object's scale must move.
    tweens.Update(1.f / 60.f, 1.f / 60.f);
    for (auto* tr : objects)
        if (tr->LocalScale().x == 1.f) {
            state.SkipWithError("a scale tween did not move its object");
            return;
        }
    for (auto _ : state) tweens.Update(1.f / 60.f / 1000.f, 1.f / 60.f / 1000.f);  // tiny steps: nothing ends
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000)->Arg(2000);

}  // namespace
