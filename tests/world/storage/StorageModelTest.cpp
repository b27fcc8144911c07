/*
 * Checks the wallet's counts, events and saved document, including what it makes of a document
 * that was already there. A change raises its events at once and reaches the disk after a short
 * delay, so the tests advance 0.6 s before they read the text. The setup outlives the games booted
 * from it, which lets one test start twice on the same saves and another plant a damaged document
 * first.
 */
#include "world/storage/StorageModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(StorageModel, AFreshWalletGetsFifteenPicksOnceAndItsDocumentFollowsFirstUse) {
    EconomyGame setup;
    {
        auto game = setup.Boot();
        // The HUD's counters use the wallet from the start; showing it adds no entry.
        auto& wallet = game->Model<StorageModel>();
        EXPECT_EQ(wallet.Count(eStorageItem::Pickaxe), 15);
        game->Advance(0.6);
        // Key 3 is the pickaxe. The fresh flag is saved as false along with the grant.
        EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0},"fresh":false})");
        game->Game().Quit();
    }
    // The second start reads the document the first one left. 15 and not 30 shows that the grant
    // is not repeated.
    auto again = setup.Boot();
    EXPECT_EQ(again->Model<StorageModel>().Count(eStorageItem::Pickaxe), 15);
}

TEST(StorageModel, CountsNeverGoBelowZeroAndEveryChangeIsReported) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& wallet = game->Model<StorageModel>();
    std::vector<std::string> events;
    auto heardCurrencyUpdated = wallet.OnCurrencyUpdated.Subscribe([&](eStorageItem item) { events.push_back("updated " + std::to_string(static_cast<int>(item))); });
    auto heardAddCurrency = wallet.OnAddCurrency.Subscribe([&](const AddCurrencyData& d) {
        events.push_back("add " + std::to_string(d.Count) + (d.NotUpdateInstant ? " later" : "") +
                         (d.Source == eStorageSource::Mission ? " mission" : ""));
    });
    auto heardSpendCurrency = wallet.OnSpendCurrency.Subscribe([&](eStorageItem, double count) { events.push_back("spend " + std::to_string(count)); });

    // The third argument arrives as NotUpdateInstant and adds " later" to the event text.
    wallet.Add(eStorageItem::Soft, 2.75, true, eStorageSource::Mission);
    EXPECT_EQ(wallet.Count(eStorageItem::Soft), 2.75);  // unrounded
    EXPECT_TRUE(wallet.CanTake(eStorageItem::Soft, 2.75));
    EXPECT_FALSE(wallet.CanTake(eStorageItem::Soft, 3));
    // Taking 10 from 2.75 stops at zero, but the spend event below carries the 10 asked for, not
    // the 2.75 that was there.
    wallet.Take(eStorageItem::Soft, 10);
    EXPECT_EQ(wallet.Count(eStorageItem::Soft), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"updated 1", "add 2.750000 later mission", "updated 1", "spend 10.000000"}));

    events.clear();
    wallet.Add(eStorageItem::Hard, 5);
    // Three kinds of bad amount, since one comparison does not catch them all: NaN is neither
    // below nor above zero, and infinity is a positive number. Add and Take must each log one
    // warning and change nothing.
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        testsupport::LogCapture log;
        wallet.Add(eStorageItem::Hard, bad);
        wallet.Take(eStorageItem::Hard, bad);
        EXPECT_EQ(log.Count(engine::log::Level::Warning, "Hard"), 2) << bad;
    }
    EXPECT_EQ(wallet.Count(eStorageItem::Hard), 5);
    // Both events come from the good Add of 5: one "updated" and one "add".
    EXPECT_EQ(events.size(), 2u);

    // Asking about a currency never used lists it from the next write on.
    EXPECT_EQ(wallet.Count(eStorageItem::SpeedUpToken), 0);
    game->Advance(0.6);
    // Entries stand in the order of first use, 3, 1, 2, 5, and Soft stays listed at 0.0 after it
    // was emptied.
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0,"1":0.0,"2":5.0,"5":0.0},"fresh":false})");
}

TEST(StorageModel, ADamagedWalletIsRepairedNotRefilled) {
    EconomyGame setup;
    // The negative count is put back to 0, the sound 7.5 is kept, and with fresh already false no
    // pickaxes are granted.
    setup.saves["StorageModelSave"] = R"({"stor":{"1":-20.0,"2":7.5},"fresh":false})";
    auto game = setup.Boot();
    auto& wallet = game->Model<StorageModel>();
    EXPECT_TRUE(game->Logged("STORAGE :: the stored count of currency 1 was unusable"));
    EXPECT_EQ(wallet.Count(eStorageItem::Soft), 0);
    EXPECT_EQ(wallet.Count(eStorageItem::Hard), 7.5);
    EXPECT_EQ(wallet.Count(eStorageItem::Pickaxe), 0);  // not a fresh wallet
}

}  // namespace
}  // namespace campfire
