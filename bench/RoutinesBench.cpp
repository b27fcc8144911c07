// Stopping one routine among many, as the game does each time a delay restarts (a save's delay
// after every change), and killing one object's tweens among many (an icon on each gathering
// loop): each should cost its own work, not the length of the whole list. And a frame's two
// routine passes over a crowd like the island's: units stepping every frame, many more asleep,
// and an object switched off and on again, whose component stops what it owns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

engine::Routine Waiting() {
    while (true) co_await engine::WaitSeconds{1000.f};
}

// One routine started and stopped while `range` others wait; the pair is timed.
void BM_StopOneRoutineAmong(benchmark::State& state) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto& routines = rt.Routines();
    const auto others = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < others; ++i) routines.Start(Waiting());
    rt.Tick(16667);
    std::size_t frames = 0;
    for (auto _ : state) {
        engine::RoutineHandle h = routines.Start(Waiting());
        const engine::RoutineHandle kept = h;
        routines.Stop(h);
        if (routines.IsRunning(kept) || h) {
            state.SkipWithError("the routine was not stopped");
            return;
        }
        // A frame now and then, as the game has between stops.
        if (++frames % 1000 == 0) {
            state.PauseTiming();
            rt.Tick(16667);
            state.ResumeTiming();
        }
    }
    if (routines.Count() != others) state.SkipWithError("the waiting routines did not stay");
}
BENCHMARK(BM_StopOneRoutineAmong)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

// One object's two tweens made and killed while `range` other objects' tweens run.
void BM_KillOneTargetsTweensAmong(benchmark::State& state) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto& tweens = rt.Tweens();
    for (int i = 0; i < state.range(0); ++i)
        tweens.Scale(rt.Scenes().CreateObject("o").GetTransform(), 2.f, 1000.f).SetLoops(-1, engine::anim::LoopType::Yoyo);
    engine::Transform& mine = rt.Scenes().CreateObject("icon").GetTransform();
    tweens.Update(1.f / 60.f, 1.f / 60.f);
    int frames = 0;
    for (auto _ : state) {
        tweens.Scale(mine, 1.2f, 0.2f);
        tweens.LocalMove(mine, {0.f, 1.f, 0.f}, 0.2f);
        if (tweens.Kill(&mine) != 2) {
            state.SkipWithError("the icon's tweens were not killed");
            return;
        }
        if (++frames % 100 == 0) {  // the frame drops what was killed
            state.PauseTiming();
            tweens.Update(1.f / 60.f / 1000.f, 1.f / 60.f / 1000.f);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_KillOneTargetsTweensAmong)->Arg(100)->Arg(2000)->Unit(benchmark::kNanosecond);

engine::Routine Stepping(std::int64_t& steps) {
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// `range` stepping routines beside four times as many asleep, each frame a component switched
// off and on (its own routine stopped and started again); a frame of a runtime with nothing
// else in it is timed.
void BM_RoutinePassesOfACrowd(benchmark::State& state) {
    struct Owner : engine::Component {};
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto& routines = rt.Routines();
    const auto stepping = state.range(0);
    std::int64_t steps = 0;
    for (std::int64_t i = 0; i < stepping; ++i) {
        routines.Start(Stepping(steps));
        for (int k = 0; k < 4; ++k) routines.Start(Waiting());
    }
    auto& owner = rt.Scenes().CreateObject("owner").AddComponent<Owner>();
    std::int64_t ownersSteps = 0;
    rt.Tick(16667);
    for (auto _ : state) {
        owner.StartRoutine(Stepping(ownersSteps));
        const std::int64_t before = steps;
        rt.Tick(16667);
        owner.Object().SetActive(false);
        owner.Object().SetActive(true);
        if (steps != before + stepping) {
            state.SkipWithError("a stepping routine did not step");
            return;
        }
    }
    if (routines.Count() != static_cast<std::size_t>(stepping * 5)) state.SkipWithError("the crowd did not stay");
}
BENCHMARK(BM_RoutinePassesOfACrowd)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace
