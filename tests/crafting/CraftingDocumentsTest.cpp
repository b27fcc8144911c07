/*
 * Boots a game on recipe data with two faults, a negative unlock price and an input resource the
 * game does not know, and checks that neither one pays out, takes or makes anything. The content
 * folder is copied to a temporary place, the copy is edited as plain text, and the game is then
 * driven through one signal and its models. The edits must be on disk before the boot, and the
 * inner block ends the game before its folder is removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "crafting/resources/CraftReceiptPurchaseSignal.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "game/Game.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

// Swaps the first occurrence and leaves later ones alone. ASSERT_NE returns from this helper, not
// from the test that called it: on a missing text the failure is recorded and the test goes on
// with the document unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The refinery's recipes with a negative price on the second and a resource no one knows as
// the first one's input.
TEST(CraftingDocuments, ANegativePriceIsFreeWithoutPayingThePlayerAndAnUnknownInputNeverStarts) {
    testsupport::ExpectLog("recipe 2 has a negative price; it is free");
    testsupport::ExpectLog("recipe 1 takes the unknown resource");
    testsupport::AllowLog("Driftwood");
    testsupport::AllowLog("STORAGE");
    // The process id keeps test processes running side by side out of each other's folders; the
    // removal below clears what an earlier run with the same id left behind.
    const auto content = std::filesystem::temp_directory_path() / ("campfire-crafting-docs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    const auto path = content / "Json" / "RefineryReceipts.json";
    std::ifstream in(path);
    std::string doc((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The first match must belong to recipe 2, the one named by the expected log line and bought
    // below.
    Replace(doc, R"("UnlockPrice": 600)", R"("UnlockPrice": -600)");
    Replace(doc, R"("ResourceType": "Wood",)", R"("ResourceType": "Driftwood",)");  // the first recipe's input
    std::ofstream(path) << doc;
    {
        TestGame::Options options;
        options.contentDir = content;
        options.preparedData = {"SalesDone"};
        auto game = TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        auto& crafting = game->Model<ResourcesCraftingModel>();
        auto& wallet = game->Model<StorageModel>();
        auto& resources = game->Model<ResourcesModel>();
        crafting.UnlockFeature(eCraftingType::Refined);
        // With an empty wallet the purchase can succeed only if it is free, and a payout of 600
        // would show at once.
        wallet.Take(eStorageItem::Soft, wallet.Count(eStorageItem::Soft));

        game->Signal<CraftReceiptPurchaseSignal>(CraftReceiptPurchaseData{eCraftingType::Refined, 2});
        EXPECT_TRUE(crafting.IsRecipeUnlocked(eCraftingType::Refined, 2));
        EXPECT_DOUBLE_EQ(wallet.Count(eStorageItem::Soft), 0.0) << "a negative price pays nothing out";

        ASSERT_TRUE(crafting.SetReceiptToSlot(eCraftingType::Refined, 0, 1));
        // Wood is in stock, so a craft that still took the shipped input would show in the amounts
        // below.
        resources.AddResource(eResourceItem::Wood, 30);
        const double planks = resources.ResourceAmount(eResourceItem::WoodPlank);
        const double wood = resources.ResourceAmount(eResourceItem::Wood);
        game->Advance(10.0);
        EXPECT_FALSE(crafting.GetSlot(eCraftingType::Refined, 0)->IsCraftInProgress());
        EXPECT_DOUBLE_EQ(resources.ResourceAmount(eResourceItem::WoodPlank), planks);
        EXPECT_DOUBLE_EQ(resources.ResourceAmount(eResourceItem::Wood), wood) << "nothing taken";
    }
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace campfire
