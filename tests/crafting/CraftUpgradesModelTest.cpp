/*
 * Covers what the two crafting models do at start and while ticking. The upgrades model picks from
 * the bought nodes and sends its choice through a signal, which a listener here records; the
 * resources model finishes products as game time advances and tells of them through its events.
 * Listeners must be in place before the call or the advance they are meant to hear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::CraftUpgrade;
using campfire::eCraftUpgradeType;
using campfire::testing::TestGame;

TEST(CraftUpgrades, StartReappliesTheHighestBoughtLevelOfEachKindThatIsNotOneTime) {
    auto game = TestGame::Boot();
    auto& model = game->Model<campfire::CraftUpgradesModel>();
    using T = eCraftUpgradeType;
    model.SetUpgrades({
        {1, T::ResourceDepositCapacityBoost, 1, 1.1f, false},
        {2, T::ResourceDepositCapacityBoost, 3, 1.3f, false},
        {3, T::ResourceDepositCapacityBoost, 2, 1.2f, false},
        {4, T::ResourceDepositCapacityBoost, 4, 1.4f, false},  // not bought
        {5, T::Campfire, 2, 1.f, true},                        // one-time: never again
        {6, T::ResourceDepositCooldownBoost, 1, 0.9f, false},
    });
    // Number 4 is left out although it has the highest level of its kind. Level 3 must win among
    // the bought 1, 3 and 2, and it stands between the other two in the list, so neither the first
    // nor the last entry is simply taken.
    for (int id : {1, 2, 3, 5, 6}) model.MarkPurchased(id);
    std::vector<int> activated;
    game->Model<campfire::ActivateCraftUpgradesSignal>().AddListener([&](const CraftUpgrade& u) { activated.push_back(u.Id); });

    model.RecalculateUpgradesEffectsOnStart();
    // Sorted because the order in which different kinds are activated is not part of this check.
    std::sort(activated.begin(), activated.end());
    EXPECT_EQ(activated, (std::vector<int>{2, 6}));
    // Long enough for the delayed write. All five bought ids are stored, also those that were not
    // activated, and as strings.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("CraftUpgradesModelSave").Contains(R"("upgrades":[{"Id":"1"},{"Id":"2"},{"Id":"3"},{"Id":"5"},{"Id":"6"}],"posX":0.0)"));
}

TEST(ResourcesCrafting, TheStartSequenceStartsTheTickAndAFinishedProductIsReportedOnce) {
    auto game = TestGame::Boot();
    auto& crafting = game->Model<campfire::ResourcesCraftingModel>();
    EXPECT_TRUE(crafting.IsTicking());
    // A refinery slot finishing its product, a workshop slot whose inputs are missing.
    crafting.SaveData->Refinery.CraftSlots.push_back({0, true, true, {7, true, 2.0f, 0.5f}});
    crafting.SaveData->Workbench.CraftSlots.push_back({0, true, true, {3, false, 0.0f, 0.0f}});
    // Adds up the ids and does not count calls: one report of product 7 gives 7, a second would
    // give 14.
    int crafted = 0;
    auto heardSomethingCrafted = crafting.OnSomethingCrafted.Subscribe([&](campfire::eCraftingType, int id) { crafted += id; });
    game->Advance(1.0);
    EXPECT_EQ(crafted, 7);
    // Once its product is finished the refinery slot waits for inputs too, so both kinds now
    // answer true.
    EXPECT_TRUE(crafting.HasActiveRecipesWithoutResources(campfire::eCraftingType::Refined));
    EXPECT_TRUE(crafting.HasActiveRecipesWithoutResources(campfire::eCraftingType::Items));

    std::vector<campfire::eCraftingType> unlocked;
    auto heardFeatureUnlocked = crafting.OnFeatureUnlocked.Subscribe([&](campfire::eCraftingType t) { unlocked.push_back(t); });
    crafting.UnlockFeature(campfire::eCraftingType::Refined);
    // The second unlock of the same kind changes nothing and raises no event.
    crafting.UnlockFeature(campfire::eCraftingType::Refined);
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_TRUE(crafting.IsUnlocked(campfire::eCraftingType::Refined));
    EXPECT_FALSE(crafting.IsUnlocked(campfire::eCraftingType::Items));
}

}  // namespace
