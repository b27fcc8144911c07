// The loot boxes' hot paths: the weighted rarity draws of the shipped boxes and a frame of the
// opening window while a card flies in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "config/GachaLootBoxJson.h"
#include "core/configs/LocalConfigsService.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/random/Random.h"
#include "game/Game.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/lootboxes/LootBoxDraw.h"
#include "ui/windows/WindowsService.h"

namespace {

using namespace campfire;

Game& BootedGame() {
    static const std::filesystem::path data = std::filesystem::temp_directory_path() / ("campfire-lootbox-bench-" + std::to_string(::getpid()));
    static std::unique_ptr<Game> game = [] {
        std::filesystem::remove_all(data);
        auto g = std::make_unique<Game>(GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        g->Runtime().SetLockstepWorkers(true);
        g->Start();
        for (int i = 0; i < 2000 && !g->StartSequenceFinished(); ++i) g->Tick(16667);
        return g;
    }();
    return *game;
}

// 100,000 rarity draws over the shipped epic box's entries, one iteration.
void BM_LootBoxDraws100k(benchmark::State& state) {
    auto list = BootedGame().Runtime().Injection().Get<LocalConfigsService>().GetConfigList<GachaLootBoxJson>();
    std::vector<GachaLootBoxItemJson> entries;
    if (list && !list->empty() && !list->front().Rarities.empty()) entries = list->front().Rarities.back().BoxVariants.front().Items;
    if (entries.empty()) {
        state.SkipWithError("no shipped box entries");
        return;
    }
    double weights = 0.0, epicWeights = 0.0;
    for (const auto& e : entries) {
        weights += std::max(0, e.Weight);
        if (e.Rarity == eGachaItemRarity::Epic) epicWeights += std::max(0, e.Weight);
    }
    const double epicShare = weights > 0.0 ? epicWeights / weights : 0.0;
    engine::Random random(7);
    for (auto _ : state) {
        int epic = 0;
        for (int i = 0; i < 100000; ++i) epic += LootBoxDraw::Rarity(entries, random) == eGachaItemRarity::Epic;
        // The batch follows the weights (a few hundred draws of slack at this size).
        if (std::abs(epic / 100000.0 - epicShare) > 0.01) {
            state.SkipWithError("the draws do not follow the box's weights");
            break;
        }
    }
    state.counters["epicShare"] = epicShare;
}
BENCHMARK(BM_LootBoxDraws100k)->Unit(benchmark::kMillisecond);

// One frame of the game with the opening window up and its card flying in.
void BM_LootBoxWindowFrame(benchmark::State& state) {
    Game& game = BootedGame();
    auto& in = game.Runtime().Injection();
    in.Get<ShowGachaLootBoxSignal>().Dispatch(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
    for (int i = 0; i < 60; ++i) game.Tick(16667);
    auto* window = dynamic_cast<GachaLootBoxWindow*>(in.Get<WindowsService>().FindInstance("GachaLootBoxWindow"));
    if (!window) {
        state.SkipWithError("the loot-box window did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // A card in flight every 40 frames: the first tap opens, later ones reveal or land.
        if (frame++ % 40 == 0) {
            if (in.Get<WindowsService>().FindInstance("GachaLootBoxWindow") != window) {
                state.SkipWithError("the loot-box window closed");
                break;
            }
            if (!window->IsAllCardsShown()) window->ClickOnButton();
        }
        game.Tick(16667);
    }
}
BENCHMARK(BM_LootBoxWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
