// Crafting's budgets: a day of offline catch-up in one-second steps with every slot of both
// facilities busy (the whole offline calculation has 50 ms; crafting gets 20 of them), and one
// live tick with every slot busy (5 us), on the shipped recipes of a booted headless game.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchIsland.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

using campfire::eCraftingType;

struct CraftingGame : BenchIsland {
    CraftingGame() : BenchIsland("campfire-crafting-bench", UntilStarted{}) {}

    // Every slot open with a recipe of its facility and inputs for far more than a day.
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
                busy += crafting.SetReceiptToSlot(type, slot.ID(), receipts[i++ % receipts.size()].ID()) ? 1 : 0;
            }
        }
        crafting.ModelTick(0.f);
        return busy;
    }
};

// Slots crafting now (or, with `orSet`, holding a recipe: one that just finished starts again
// on the next step).
int CraftingSlots(campfire::ResourcesCraftingModel& crafting, bool orSet = false) {
    int n = 0;
    for (const auto type : {eCraftingType::Refined, eCraftingType::Items})
        for (const auto& slot : crafting.GetSlotsFor(type)) n += slot.IsCraftInProgress() || (orSet && slot.IsReceiptSet()) ? 1 : 0;
    return n;
}

void BM_OfflineDayOfCraftingEverySlotBusy(benchmark::State& state) {
    CraftingGame game;
    if (!game.Started()) {
        state.SkipWithError("the game never finished its start sequence");
        return;
    }
    const int slots = game.FillEverySlot();
    auto& crafting = game.Get<campfire::ResourcesCraftingModel>();
    auto& resources = game.Get<campfire::ResourcesModel>();
    // The last refinery slot's product, which no slot takes as an input.
    const auto& refinery = crafting.RefineryReceipts();
    const auto refined = refinery[(crafting.RefinerySlots().size() - 1) % refinery.size()].Output().ResourceType;
    const auto item = crafting.WorkbenchReceipts().front().Output().ResourceType;
    const double refinedBefore = resources.ResourceAmount(refined), itemBefore = resources.ResourceAmount(item);
    if (slots < 2 || CraftingSlots(crafting) != slots) {
        state.SkipWithError("not every slot is crafting");
        return;
    }
    crafting.ReplayOffline(3600.0);
    if (CraftingSlots(crafting, true) != slots || !(resources.ResourceAmount(refined) > refinedBefore) ||
        !(resources.ResourceAmount(item) > itemBefore)) {
        const std::string why = "a slot stopped, or an hour away made nothing in a facility: " + std::to_string(CraftingSlots(crafting, true)) +
                                " of " + std::to_string(slots) + ", " + std::to_string(resources.ResourceAmount(refined) - refinedBefore) + " and " +
                                std::to_string(resources.ResourceAmount(item) - itemBefore) + " made";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) crafting.ReplayOffline(24.0 * 3600);
    state.SetLabel(std::to_string(slots) + " slots, 86400 steps");
}
BENCHMARK(BM_OfflineDayOfCraftingEverySlotBusy)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CraftingTickEverySlotBusy(benchmark::State& state) {
    CraftingGame game;
    if (!game.Started()) {
        state.SkipWithError("the game never finished its start sequence");
        return;
    }
    const int slots = game.FillEverySlot();
    auto& crafting = game.Get<campfire::ResourcesCraftingModel>();
    if (slots < 2 || CraftingSlots(crafting) != slots) {
        state.SkipWithError("not every slot is crafting");
        return;
    }
    for (auto _ : state) crafting.ModelTick(1.f / 60);
    state.SetLabel(std::to_string(slots) + " slots");
}
BENCHMARK(BM_CraftingTickEverySlotBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
