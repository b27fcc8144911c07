// The expedition scene: a frame of its road, obstacle pieces, hero and boss under their trees;
// the switch there and back; what a hundred trips leave in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchIsland.h"
#include "bench/support/ThreadCpu.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/mode/PickaxeModeController.h"
#include "ui/navigation/IPickaxeMode.h"
#ifdef CAMPFIRE_HAS_WINDOW
#include <GLES3/gl3.h>

#include "bench/support/BenchWindow.h"
#include "bench/support/WindowedFrame.h"
#endif

namespace {

using campfire::PickaxeModel;
using campfire::ePickaxeMode;

// Both go to each BenchIsland in this file: the load limit first, the settling ticks second. One
// value for every benchmark lets their numbers start from the same state.
constexpr int kLoadTicks = 4000;
constexpr int kSettleTicks = 60;

// Enters as the navigation bar does and ticks until the scene is in.
bool Enter(BenchIsland& island) {
    island.Get<campfire::IPickaxeMode>().SwitchToPickaxeMode();
    auto& pickaxe = island.Get<PickaxeModel>();
    // The wait is bounded: 600 ticks of 16667 microseconds are ten game seconds, so a scene that
    // fails to load ends in false rather than a hang. A scene that is already loaded costs no tick
    // here.
    for (int i = 0; i < 600 && !pickaxe.IsPickaxeLoaded(); ++i) island.game->Tick(16667);
    // One more frame after the load, so the first frame with the scene in falls to the entry and
    // not to the caller's measurements.
    island.game->Tick(16667);
    return pickaxe.IsPickaxeActive() && pickaxe.IsPickaxeLoaded();
}

// Keeps the expedition busy: a loot run (arg 0) or a boss fight (arg 1) started again whenever
// the last one ended.
void KeepBusy(PickaxeModel& pickaxe, bool fight) {
    // A run or fight still going is left alone, so calling this before every frame starts
    // something new only once the mode is back to Idle.
    if (pickaxe.CurrentMode() != ePickaxeMode::Idle) return;
    if (fight) {
        // Clears the wait between fights and goes back to index 0 before the switch. Without the
        // reset a later fight could meet a cooldown or another boss, and frames of one benchmark
        // would no longer be alike.
        pickaxe.SaveData->PickaxeBattle->BossCooldownLeft = 0.f;
        pickaxe.SaveData->PickaxeBattle->CurrentBossIndex = 0;
        pickaxe.SwitchToBossFightMode();
    } else {
        pickaxe.SwitchToLootMode();
    }
}

long ResidentKb() {
    // Linux statm gives its sizes in pages, total first and resident second. If the file can't be
    // opened or parsed the result is 0, which a caller can't tell from a real reading.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // Pages to kilobytes for 4 KB pages: 2500 resident pages give 10000.
    return resident * 4;
}

// The game's own work in one expedition frame (headless: no drawing), main thread CPU.
void BM_ExpeditionFrame(benchmark::State& state) {
    BenchIsland island("campfire-expedition-bench", kLoadTicks, kSettleTicks);
    if (!Enter(island)) {
        state.SkipWithError("the expedition did not load");
        return;
    }
    auto& pickaxe = island.Get<PickaxeModel>();
    const bool fight = state.range(0) != 0;
    double worst = 0.0, total = 0.0;
    for (auto _ : state) {
        // Starting a new run or fight is kept out of both clocks: the benchmark's timer is paused
        // and the CPU reading is taken after it.
        state.PauseTiming();
        KeepBusy(pickaxe, fight);
        state.ResumeTiming();
        const double before = ThreadCpuMicros();
        island.game->Tick(16667);
        const double spent = ThreadCpuMicros() - before;
        // Checked before the sums, so a frame that closed the expedition adds nothing to the mean
        // or the worst.
        if (!pickaxe.IsPickaxeActive()) {
            state.SkipWithError("the expedition closed");
            break;
        }
        total += spent;
        worst = std::max(worst, spent);
    }
    // The mean per frame; the floor of 1 keeps the division defined when no iteration was
    // completed.
    state.counters["cpuUs"] = total / std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["worstCpuUs"] = worst;
}
// The argument picks the loot run (0) or the boss fight (1). The count is fixed so both cover the
// same stretch: 3000 frames are 50 game seconds.
BENCHMARK(BM_ExpeditionFrame)->ArgName("fight")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The first entry of a run (the scene loads) and the later ones, in wall time from the signal to
// the frame after the scene is in.
void BM_ExpeditionSwitch(benchmark::State& state) {
    BenchIsland island("campfire-expedition-switch-bench", kLoadTicks, kSettleTicks);
    auto& pickaxe = island.Get<PickaxeModel>();
    auto& mode = island.Get<campfire::IPickaxeMode>();
    using Clock = std::chrono::steady_clock;
    // Started after the island is up, so firstMs holds the switch, the loading ticks and the one
    // after them, but not the island's own boot.
    const auto first = Clock::now();
    if (!Enter(island)) {
        state.SkipWithError("the expedition did not load");
        return;
    }
    const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    double worstLater = 0.0;
    for (auto _ : state) {
        // Leaving and its frame come before the inner clock starts. worstLaterMs therefore covers
        // the way in alone, while the benchmark's own time covers both ways.
        mode.SwitchToIdleMode();
        island.game->Tick(16667);
        const auto start = Clock::now();
        mode.SwitchToPickaxeMode();
        // A single tick is enough for a later entry, with no wait for loading as in Enter; the
        // check below reports an entry that needed more.
        island.game->Tick(16667);
        worstLater = std::max(worstLater, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!pickaxe.IsPickaxeActive()) state.SkipWithError("a later entry did not enter");
    }
    state.counters["firstMs"] = firstMs;
    state.counters["worstLaterMs"] = worstLater;
}
BENCHMARK(BM_ExpeditionSwitch)->Unit(benchmark::kMillisecond)->Iterations(50);

// A hundred trips there and back after the first: the resident memory they add.
void BM_HundredTrips(benchmark::State& state) {
    BenchIsland island("campfire-expedition-trips-bench", kLoadTicks, kSettleTicks);
    auto& mode = island.Get<campfire::IPickaxeMode>();
    auto& pickaxe = island.Get<PickaxeModel>();
    if (!Enter(island)) {
        state.SkipWithError("the expedition did not load");
        return;
    }
    // The first trip is finished and given half a second of game time before memory is read, so
    // the cost of loading the scene is not counted as growth.
    mode.SwitchToIdleMode();
    for (int i = 0; i < 30; ++i) island.game->Tick(16667);
    long grown = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        // Declared outside the loop because its value after a break tells how far it got: a failed
        // entry on the fortieth trip leaves 39, and the benchmark is skipped.
        int trips = 0;
        for (; trips < 100; ++trips) {
            mode.SwitchToPickaxeMode();
            island.game->Tick(16667);
            if (!pickaxe.IsPickaxeActive()) break;
            mode.SwitchToIdleMode();
            island.game->Tick(16667);
        }
        if (trips < 100) {
            state.SkipWithError("a trip did not enter the expedition");
            break;
        }
        // Signed, since the resident size may also shrink over the trips.
        grown = ResidentKb() - before;
    }
    state.counters["rssGrowthKb"] = static_cast<double>(grown);
}
// One iteration is already the hundred trips; more would measure growth from a process that has
// made them before, and keep only the last figure.
BENCHMARK(BM_HundredTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef CAMPFIRE_HAS_WINDOW
// The expedition as the window draws it at 540x960: its draw calls and the frame's CPU.
void BM_ExpeditionWindowedFrame(benchmark::State& state) {
    // Must come before the window is made, as SDL reads the variable when its video starts. A
    // driver chosen by the caller is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BenchIsland island("campfire-expedition-window-bench", kLoadTicks, kSettleTicks);
    auto& rt = island.game->Runtime();
    if (!Enter(island)) {
        state.SkipWithError("the expedition did not load");
        return;
    }
    auto& pickaxe = island.Get<PickaxeModel>();
    const bool fight = state.range(0) != 0;
    BenchWindow win(rt, 0);
    if (!win.Ready()) {
        state.SkipWithError(win.error.c_str());
        return;
    }
    WindowedFrame frame(rt, *win.renderer, win.world);
    float t = 0.f;
    // Half a second of drawing before the measurement, so first-use work such as uploads does not
    // land in the counted frames.
    for (int i = 0; i < 30; ++i) frame.Draw(t += 1.f / 60.f);
    glFinish();
    double tickCpu = 0.0, drawCpu = 0.0;
    int drawCalls = 0, canvasDrawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeepBusy(pickaxe, fight);
        state.ResumeTiming();
        const double before = ThreadCpuMicros();
        island.game->Tick(16667);
        // One reading closes the tick and opens the draw, so the two costs meet without a gap or
        // an overlap.
        const double ticked = ThreadCpuMicros();
        const auto stats = frame.Draw(t += 1.f / 60.f);
        drawCpu += ThreadCpuMicros() - ticked;
        tickCpu += ticked - before;
        if (stats.drawCalls == 0 || !pickaxe.IsPickaxeActive()) {
            state.SkipWithError("the expedition drew nothing");
            break;
        }
        // The peak over the run, as the number of visible pieces changes from frame to frame. The
        // world's draws and the renderer's last-frame draws are kept as separate counters.
        drawCalls = std::max(drawCalls, stats.drawCalls);
        canvasDrawCalls = std::max(canvasDrawCalls, win.renderer->LastFrameStats().drawCalls);
        state.PauseTiming();
        // Waits for GL to finish this frame outside the timing, so its queued work is not paid for
        // by the next one.
        glFinish();
        state.ResumeTiming();
    }
    const double frames = std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["tickCpuUs"] = tickCpu / frames;
    state.counters["drawCpuUs"] = drawCpu / frames;
    state.counters["worldDrawCalls"] = drawCalls;
    state.counters["rendererDrawCalls"] = canvasDrawCalls;
}
BENCHMARK(BM_ExpeditionWindowedFrame)->ArgName("fight")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);
#endif

}  // namespace
