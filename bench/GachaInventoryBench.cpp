// The gear screens' hot paths: opening the inventory over a large collection (every grid sorted,
// built and laid out) and one pick in the merge popup (the level preview, texts and bar).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "game/Game.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaInventoryWindow.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowRequest.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopup.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopupRequest.h"
#include "pickaxe/gacha/ui/GachaMergeItemUI.h"
#include "ui/windows/WindowsService.h"

namespace {

using namespace campfire;

constexpr int kItems = 500;

Game& BootedGame() {
    static const std::filesystem::path data = std::filesystem::temp_directory_path() / ("campfire-gacha-bench-" + std::to_string(::getpid()));
    static std::unique_ptr<Game> game = [] {
        std::filesystem::remove_all(data);
        auto g = std::make_unique<Game>(GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        g->Runtime().SetLockstepWorkers(true);
        g->Start();
        for (int i = 0; i < 2000 && !g->StartSequenceFinished(); ++i) g->Tick(16667);
        // A collection of every kind and rarity, some levelled.
        auto& items = g->Runtime().Injection().Get<GachaItemsModel>();
        const char* ids[] = {"cap_1", "cap_2", "shirt_1", "jeans_1", "duck_1", "hat_rare_1", "jacket_rare_1",
                             "pants_rare_1", "compass_rare_1", "helmet_epic_1", "armor_epic_1", "pants_epic_1", "lamp_epic_1"};
        for (int i = 0; i < kItems; ++i) {
            GachaItem* item = items.AddNewItem(ids[i % 13]);
            const int level = 1 + i % 7;
            if (item && level > 1) item->Upgrade(0.f, level, item->CalcUpgradePointsForLevel(level + 1));
        }
        return g;
    }();
    return *game;
}

void LayOut(Game& game) {
    struct Everything : engine::UiVisitor {
        bool Enter(const engine::UiNode&) override { return true; }
    } everything;
    auto& rt = game.Runtime();
    for (int pass = 0; pass < 4; ++pass) engine::UiWalker::Walk(rt.Scenes(), rt.UiEvents().Screen(), everything);
}

// The inventory opening over 500 items: four grids sorted, bound (the cells and cards of the last
// opening are kept, only the first iteration makes them) and laid out; closed between iterations
// outside the timing. Arg 0 leaves the layout out, to tell binding from laying out.
void BM_InventoryOpen500(benchmark::State& state) {
    Game& game = BootedGame();
    auto& windows = game.Runtime().Injection().Get<WindowsService>();
    for (auto _ : state) {
        auto request = std::make_shared<GachaInventoryWindowRequest>();
        request->ShowWithAnimation = false;
        windows.RequestWindow(request);
        if (state.range(0)) LayOut(game);
        state.PauseTiming();
        auto* window = windows.FindInstance("GachaInventoryWindow");
        if (!window || !windows.IsWindowOpened<GachaInventoryWindow>()) {
            state.SkipWithError("the inventory did not open");
            break;
        }
        windows.CloseAllWindows(true);
        for (int i = 0; i < 3; ++i) game.Tick(16667);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InventoryOpen500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One pick and its taking back in the merge popup of a common cap over 100 ingredients.
void BM_MergePreviewPerSelection(benchmark::State& state) {
    Game& game = BootedGame();
    auto& windows = game.Runtime().Injection().Get<WindowsService>();
    auto& items = game.Runtime().Injection().Get<GachaItemsModel>();
    GachaItem* target = nullptr;
    for (const auto& item : items.Items())
        if (item->Id() == "cap_1" && item->Level() == 1) target = item.get();
    auto request = std::make_shared<GachaItemUpgradePopupRequest>();
    request->Item = target;
    request->ShowWithAnimation = false;
    windows.RequestWindow(request);
    for (int i = 0; i < 30; ++i) game.Tick(16667);
    auto* popup = dynamic_cast<GachaItemUpgradePopup*>(windows.FindInstance("GachaItemUpgradePopup"));
    if (!popup || !target || popup->Ingredients().empty()) {
        state.SkipWithError("the merge popup did not open with ingredients");
        return;
    }
    GachaMergeItemUI* widget = popup->Ingredients().back();
    bool select = true;
    for (auto _ : state) {
        popup->OnItemClickSelect(*widget, select);
        select = !select;
    }
    windows.CloseAllWindows(true);
    for (int i = 0; i < 3; ++i) game.Tick(16667);
}
BENCHMARK(BM_MergePreviewPerSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
