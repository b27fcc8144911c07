// Lists that grow with play or with a script: a tick over many waiting souls, and loading a long
// input script whose steps come in reverse order. Both must grow linearly (n log n at most).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/support/BenchIsland.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputScript.h"
#include "world/souls/MapSoulsModel.h"

namespace {

using engine::input::InputQueue;
using engine::input::InputScript;
using engine::input::KeyEvent;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "LongListsBench: %s\n", what);
    std::abort();
}

void FillReversed(InputScript& script, int n) {
    for (int i = 0; i < n; ++i) script.Add(static_cast<double>(n - i), KeyEvent{KeyEvent::Key::Back});
}

void BM_InputScriptLoadReversed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    {
        InputScript script;
        FillReversed(script, n);
        InputQueue queue;
        script.Feed(1.5, queue);
        if (script.Pending() != static_cast<std::size_t>(n - 1) || queue.Drain().size() != 1)
            Fail("the reversed script does not feed its earliest step first");
    }
    InputQueue queue;
    for (auto _ : state) {
        InputScript script;
        FillReversed(script, n);
        script.Feed(0.0, queue);  // puts the steps in order, feeds none
        benchmark::DoNotOptimize(script.Pending());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_InputScriptLoadReversed)->RangeMultiplier(4)->Range(1 << 10, 200000)->Complexity();

// Half the souls are released each tick, spread through the list.
void BM_SoulsTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    static BenchIsland island("campfire-souls-bench", 1200, 30);
    auto& souls = island.game->Runtime().Injection().Get<campfire::MapSoulsModel>();
    auto fill = [&] {
        souls.SaveData->Souls.clear();
        for (int i = 0; i < n; ++i) souls.SaveData->Souls.push_back({0, i % 2 ? 100.f : 0.f});
    };
    fill();
    souls.Tick(0.01f);
    if (souls.SaveData->Souls.size() != static_cast<std::size_t>(n / 2)) Fail("a tick did not release the souls due");
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        souls.Tick(0.01f);
    }
    souls.SaveData->Souls.clear();
    state.SetComplexityN(n);
}
BENCHMARK(BM_SoulsTick)->RangeMultiplier(4)->Range(1 << 10, 400000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
