// The island economy's hot paths, per operation: balance formula evaluation (some callers
// evaluate every frame) and a resource add / take / sell cycle through the real models and the
// real sale command of a booted headless game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/BalanceFormula.h"
#include "config/FacilityBalanceFormula.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "ui/json/TryEnum.h"
#include "world/currencies/StorageModel.h"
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
    float health = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(regen.GetValueBySurvivorHealth(health, true));
        benchmark::DoNotOptimize(price.GetValueWithMultiplier(7, 0.9f));
        health += 0.25f;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FormulaByHealthAndPrice);

// A headless game on its shipped content, booted once.
class BootedGame {
public:
    BootedGame() {
        _data = std::filesystem::temp_directory_path() / ("campfire-economy-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_data);
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        _game = std::make_unique<campfire::Game>(campfire::GameOptions{.dataDir = _data});
        _game->Start();
        for (int i = 0; i < 1200 && !_game->StartSequenceFinished(); ++i) _game->Tick(16667);
    }
    ~BootedGame() {
        _game.reset();
        std::filesystem::remove_all(_data);
    }
    template <class T>
    T& Get() {
        return _game->Runtime().Injection().Get<T>();
    }

private:
    std::filesystem::path _data;
    std::unique_ptr<campfire::Game> _game;
};

void BM_ResourceAddTakeSellCycle(benchmark::State& state) {
    BootedGame game;
    auto& resources = game.Get<campfire::ResourcesModel>();
    auto& wallet = game.Get<campfire::StorageModel>();
    auto& sell = game.Get<campfire::SellResourceSignal>();
    campfire::Resource* wood = resources.GetResource(campfire::eResourceItem::Wood);
    for (auto _ : state) {
        resources.AddResource(campfire::eResourceItem::Wood, 12.4, false);
        resources.TakeResource(campfire::eResourceItem::Wood, 2);
        const double units = wood->GetResourceByPercent(0.5f);
        sell.Dispatch(campfire::SellResourceData{wood->ResourceType(), units, wood->GetSalesIncome(0.5f), {}});
    }
    benchmark::DoNotOptimize(wallet.Count(campfire::eStorageItem::Soft));
    state.SetItemsProcessed(state.iterations() * 3);
    state.SetLabel("add + take + sale");
}
BENCHMARK(BM_ResourceAddTakeSellCycle);

}  // namespace
