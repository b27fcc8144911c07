/*
 * Sends sale and reward signals to a booted game and checks what they leave in the wallet, the
 * stock, the sale reports and the saved documents. A signal changes both models at once, while the
 * documents follow about half a second later or when the game quits. The fixture collects sale
 * reports as strings, so a test can compare the whole history in one line. The last test needs no
 * game: it calls the particle counts directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/EconomyGame.h"
#include "world/storage/StorageModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/AddCurrencyCommand.h"
#include "world/selling/AddCurrencySignal.h"
#include "world/selling/SellResourceCommand.h"
#include "world/selling/SellResourceSignal.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

struct Selling : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;
    std::vector<std::string> sales;

    void SetUp() override {
        game = setup.Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        subs.push_back(resources().OnResourceSell.Subscribe([this](eResourceItem type, double amount) {
            // Type and amount are cut to whole numbers: 10 units of type 3 read "3 x10".
            sales.push_back(std::to_string(static_cast<int>(type)) + " x" + std::to_string(static_cast<int>(amount)));
        }));
    }
    ResourcesModel& resources() { return game->Model<ResourcesModel>(); }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
};

TEST_F(Selling, ASaleCreditsTheCoinsTakesTheUnitsReportsItAndBothRecordsAreWrittenHalfASecondLater) {
    resources().AddResource(eResourceItem::IronOre, 20, false);
    // Asks for the wallet before the advance, so that its document is on disk when the snapshots
    // below are taken.
    wallet();
    game->Advance(1.0);
    const auto resourcesBefore = game->SaveOnDisk("ResourcesModelSave");
    const auto walletBefore = game->SaveOnDisk("StorageModelSave");
    ASSERT_TRUE(walletBefore.Exists());

    Resource* ore = resources().GetResource(eResourceItem::IronOre);
    // Half of the 20 units added above is 10; the income for the same share is taken from the
    // resource too, so the test fixes no price.
    const double units = ore->GetResourceByPercent(0.5f);
    const double income = ore->GetSalesIncome(0.5f);
    ASSERT_EQ(units, 10);
    game->Signal<SellResourceSignal>(SellResourceData{ore->ResourceType(), units, income, {}});

    EXPECT_EQ(wallet().Count(eStorageItem::Soft), income);
    EXPECT_EQ(resources().ResourceAmount(eResourceItem::IronOre), 10);
    EXPECT_EQ(sales, std::vector<std::string>{"3 x10"});
    // At 0.4 s after the sale both documents still hold the old text; at 0.6 s both hold the new
    // one.
    game->Advance(0.4);
    EXPECT_EQ(game->SaveOnDisk("ResourcesModelSave"), resourcesBefore.Text());
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), walletBefore.Text());
    game->Advance(0.2);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesModelSave").Contains(R"("type":3,"stype":0,"amt":10.0,"unlock":true)"));
    // The income is printed as an integer with ".0" added, which matches the saved number as long
    // as the income is whole.
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0,"1":)" + std::to_string(static_cast<int>(income)) + R"(.0},"fresh":false})");
}

TEST_F(Selling, ARewardIsCreditedWhenTheCommandRunsWithNoHudToFlyTo) {
    game->Signal<AddCurrencySignal>(eStorageItem::Hard, 3.0);
    EXPECT_EQ(wallet().Count(eStorageItem::Hard), 3);
    // ParticleCount(0.5) is 0, yet the half token must still reach the wallet.
    game->Signal<AddCurrencySignal>(eStorageItem::SpeedUpToken, 0.5);  // below one particle
    EXPECT_EQ(wallet().Count(eStorageItem::SpeedUpToken), 0.5);
    // No time has been advanced since the rewards, so it is quitting that puts the pending change
    // on disk.
    game->Game().Quit();
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0,"2":3.0,"5":0.5},"fresh":false})");
}

TEST_F(Selling, ASaleOfMoreThanIsStoredSellsWhatIsThereForItsShare) {
    resources().AddResource(eResourceItem::Stone, 4, false);
    Resource* stone = resources().GetResource(eResourceItem::Stone);
    // Asks for 10 units at 100 coins with 4 stored: 4 are sold, for 100 * 4 / 10 = 40 coins.
    game->Signal<SellResourceSignal>(SellResourceData{stone->ResourceType(), 10, 100, {}});
    EXPECT_TRUE(game->Logged("selling what is stored"));
    EXPECT_EQ(resources().ResourceAmount(eResourceItem::Stone), 0);
    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 40);
    EXPECT_EQ(sales, std::vector<std::string>{"2 x4"});

    // Nothing left, a negative sale, no resource: nothing changes.
    game->Signal<SellResourceSignal>(SellResourceData{stone->ResourceType(), 5, 50, {}});
    game->Signal<SellResourceSignal>(SellResourceData{stone->ResourceType(), -5, 50, {}});
    game->Signal<SellResourceSignal>(SellResourceData{eResourceItem::Undefined, 5, 50, {}});
    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 40);
    // Still the one report from the first sale: a refused sale is not reported either.
    EXPECT_EQ(sales.size(), 1u);
}

TEST(SellingParticles, CoinsFlyAtMostFourAndRewardsAtMostFive) {
    // Fractions are dropped before the cap applies: 3.9 gives 3 for both, 12 gives 4 coins or 5
    // reward particles.
    struct Case {
        double amount;
        int coins, reward;
    } const cases[] = {{0.5, 0, 0}, {3, 3, 3}, {3.9, 3, 3}, {12, 4, 5}, {250, 4, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(SellResourceCommand::ParticleCount(c.amount), c.coins) << c.amount;
        EXPECT_EQ(AddCurrencyCommand::ParticleCount(c.amount), c.reward) << c.amount;
    }
}

}  // namespace
}  // namespace campfire
