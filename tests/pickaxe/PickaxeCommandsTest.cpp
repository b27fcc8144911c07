/*
 * Plays the player's actions of the expedition against a whole booted game. Most tests set up the
 * storage, the saved data or the mode, send a signal, and read the outcome from the storage
 * counts, the current mode, the open windows or the analytics file. The victory test executes its
 * command directly instead, because it needs to look into the request that the command made.
 * Random prices are checked against the set of values that could have been drawn, not against one
 * expected number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "game/Game.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeBossDefeatSignal.h"
#include "pickaxe/popups/PickaxeBossDefeatPopup.h"
#include "pickaxe/commands/PickaxeBossVictoryCommand.h"
#include "pickaxe/commands/PickaxeSellItemSignal.h"
#include "pickaxe/commands/PickaxeSoftPrice.h"
#include "pickaxe/commands/PickaxeStartLootSignal.h"
#include "pickaxe/commands/PickaxeStartUpgradeSignal.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "ui/windows/WindowsService.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// Reads the file from the start on each call, so the count covers the whole run of this game. A
// file that does not exist yet simply yields no lines and a count of 0. The closing quote is part
// of the search text, which keeps a longer event name with the same beginning from being counted.
int AnalyticsLines(TestGame& game, const std::string& event) {
    int n = 0;
    std::ifstream in(game.DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) n += line.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
}

TEST(PickaxeCommands, ALootRunCostsOnePickAndWithoutOneNothingHappens) {
    auto game = TestGame::Boot();
    auto& pickaxe = game->Model<PickaxeModel>();
    auto& storage = game->Model<StorageModel>();
    pickaxe.EnterPickaxeMode();
    // Takes whatever the new game starts with, so that the first signal finds exactly zero picks
    // and the one added later is the only one there is to spend.
    storage.Take(eStorageItem::Pickaxe, storage.Count(eStorageItem::Pickaxe));

    game->Signal<PickaxeStartLootSignal>();
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle) << "no pick, no run";
    EXPECT_EQ(AnalyticsLines(*game, "pickaxe_spend"), 0);

    storage.Add(eStorageItem::Pickaxe, 1.0);
    game->Signal<PickaxeStartLootSignal>();
    EXPECT_EQ(storage.Count(eStorageItem::Pickaxe), 0.0);
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
    EXPECT_EQ(pickaxe.LootData().Stage(), ePickaxeLootStage::Collect);
    EXPECT_FLOAT_EQ(pickaxe.LootData().LootCollectTimer(), 4.f);
    game->Frame();
    std::ifstream in(game->DataDir() / "analytics.jsonl");
    std::string spend;
    // Keeps the last matching line. If the event was never written, the text stays empty and the
    // check below fails.
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"pickaxe_spend\"") != std::string::npos) spend = line;
    EXPECT_NE(spend.find(R"(["amount",1.0])"), std::string::npos) << spend;
}

// A lost fight offers the gear-up offer when the campfire has opened one, else the defeat popup;
// never both.
TEST(PickaxeCommands, ALostFightRequestsTheGearUpOfferWhenThereIsOneElseTheDefeatPopup) {
    struct Case {
        int campfire;
        const char* window;  // the one window the lost fight opens
        const char* other;   // the window it must not open
    };
    // The only difference between the cases is the saved level of the campfire: at 3 the offer is
    // open and takes the place of the defeat popup, at 2 it is not.
    for (const Case c : {Case{3, "PickaxeSpecialOfferPopup", "PickaxeBossDefeatPopup"},
                         Case{2, "PickaxeBossDefeatPopup", "PickaxeSpecialOfferPopup"}}) {
        SCOPED_TRACE(c.campfire);
        testsupport::ScratchFolder scratch;
        // The save has to be in the folder before the boot, since that is where the game gets its
        // campfire level from. A new folder for each case keeps the first game's saves out of the
        // second.
        testsupport::PutSaveDocument(scratch.Path(), "MapFacilitiesModelSave",
                                     R"({"facilities":[{"type":1,"lvl":)" + std::to_string(c.campfire) + R"(}],"fresh":false})");
        auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
        game->Signal<PickaxeBossDefeatSignal>();
        game->Advance(0.6);
        const auto open = game->Model<WindowsService>().GetOpenedWindowsNameList();
        EXPECT_NE(std::find(open.begin(), open.end(), c.window), open.end()) << c.window;
        EXPECT_EQ(std::find(open.begin(), open.end(), c.other), open.end()) << c.other;
        // Each case's lines are checked on their own: the other request must not be among them.
        testsupport::LogWatch::End();
        testsupport::LogWatch::Begin();
    }
}

TEST(PickaxeCommands, TheVictoryNamesTheBoxOfTheBestGearWornAndDrawsTheBossCoins) {
    auto game = TestGame::Boot(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    // No window needs to open here: the test reads the request from the command itself, so the log
    // line about an untaken request is expected.
    testsupport::AllowLog("no window takes the request .*PickaxeBossVictoryPopupRequest");
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.EnterPickaxeMode();
    // The average is optional and exists only when there are survivors, hence the prepared data
    // above. It must also be above 0, or every multiplier would give the same reward of 0 and the
    // check on the draw would prove nothing.
    const auto average = game->Model<SurvivorsModel>().GetAvargeUpgradePrice();
    ASSERT_TRUE(average && *average > 0.0);
    const auto& gen = pickaxe.CommonData().BossSoftReward.PriceGen;

    struct Case {
        std::vector<ePickaxeRarity> worn;
        eLootBoxSubtype box;
    };
    // The best piece decides the box, whatever slot it is in: Epic beside Rare gives the epic box,
    // and Rare after Common the rare one. Nothing worn still gives the common box, and Legendary
    // shares the epic box because the boxes expected here go no higher.
    const Case cases[] = {
        {{}, eLootBoxSubtype::CommonBox},
        {{ePickaxeRarity::Common, ePickaxeRarity::Common}, eLootBoxSubtype::CommonBox},
        {{ePickaxeRarity::Common, ePickaxeRarity::Rare}, eLootBoxSubtype::RareBox},
        {{ePickaxeRarity::Epic, ePickaxeRarity::Rare}, eLootBoxSubtype::EpicBox},
        {{ePickaxeRarity::Legendary}, eLootBoxSubtype::EpicBox},
    };
    for (const auto& c : cases) {
        auto& inventory = pickaxe.SaveData->PickaxeBattle->PlayerInventory;
        // All cases share one saved inventory, so every slot is cleared first. Otherwise a case
        // that fills fewer slots would still be wearing gear from the case before.
        for (auto& slot : inventory) slot.ItemRarity = 0;
        for (std::size_t i = 0; i < c.worn.size() && i < inventory.size(); ++i) inventory[i].ItemRarity = static_cast<int>(c.worn[i]);
        PickaxeBossVictoryCommand command(game->Game().Runtime().Injection());
        command.Execute();
        ASSERT_NE(command.Request(), nullptr);
        EXPECT_EQ(command.Request()->LootboxSubtype, c.box) << c.worn.size();
        bool drawn = false;
        // The multiplier is drawn at random, so the reward passes if it equals the average times
        // any configured one. For an average of 200 and a multiplier of 0.5, that would be 100.
        // The small tolerance absorbs rounding.
        for (float m : gen.Multipliers) drawn |= std::abs(command.Request()->SoftReward - *average * m) < 1e-6;
        EXPECT_TRUE(drawn) << command.Request()->SoftReward;
    }
}

TEST(PickaxeCommands, ADroppedPiecePaysTheAveragePriceTimesADrawnMultiplierAndEndsTheRun) {
    auto game = TestGame::Boot(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    auto& pickaxe = game->Model<PickaxeModel>();
    auto& storage = game->Model<StorageModel>();
    pickaxe.EnterPickaxeMode();
    // The run has to be under way first, or the Idle mode at the end would not show that selling
    // the piece ended it.
    pickaxe.SwitchToLootMode();
    const auto average = game->Model<SurvivorsModel>().GetAvargeUpgradePrice();
    ASSERT_TRUE(average && *average > 0.0);
    // The storage may already hold coins, so the payment is measured as the difference between the
    // counts before and after.
    const double before = storage.Count(eStorageItem::Soft);
    PickaxePlayerEquip item;
    item.Item = ePickaxeItems::px_epic_cap_1;
    item.ItemRarity = static_cast<int>(ePickaxeRarity::Epic);
    game->Signal<PickaxeSellItemSignal>(item, glm::vec3(100.f, 200.f, 0.f));
    const double paid = storage.Count(eStorageItem::Soft) - before;
    bool drawn = false;
    for (float m : pickaxe.CommonData().ItemSell.PriceGen.Multipliers) drawn |= std::abs(paid - *average * m) < 1e-6;
    EXPECT_TRUE(drawn) << paid << " for an average of " << *average;
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
}

// Without a survivor there is no average price: the coins of a drop and of a boss are 0.
TEST(PickaxeCommands, NoAveragePricePaysNothing) {
    engine::Random random(7);
    ItemPriceGenData gen{{0.5f, 1.f}, {1.f, 1.f}};
    // A missing average is an ordinary case and pays 0; it is not treated as an error.
    EXPECT_EQ(PickaxeSoftPrice::Draw(random, gen, std::nullopt), 0.0);
    EXPECT_EQ(PickaxeSoftPrice::Draw(random, ItemPriceGenData{}, 100.0), 0.0) << "no multipliers configured";
    // Only 100 × 0.5 and 100 × 1 are possible. Both are exact in floating point, so a plain
    // comparison is enough whichever one the seed draws.
    const double drawn = PickaxeSoftPrice::Draw(random, gen, 100.0);
    EXPECT_TRUE(drawn == 50.0 || drawn == 100.0) << drawn;
}

TEST(PickaxeCommands, AnUpgradeStartsOnlyWithItsPriceInGems) {
    auto game = TestGame::Boot();
    auto& pickaxe = game->Model<PickaxeModel>();
    auto& storage = game->Model<StorageModel>();
    const double price = pickaxe.GetPickaxeUpgradeData().Price;
    ASSERT_GT(price, 0.0);
    // Empties the gems and puts back one less than the price, the nearest miss there is. The
    // refused signal must leave that amount untouched, and the single gem added afterwards makes
    // the balance exactly the price, so the purchase ends at 0.
    storage.Take(eStorageItem::Hard, storage.Count(eStorageItem::Hard));
    storage.Add(eStorageItem::Hard, price - 1.0);
    game->Signal<PickaxeStartUpgradeSignal>();
    EXPECT_FALSE(pickaxe.LootData().IsUpgradeActive());
    EXPECT_EQ(storage.Count(eStorageItem::Hard), price - 1.0);
    storage.Add(eStorageItem::Hard, 1.0);
    game->Signal<PickaxeStartUpgradeSignal>();
    EXPECT_TRUE(pickaxe.LootData().IsUpgradeActive());
    EXPECT_EQ(storage.Count(eStorageItem::Hard), 0.0);
    game->Signal<PickaxeStartUpgradeSignal>();
    EXPECT_EQ(storage.Count(eStorageItem::Hard), 0.0) << "a running upgrade is not bought twice";
}

}  // namespace
}  // namespace campfire
