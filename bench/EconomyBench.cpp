// The island economy's hot paths, per operation: balance formula evaluation (some callers
// evaluate every frame) and a resource add / take / sell cycle through the real models and the
// real sale command of a booted headless game.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/support/BenchIsland.h"
#include "config/BalanceFormula.h"
#include "config/FacilityBalanceFormula.h"
#include "base/json/TryEnum.h"
#include "world/storage/StorageModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/SellResourceSignal.h"

namespace {

using campfire::BalanceFormula;
using campfire::eFormulaType;

BalanceFormula Formula(eFormulaType kind) {
    BalanceFormula f;
    f.FormulaType = kind;
    f.A = 50;
    f.B = 1.1;
    f.C = 1000;
    f.D = 1.5;
    return f;
}

void BM_FormulaGetValue(benchmark::State& state) {
    const auto kind = static_cast<eFormulaType>(state.range(0));
    const BalanceFormula f = Formula(kind);
    if (!std::isfinite(f.GetValue(5))) {
        state.SkipWithError("the formula gave no number");
        return;
    }
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.GetValue(level));
        level = (level + 1) & 63;
    }
    state.SetLabel(campfire::TryEnum<eFormulaType>::Text(kind));
}
BENCHMARK(BM_FormulaGetValue)
    ->Arg(static_cast<int>(eFormulaType::MulByLevel_PlusB))
    ->Arg(static_cast<int>(eFormulaType::SurvivorLevelExp))
    ->Arg(static_cast<int>(eFormulaType::EnemyBaseHealth))
    ->Arg(static_cast<int>(eFormulaType::SurvivorCritChance))
    ->Arg(static_cast<int>(eFormulaType::DepositCapacity));

void BM_FormulaByHealthAndPrice(benchmark::State& state) {
    BalanceFormula regen = Formula(eFormulaType::HealthRegen);
    BalanceFormula price = Formula(eFormulaType::SurvivorAbilityPrice);
    if (!std::isfinite(regen.GetValueBySurvivorHealth(100, true)) || !std::isfinite(price.GetValueWithMultiplier(7, 0.9f))) {
        state.SkipWithError("a formula gave no number");
        return;
    }
    float health = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(regen.GetValueBySurvivorHealth(health, true));
        benchmark::DoNotOptimize(price.GetValueWithMultiplier(7, 0.9f));
        health += 0.25f;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FormulaByHealthAndPrice);

// A headless game on its shipped content, booted once (the consent accepted as a scripted run
// accepts it: the game context, and its models, exist only past the consent screen).
struct BootedGame : BenchIsland {
    BootedGame() : BenchIsland("campfire-economy-bench", UntilStarted{}) {}
};

void BM_ResourceAddTakeSellCycle(benchmark::State& state) {
    BootedGame game;
    if (!game.Started()) {
        state.SkipWithError("the game never finished its start sequence");
        return;
    }
    auto& resources = game.Get<campfire::ResourcesModel>();
    auto& wallet = game.Get<campfire::StorageModel>();
    auto& sell = game.Get<campfire::SellResourceSignal>();
    campfire::Resource* wood = resources.GetResource(campfire::eResourceItem::Wood);
    if (!wood) {
        state.SkipWithError("no wood resource");
        return;
    }
    auto cycle = [&] {
        resources.AddResource(campfire::eResourceItem::Wood, 12.4, false);
        resources.TakeResource(campfire::eResourceItem::Wood, 2);
        const double units = wood->GetResourceByPercent(0.5f);
        sell.Dispatch(campfire::SellResourceData{wood->ResourceType(), units, wood->GetSalesIncome(0.5f), {}});
    };
    // One cycle first: the sale must pay coins and take the wood it sold.
    const double coins = wallet.Count(campfire::eStorageItem::Soft);
    const double woodBefore = wood->Amount();
    cycle();
    if (!(wallet.Count(campfire::eStorageItem::Soft) > coins) || !(wood->Amount() < woodBefore + 10.0)) {
        state.SkipWithError("the sale paid nothing or sold no wood");
        return;
    }
    for (auto _ : state) {
        const double paid = wallet.Count(campfire::eStorageItem::Soft);
        cycle();
        // Every sale pays: the economy ran, not only the routines around it.
        if (!(wallet.Count(campfire::eStorageItem::Soft) > paid)) {
            state.SkipWithError("a sale paid nothing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
    state.SetLabel("add + take + sale");
}
BENCHMARK(BM_ResourceAddTakeSellCycle);

}  // namespace
