// The shop window on a campfire at level 4, so every tab and every offer's card is built: the
// first opening of a run (its cards made from their templates; goal under 8 ms of CPU), later
// openings (the cards refreshed; goal under 2 ms), and what 100 openings and closings leave in
// resident memory (goal under 1 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/eFacilityType.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "base/enums/eShopCategory.h"
#include "base/enums/eShopOfferType.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/ShopWindow.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace {

namespace fs = std::filesystem;

struct BootedShop {
    fs::path root;
    std::unique_ptr<campfire::Game> game;

    BootedShop() {
        static int run = 0;
        root = fs::temp_directory_path() / ("campfire-shopwindow-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::copy(fs::path(CAMPFIRE_TEST_DATA_DIR) / "TutorialsDone", root / "data", fs::copy_options::recursive);
        // A campfire already at level 4 when the game starts: the shop unlocks its gear and daily
        // offers then (raising the level by hand later leaves them locked).
        fs::copy(fs::path(CAMPFIRE_TEST_DATA_DIR) / "CampfireFour", root / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        game = std::make_unique<campfire::Game>(
            campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = root / "data", .acceptConsent = true});
        game->Runtime().SetLockstepWorkers(true);
        game->Start();
        for (int i = 0; i < 1200 && !game->StartSequenceFinished(); ++i) game->Tick(16667);
        auto& facilities = game->Runtime().Injection().Get<campfire::MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(campfire::eFacilityType::CampFire) < 4) facilities.UpgradeFacility(campfire::eFacilityType::CampFire);
        for (int i = 0; i < 10; ++i) game->Tick(16667);
    }
    ~BootedShop() {
        game.reset();
        fs::remove_all(root);
    }
    campfire::WindowsService& Windows() { return game->Runtime().Injection().Get<campfire::WindowsService>(); }
    bool Open() {
        auto request = std::make_shared<campfire::ShopWindowWindowRequest>();
        request->ShowWithAnimation = false;
        return Windows().RequestWindow(request) && Windows().IsWindowOpened<campfire::ShopWindow>();
    }
    // Every tab holds cards: the gear and daily offers are unlocked and built too.
    bool EveryOfferBuilt() {
        auto& shop = game->Runtime().Injection().Get<campfire::ShopModel>();
        return !shop.GetOffers(campfire::eShopOfferType::SpecialOffer, campfire::eShopCategory::GearUp).empty() &&
               !shop.GetDailyOffers().empty();
    }
    void Close() {
        Windows().CloseAllWindows(true);
        game->Tick(16667);
    }
};

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void BM_ShopFirstOpening(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        {
            BootedShop shop;
            state.ResumeTiming();
            const bool opened = shop.Open();
            state.PauseTiming();
            if (!opened) state.SkipWithError("the shop did not open");
            if (!shop.EveryOfferBuilt()) state.SkipWithError("gear or daily offers locked");
        }
        state.ResumeTiming();
    }
    engine::log::SetSink({});
}
BENCHMARK(BM_ShopFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShopLaterOpening(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    BootedShop shop;
    shop.Open();
    shop.Close();
    for (auto _ : state) {
        if (!shop.Open()) {
            state.SkipWithError("the shop did not open");
            break;
        }
        state.PauseTiming();
        shop.Close();
        state.ResumeTiming();
    }
    engine::log::SetSink({});
}
BENCHMARK(BM_ShopLaterOpening)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ShopHundredOpeningsResidentGrowth(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    BootedShop shop;
    // The first opening builds the cards the window keeps for the run.
    shop.Open();
    shop.Close();
    long grown = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        for (int i = 0; i < 100; ++i) {
            shop.Open();
            shop.Close();
        }
        grown = ResidentKb() - before;
    }
    state.counters["resident_growth_kb"] = static_cast<double>(grown);
    engine::log::SetSink({});
}
BENCHMARK(BM_ShopHundredOpeningsResidentGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
