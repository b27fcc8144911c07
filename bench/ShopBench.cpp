// The shop's frame: every free offer's reload timer and the calendar's day check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "game/Game.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"

namespace {

using namespace campfire;
namespace fs = std::filesystem;

constexpr int kFreeOffers = 200;

// A shop of 200 free offers at campfire 4, so the daily offers run too.
fs::path PrepareFolder() {
    // The process id keeps benches running at the same time in separate folders. Clearing the
    // folder first matters because ids get reused, and a leftover save would change the start.
    const fs::path root = fs::temp_directory_path() / ("campfire-shop-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // A private copy of the content, so the two files written below replace entries here and leave
    // the source content alone.
    fs::copy(CAMPFIRE_LOOPBACK_CONTENT, root / "overlay", fs::copy_options::recursive);
    nlohmann::json offers = nlohmann::json::array(), data = nlohmann::json::array();
    for (int i = 0; i < kFreeOffers; ++i) {
        const std::string id = "FREE_" + std::to_string(i);
        // Offer and shop data share one Id, "FREE_0" up to "FREE_199"; that is what ties a reward
        // to its place in the category.
        offers.push_back({{"Id", id}, {"Purchase", {{"Type", "Free"}}}, {"Rewards", {{{"RewardType", "LootBox"}, {"LootBoxType", "Daily"}}}}});
        data.push_back({{"Id", id}, {"Type", "Free"}, {"ShopCategory", "LootBoxes"}, {"UnlockType", "Default"}});
    }
    fs::create_directories(root / "overlay" / "Json");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(root / "overlay" / "Json" / "ShopOffers.json") << offers.dump();
    std::ofstream(root / "overlay" / "Configs" / "ShopConfig.json")
        << nlohmann::json{{"class", "ShopConfig"}, {"ShopCategories", {{{"Category", "LootBoxes"}, {"Offers", data}}}}}.dump();
    engine::platform::FileSystem::WriteFileAtomic(root / "data" / "QV" / "Saves" / "MapFacilitiesModelSave.jsf",
                                                  engine::platform::TextEncoding::EncodeUtf16LeWithBom(
                                                      R"({"facilities":[{"type":1,"lvl":4}],"fresh":false})"));
    return root;
}

void BM_ShopFrame200FreeOffers(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count; the
    // statics make all calls share one boot. The folder comes first because the game's initialiser
    // reads it.
    static const fs::path root = PrepareFolder();
    static std::unique_ptr<Game> game = [] {
        auto g = std::make_unique<Game>(GameOptions{.contentOverlay = root / "overlay", .dataDir = root / "data", .acceptConsent = true});
        g->Runtime().SetLockstepWorkers(true);
        g->Start();
        // At most 2000 frames, about 33 seconds of game time, so a start that never finishes
        // cannot hang the bench.
        for (int i = 0; i < 2000 && !g->StartSequenceFinished(); ++i) g->Tick(16667);
        return g;
    }();
    auto& shop = game->Runtime().Injection().Get<ShopModel>();
    const auto free = shop.GetFreeOffers(eShopCategory::LootBoxes);
    if (static_cast<int>(free.size()) != kFreeOffers || !shop.DailyOffersActive()) {
        state.SkipWithError("the shop did not build its free offers or its calendar");
        return;
    }
    // Done on every call, since the shared game keeps whatever state the previous call left.
    for (auto* offer : free) offer->SetToReloadState();
    for (auto _ : state) {
        // The model is ticked directly, which keeps the rest of the game out of the figure. Each
        // iteration uses up 1/60 s of reload time: 6000 iterations take 100 s.
        shop.ModelTick(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    // One offer stands for the rest, as all have the same data and entered Reload together.
    if (free.front()->State() != eFreeOfferState::Reload) state.SkipWithError("the timers ran out");
}
BENCHMARK(BM_ShopFrame200FreeOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
