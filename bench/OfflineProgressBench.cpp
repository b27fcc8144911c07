// Time away's budgets, on a booted headless game with the shipped content: a week away at the
// largest cap (the bonus granted) with every crafting slot busy (10 ms, and no allocation per
// one-second crafting step), the lucky wheel after a year away (10 us), and one frame of the
// carousel, wheel and VIP ticks together (5 us).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/support/BenchIsland.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "engine/time/Clock.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/offline/CalculateOfflineProgressCommand.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "world/resources/ResourcesModel.h"

namespace {
// Atomic because any thread may allocate. Relaxed order is enough, since the number is just a
// count and guards no other data.
std::atomic<long long> gAllocations{0};
}

// Counts every allocation of the process; the pair below is the whole heap of this benchmark.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for zero bytes with null, which would look like running out of
    // memory here. Asking for one byte keeps the two cases apart.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
// The compiler may call the sized form, so it is replaced too.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using campfire::eCraftingType;

struct OfflineGame : BenchIsland {
    OfflineGame() : BenchIsland("campfire-offline-bench", UntilStarted{}) {}

    // Unlocks the receipts, stocks their inputs and only then unlocks and fills the slots. Returns
    // how many slots accepted their receipt. A type without receipts ends the work at once with 0.
    int FillEverySlot() {
        auto& crafting = Get<campfire::ResourcesCraftingModel>();
        auto& resources = Get<campfire::ResourcesModel>();
        int busy = 0;
        for (const auto type : {eCraftingType::Refined, eCraftingType::Items}) {
            const auto& receipts = crafting.GetReceiptsFor(type);
            if (receipts.empty()) return 0;
            for (const auto& r : receipts) {
                crafting.UnlockReceipt(type, r.ID());
                for (const auto& in : r.Input()) resources.AddResource(in.ResourceType, 1e12);
            }
            std::size_t i = 0;
            for (const auto& slot : crafting.GetSlotsFor(type)) {
                crafting.UnlockSlot(type, slot.ID());
                // The receipts are dealt out in turn and start over when there are more slots than
                // receipts: two receipts over three slots give 0, 1, 0.
                busy += crafting.SetReceiptToSlot(type, slot.ID(), receipts[i++ % receipts.size()].ID()) ? 1 : 0;
            }
        }
        crafting.ModelTick(0.f);
        return busy;
    }
};

void BM_WeekAwayLargestCapEverySlotBusy(benchmark::State& state) {
    // A game of its own, booted before the timing, keeps the advanced clock and the filled slots
    // away from the other benchmarks.
    OfflineGame game;
    if (!game.Started()) {
        state.SkipWithError("the game never finished its start sequence");
        return;
    }
    game.Get<campfire::TutorialModel>().CompleteAllTutorials(false);  // nothing is paid before the sales tutorial
    const int slots = game.FillEverySlot();
    auto& offline = game.Get<campfire::OfflineProgressModel>();
    offline.ActivateOfferBonus();
    auto& crafting = game.Get<campfire::ResourcesCraftingModel>();
    auto& clock = game.game->Runtime().WallClock();
    auto& injector = game.game->Runtime().Injection();

    // Allocations of single one-second steps once warm.
    crafting.ReplayOffline(60.0);
    const long long before = gAllocations.load();
    for (int i = 0; i < 1000; ++i) crafting.ModelTickByOffline(1.f);
    // The count covers the whole process, so an allocation by another thread in this stretch is
    // included. 500 allocations over the 1000 steps would give 0.5.
    const double perStep = static_cast<double>(gAllocations.load() - before) / 1000.0;

    for (auto _ : state) {
        // Each iteration moves the clock on by another 604,800 seconds, so the five together pass
        // 35 days.
        clock.Advance(7.0 * 24 * 3600);
        offline.Initialize();
        campfire::CalculateOfflineProgressCommand(injector).Execute();
        // The cap is in minutes and the time away in seconds. A cap of 480 minutes is 28,800
        // seconds and passes from 28,799 up; the second of slack allows for rounding.
        if (offline.OfflineTimeInSeconds() < offline.GetMaxOfflineTime() * 60.f - 1.f) {
            state.SkipWithError("the cap was not reached");
            break;
        }
    }
    state.counters["allocs_per_step"] = perStep;
    // The label shows the last iteration's time away. Steps are one second long, so the seconds
    // are also the number of steps.
    state.SetLabel(std::to_string(slots) + " slots, " + std::to_string(static_cast<int>(offline.OfflineTimeInSeconds())) + " steps");
}
BENCHMARK(BM_WeekAwayLargestCapEverySlotBusy)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WheelAfterAYearAway(benchmark::State& state) {
    OfflineGame game;
    auto& wheel = game.Get<campfire::RewardedLuckyWheelModel>();
    for (auto _ : state) {
        // The takes empty the stock, and the tick must fill it again. The check below makes sure
        // of that, so the next iteration also starts from a full wheel.
        for (int i = 0; i < wheel.TotalSpins(); ++i) wheel.TakeSpin();
        // The year is handed over directly as 31,536,000 seconds, a number a float holds exactly,
        // so the game's clock is not involved.
        wheel.OfflineTick(365.f * 24 * 3600);
        if (wheel.AvailableSpins() != wheel.TotalSpins()) {
            state.SkipWithError("a year away did not refill the wheel");
            break;
        }
    }
    state.SetLabel("the stock emptied, then a year away (includes the takes)");
}
BENCHMARK(BM_WheelAfterAYearAway)->Unit(benchmark::kMicrosecond);

void BM_BonusTicksOneFrame(benchmark::State& state) {
    OfflineGame game;
    auto& carousel = game.Get<campfire::RewardedCarouselModel>();
    auto& wheel = game.Get<campfire::RewardedLuckyWheelModel>();
    auto& vip = game.Get<campfire::VipBonusModel>();
    // A taken spin and a running bonus give the timers something to count down. With all of them
    // at rest, the check in the loop would stop the benchmark.
    wheel.TakeSpin();
    carousel.ActivateBonus(campfire::eCarouselBonusType::GatherSpeed);
    // Five timers are added up, and a change in the sum is taken as proof of counting. It does not
    // show which of them moved. Both readings of the sum are part of the measured time.
    auto timers = [&] {
        return static_cast<double>(carousel.CurrentTimeLeft()) + wheel.RVTimerCooldown() + wheel.FreeTimerCooldown() +
               vip.CooldownTimeLeft() + vip.AvailabilityTimeLeft();
    };
    for (auto _ : state) {
        const double before = timers();
        carousel.ModelTick(1.f / 60.f);
        wheel.ModelTick(1.f / 60.f);
        vip.ModelTick(1.f / 60.f);
        if (timers() == before) {
            state.SkipWithError("no timer counted down");
            break;
        }
    }
}
BENCHMARK(BM_BonusTicksOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
